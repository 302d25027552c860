<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== RISULTATI DEL CONFRONTO ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>Icona aggiunta: %n</numerusform>
            <numerusform>Icone aggiunte: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>Icona rimossa: %n</numerusform>
            <numerusform>Icone rimosse: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>Icona spostata: %n</numerusform>
            <numerusform>Icone spostate: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>Icona invariata: %n</numerusform>
            <numerusform>Icone invariate: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- ICONE AGGIUNTE ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- ICONE RIMOSSE ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- ICONE SPOSTATE ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ Nessuna differenza - i backup sono identici!</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>Esegui un backup</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>Ripristina un backup specifico o il più recente (latest)</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>Esegui senza mostrare l&apos;interfaccia grafica</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[SILENZIOSO]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>Avvio del backup silenzioso...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>Backup silenzioso da riga di comando</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>Errore: nessun file di backup trovato per ripristinare il più recente.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>Avvio del ripristino silenzioso da: %1</translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>Impossibile trovare la finestra di visualizzazione del desktop.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ Icone del desktop nascoste correttamente.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Icone del desktop nascoste</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>Errore durante l&apos;occultamento delle icone del desktop: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ Icone del desktop mostrate correttamente.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>Icone del desktop mostrate</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>Errore durante la visualizzazione delle icone del desktop: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>Impossibile trovare la finestra del desktop.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>Errore durante il cambio di visibilità delle icone del desktop: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>Le icone del desktop sono già visibili.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>Le icone del desktop sono già nascoste.</translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Nessun file di backup da eliminare.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ Eliminato %n file di backup.</numerusform>
            <numerusform>✓ Eliminati %n file di backup.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ Impossibile eliminare %n file di backup.</numerusform>
            <numerusform>✗ Impossibile eliminare %n file di backup.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>Pulizia automatica saltata: max_count è disattivato (0).</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>Pulizia saltata: il numero attuale (%n) rientra nel limite (%1).</numerusform>
            <numerusform>Pulizia saltata: il numero attuale (%n) rientra nel limite (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  Eliminato il backup più vecchio: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  Impossibile eliminare: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>Pulizia completata. Eliminato in totale: %n file.</numerusform>
            <numerusform>Pulizia completata. Eliminati in totale: %n file.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>Impossibile trovare il controllo ListView del desktop. Assicurati che le icone del desktop siano visibili.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>Risoluzione del monitor: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>Trovata %n icona. Avvio della scansione...</numerusform>
            <numerusform>Trovate %n icone. Avvio della scansione...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ Errore durante il salvataggio (I/O): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ Salvata %n icona nel file di backup &apos;%1&apos;</numerusform>
            <numerusform>✓ Salvate %n icone nel file di backup &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (Descrizione: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ Errore durante il salvataggio: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ Errore: file di backup non trovato.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>Tentativo di ripristino dal backup: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>Risoluzione salvata (dal nome del file): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ Errore durante la lettura del file di backup (I/O): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ Errore: formato del file di backup non valido: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ Errore: struttura del backup non valida (manca il dizionario &apos;icons&apos;).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>Ripristino della disposizione (salvata: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  Descrizione: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ Attenzione: la risoluzione non corrisponde!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ Ridimensionamento adattivo attivo: X=%1, Y=%2</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ Ripristinata %n icona</numerusform>
            <numerusform>✓ Ripristinate %n icone</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ Saltata %n icona (non trovata sul desktop)</numerusform>
            <numerusform>⚠ Saltate %n icone (non trovate sul desktop)</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ Errore durante il ripristino: %1</translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>Ridisegno disattivato per il mescolamento...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>Trovata %n icona. Avvio del posizionamento casuale...</numerusform>
            <numerusform>Trovate %n icone. Avvio del posizionamento casuale...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ Posizione mescolata per %n icona.</numerusform>
            <numerusform>✓ Posizioni mescolate per %n icone.</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ Errore durante il mescolamento delle icone: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>Pulizia necessaria: il numero attuale (%1) supera il limite (%2). Eliminazione del file più vecchio.</numerusform>
            <numerusform>Pulizia necessaria: il numero attuale (%1) supera il limite (%2). Eliminazione dei %n file più vecchi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>Anteprima non disponibile</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ ERRORE CRITICO: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>Aggiornamento forzato del desktop...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>Segnale di aggiornamento del desktop inviato correttamente.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>Attenzione: impossibile inviare i segnali di aggiornamento del desktop: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>Backup rapido obbligatorio prima del mescolamento...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [Backup pre-mescolamento] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>Backup prima del mescolamento</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ Backup pre-mescolamento non riuscito. Mescolamento annullato.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>Backup pre-mescolamento completato. Avvio del mescolamento...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Tavrino cannot open its main window yet: this build offers only --backup and --restore.</source>
        <translation>Tavrino non può ancora aprire la finestra principale: questa versione offre solo --backup e --restore.</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Pannello statistiche</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>Backup totali</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>Ripristini</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Salvataggi</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>Spazio su disco</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>Media icone</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>Backup per mese</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>Risoluzioni principali</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>Icone più spostate</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>spostata %1×</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>Dati insufficienti (servono almeno 2 backup)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>Primo backup</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Ultimo backup</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>Mescolamenti</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>Etichetta più usata</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>Il file della versione supera %1 KiB.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Il controllo è stato annullato.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>Il server ha risposto con lo stato %1 %2.</translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>Il file della versione non è testo UTF-8.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Versione installata:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Ultima versione:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Controllo in corso...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Scarica aggiornamento</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Controlla di nuovo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>Impossibile interpretare i numeri di versione.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>È disponibile una nuova versione!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Stai usando l&apos;ultima versione.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>Stai usando una versione di anteprima.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuta</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>Impossibile controllare gli aggiornamenti:</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>Nessuna risposta dal server entro %n secondo.</numerusform>
            <numerusform>Nessuna risposta dal server entro %n secondi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ già al suo posto</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ verrà spostata</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ non sul desktop</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>Anteprima non disponibile</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>Già al suo posto, non verrà spostata</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>Verrà spostata  (arancione = ora,  rosso = destinazione)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>Nel backup, non sul desktop</translation>
    </message>
</context>
</TS>
