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
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>il file supera il limite di %1 MiB</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>nessuno dei backup esiste più</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: file di backup non valido (manca il dizionario &apos;icons&apos;)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: non è un nome di file di backup (resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>File ZIP non valido %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>Nessun file .json trovato in: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>il backup non è un oggetto JSON</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>Seleziona un backup per vederne i dettagli.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>Seleziona, ripristina o elimina backup</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>Seleziona un backup da ripristinare o fai clic con il pulsante destro per altre opzioni.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>Cerca per etichetta, risoluzione o data...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Anteprima della disposizione (posizioni salvate e attuali):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>Ripristina la disposizione selezionata</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 Confronta i due selezionati...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Esporta backup...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>Esporta i backup selezionati o tutti i backup in una cartella o in un archivio ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Importa backup...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>Importa file di backup (.json) o un archivio ZIP da un&apos;altra installazione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>Etichetta / Descrizione</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>Fai doppio clic per modificare l&apos;etichetta o la descrizione</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Nessun backup trovato.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 Ripristina selezionato</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 Confronta con il più recente</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Elimina selezionato</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>Impossibile caricare il file di backup:
%1</translation>
    </message>
    <message>
        <source>Restore icon positions from the selected backup file:

File: %1
Resolution: %2
Icons: %3
Tag: %4
Timestamp: %5

Are you sure you want to proceed?</source>
        <translation>Ripristina le posizioni delle icone dal file di backup selezionato:

File: %1
Risoluzione: %2
Icone: %3
Etichetta: %4
Data e ora: %5

Vuoi davvero procedere?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Conferma ripristino</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>Vuoi davvero eliminare questo backup?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>Impossibile eliminare il file di backup.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>Backup eliminato correttamente.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>Impossibile salvare l&apos;etichetta: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Nessuna selezione</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>Seleziona un backup da confrontare.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>Nessun backup più recente trovato</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>Stesso backup</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>Hai selezionato il backup più recente. Non c&apos;è nulla da confrontare.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>Seleziona prima un backup.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>Backup insufficienti</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>C&apos;è un solo backup. Non c&apos;è nulla con cui confrontarlo.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>Impossibile confrontare i backup</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>più recente</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Nessun backup</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>Non ci sono file di backup da esportare.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>Tutti i backup (%1 file)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>Solo il backup selezionato (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>Esporta backup</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>Cosa vuoi esportare?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>Archivio ZIP (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>Cartella (copia i file .json)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>Formato di esportazione</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>Scegli il formato di esportazione:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>Salva archivio ZIP</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>Archivi ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>Impossibile creare l&apos;archivio ZIP:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Esportazione riuscita</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>Backup esportati (%1) in:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Seleziona la cartella di destinazione</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>Esportazione parziale</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>File esportati: %1. Errori:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>Importa backup</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>File di backup (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>Importazione completata.

✓ Importati: %1
⏭ Saltati (già esistenti): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importazione riuscita</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>Errori:
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Risultati dell&apos;importazione</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>Risultati del confronto</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>Confronto dei backup:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ Chiudi</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>%n icona verrà spostata</numerusform>
            <numerusform>%n icone verranno spostate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n icona già al suo posto</numerusform>
            <numerusform>%n icone già al loro posto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n icona non sul desktop</numerusform>
            <numerusform>%n icone non sul desktop</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>File o cartella inesistente</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>il file supera il limite di %1 MiB</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>il testo è in UTF-16 o UTF-32; un backup deve essere in UTF-8</translation>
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
    <message>
        <source>Settings and log: %1</source>
        <translation>Impostazioni e registro: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>Backup: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>Avvia con la finestra nascosta nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>Con --backup: descrizione del backup</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>Ripristina il backup più recente con descrizione TAG</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>Con un ripristino: mostra cosa verrebbe fatto senza modificare nulla</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>Elenca i backup, dal più recente: file, descrizione, risoluzione, icone</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>Con --list: stampa un unico array JSON</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>Errore: nessun backup ha la descrizione &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>Simulazione del ripristino da: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>Ridimensionamento adattivo: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>sposta %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>al suo posto %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>mancante  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n da spostare, </numerusform>
            <numerusform>%n da spostare, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n già al suo posto, </numerusform>
            <numerusform>%n già al loro posto, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n mancante; non è stato modificato nulla.</numerusform>
            <numerusform>%n mancanti; non è stato modificato nulla.</numerusform>
        </translation>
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
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>schermi sconosciuti</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ Errore durante la gestione del cambio di schermi: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ Schermi cambiati: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ Cambio di schermi non gestito: un&apos;altra operazione è ancora in corso.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ Nessun backup è stato salvato su questi schermi (%1).</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ Disposizione &apos;%1&apos; per questi schermi non ripristinata: le icone del desktop sono nascoste.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>Schermi cambiati</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ La disposizione &apos;%1&apos; corrisponde a questi schermi.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>Esiste una disposizione salvata su questi schermi: %1
Fai clic qui per visualizzarne l&apos;anteprima e ripristinarla.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>Ripristino della disposizione salvata su questi schermi: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>Prima del cambio di schermi</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ Disposizione degli schermi precedenti salvata come &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n schermo: %1</numerusform>
            <numerusform>%n schermi: %1</numerusform>
        </translation>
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
            <numerusform>Pulizia necessaria: il numero attuale (%1) supera il limite (%2). Eliminazione di %n file, il più vecchio.</numerusform>
            <numerusform>Pulizia necessaria: il numero attuale (%1) supera il limite (%2). Eliminazione dei %n file più vecchi.</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ Errore durante il salvataggio: esiste già un backup denominato &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ Il desktop è stato ritrovato dopo un riavvio della shell.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ Errore durante la lettura del desktop: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ Errore durante lo spostamento delle icone: %1</translation>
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
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 Il blocco della disposizione ha rimesso a posto %n icona: %1</numerusform>
            <numerusform>🔒 Il blocco della disposizione ha rimesso a posto %n icone: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>%n nuova icona collocata nella prima cella libera: %1</numerusform>
            <numerusform>%n nuove icone collocate nella prima cella libera: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>Impossibile avviare l&apos;applicazione:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Errore critico</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tavrino</source>
        <translation>Tavrino</translation>
    </message>
    <message>
        <source>Application started minimized to system tray.</source>
        <translation>Applicazione avviata ridotta a icona nell&apos;area di notifica.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-Hide enabled: icons will be hidden after %1.</source>
        <translation>Occultamento automatico attivato: le icone verranno nascoste dopo %1.</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>Occultamento automatico disattivato.</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>Intervallo di occultamento automatico impostato a %1.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizzato...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>Personalizzato (%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>Intervallo di occultamento automatico personalizzato</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>Nascondi le icone del desktop dopo:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>Le icone del desktop sono nascoste</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>Occultamento automatico tra %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ Occultamento automatico tra %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ Occultamento automatico attivo (%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Occultamento automatico</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>Le icone del desktop verranno nascoste tra %1.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>Occultamento automatico: creazione del backup prima di nascondere le icone...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>Backup prima dell&apos;occultamento automatico</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>Occultamento automatico: le icone del desktop vengono nascoste ora.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>Salvataggio rapido della disposizione attuale</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>Mostra/Nascondi icone del desktop</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>Apri il menu Impostazioni</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>Apri il manuale utente online</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Esci dall&apos;applicazione</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>Suggerimento: passa il mouse sui pulsanti per vedere altre scorciatoie nelle descrizioni comandi.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Uno strumento semplice ma potente per salvare e ripristinare le posizioni delle icone del desktop di Windows.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Sviluppo:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Sostieni su Ko-fi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Salvataggio rapido</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>Salvataggio rapido (area di notifica)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>Ripristina il più recente</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>Mostra icone del desktop</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Nascondi icone del desktop</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ Timer di occultamento automatico</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostra finestra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>Mescola icone del desktop (casuale)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>Dispone in modo casuale tutte le icone del desktop dopo aver creato un backup obbligatorio.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ Visibilità icone del desktop</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>Mostra o nascondi tutte le icone del desktop (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>Mostra icone</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>Nascondi icone</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>Rimuovi tutti i backup...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Esporta backup...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>Esporta i backup in una cartella o in un archivio ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Importa backup...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>Importa file di backup (.json) o un archivio ZIP</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>Salvataggio automatico all&apos;uscita</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>Ripristino automatico all&apos;avvio</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>Controlla aggiornamenti all&apos;avvio</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>Attiva ridimensionamento adattivo al ripristino</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>Avvia ridotto a icona nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>Riduci a icona nell&apos;area di notifica alla chiusura (pulsante &apos;X&apos;)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ Limite di pulizia automatica dei backup</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>Disattivato (mantieni tutti)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>Mantieni gli ultimi 5</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>Mantieni gli ultimi 10</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>Mantieni gli ultimi 25</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>Mantieni gli ultimi 50</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ Occultamento automatico icone del desktop</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>Attiva timer di occultamento automatico</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>Nascondi dopo...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 secondi</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minuti</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuti</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minuti</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuti</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>Backup prima dell&apos;occultamento automatico</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>Avvisa prima di nascondere (1 min / 10 s)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 Tema</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>Usa impostazione di sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>Manuale utente online</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Pannello statistiche</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Controlla aggiornamenti...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni su Tavrino</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Sostieni su Ko-fi...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>Apri il menu Impostazioni</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>Disattiva occultamento automatico</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>Etichetta di salvataggio:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>Facoltativo: inserisci un&apos;etichetta o una descrizione...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>Seleziona un profilo per compilare automaticamente il campo etichetta</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 SALVA BACKUP RAPIDO</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>Salva le posizioni attuali delle icone del desktop in un nuovo file, usando l&apos;etichetta indicata sopra.

Scorciatoia: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ RIPRISTINA IL PIÙ RECENTE</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>Ripristina le posizioni delle icone dal file di backup PIÙ RECENTE trovato.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>Apre una finestra per selezionare un file di backup specifico da ripristinare o eliminare.

Scorciatoia: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ MOSTRA/NASCONDI ICONE</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>Mostra o nascondi tutte le icone del desktop.

Scorciatoia: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Registro attività:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>Risoluzione attuale: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Cancella registro</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>Backup rapido (scorciatoia)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentazione</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>Sviluppo / Programmazione</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Ufficio</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Portatile</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>Dock / Monitor esterno</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>Desktop pulito</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>Pre-aggiornamento</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>Pre-riavvio</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>— Profiles —</source>
        <translation>— Profili —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>Aggiornamento della visibilità delle icone del desktop...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>Visibilità delle icone del desktop aggiornata.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ Impossibile mostrare/nascondere le icone del desktop.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>Tentativo di mostrare le icone del desktop...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>Le icone del desktop ora sono visibili.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ Impossibile mostrare le icone del desktop.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>Tentativo di nascondere le icone del desktop...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>Le icone del desktop ora sono nascoste.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ Impossibile nascondere le icone del desktop.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>Elenco dei backup aggiornato (elemento eliminato).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>Elenco dei backup aggiornato.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>Elenco dei backup aggiornato (importazione).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>Apertura del manuale utente online nel browser...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ Impossibile aprire l&apos;URL del manuale</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>Impossibile aprire il manuale online.

Visita manualmente:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>È disponibile una nuova versione! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 È disponibile una nuova versione: %1 (attuale: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>Limite di pulizia automatica impostato a: %n backup (0 = disattivato).</numerusform>
            <numerusform>Limite di pulizia automatica impostato a: %n backup (0 = disattivato).</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>Tema cambiato in: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>Applicazione ridotta a icona nell&apos;area di notifica. Fai clic o doppio clic per ripristinarla.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>Salvataggio automatico saltato: è stato eseguito un salvataggio rapido meno di %1 secondi fa.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>Salvataggio automatico all&apos;uscita attivo. Esecuzione del backup silenzioso...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>Salvataggio automatico della disposizione delle icone…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>Salvataggio automatico all&apos;uscita</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>Backup rapido</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>Avvio di un nuovo backup con data e ora...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (Etichetta: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Salvataggio in corso...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>Nessun file di backup da ripristinare!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ Ripristino non riuscito: nessun file di backup trovato.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ Ripristino di &apos;%1&apos; non avviato: un&apos;altra operazione è ancora in corso.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>Avvio del ripristino dal backup &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Ripristino in corso...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>Conferma mescolamento</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>Vuoi davvero disporre in modo casuale TUTTE le icone del desktop?

**Prima verrà creato un backup obbligatorio**.

Vuoi procedere?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>Avvio del mescolamento delle icone del desktop (posizioni casuali)...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>Mescolamento delle icone in corso...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>Operazione completata correttamente</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>Operazione completata correttamente! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1: operazione riuscita!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Operazione non riuscita</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>Operazione non riuscita (%1). Controlla il registro per i dettagli.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ Attenzione: metadati dello schermo mancanti o incompleti.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ Attenzione: salvato con %n monitor, attualmente %1 monitor.</numerusform>
            <numerusform>⚠ Attenzione: salvato con %n monitor, attualmente %1 monitor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>Avviso: monitor non corrispondenti</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>La disposizione è stata salvata con %1 monitor, ma attualmente sono collegati %2 monitor.

Le posizioni delle icone sono state ripristinate, ma potrebbero essere imprecise.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ Attenzione: le risoluzioni dello schermo non corrispondono alla disposizione salvata.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>Avviso: risoluzione non corrispondente</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Le risoluzioni dello schermo di uno o più monitor non corrispondono alla disposizione salvata.

Le posizioni delle icone sono state ripristinate, ma potrebbero essere imprecise.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Nessun file di backup da eliminare.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>Nessun backup trovato</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>Non ci sono file di backup da eliminare.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>ATTENZIONE: elimina tutti i backup</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>Vuoi davvero eliminare definitivamente tutti i file di backup delle icone del desktop?

Questa azione non può essere annullata!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>Avvio dell&apos;eliminazione di tutti i file di backup...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>Tutti i file di backup sono stati eliminati correttamente.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>Non è stato possibile eliminare alcuni file. Controlla il registro attività per i dettagli.</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>N/D (formato precedente)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>Conferma ripristino — Anteprima dal vivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>da spostare</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>già al loro posto</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>non sul desktop</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Anteprima della disposizione (posizioni salvate e attuali):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ Ripristina</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 Ripristina la disposizione al cambio di schermi</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Chiedi</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automaticamente</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>Avvia automaticamente all&apos;accesso</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Tavrino verrà avviato nell&apos;area di notifica all&apos;accesso (%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Tavrino non verrà più avviato all&apos;accesso.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ Impossibile modificare la voce di avvio automatico %1: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>Errore di avvio automatico</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>Verrà eliminato %n file di backup.</numerusform>
            <numerusform>Verranno eliminati %n file di backup.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>Uno strumento semplice ma potente per salvare e ripristinare le posizioni delle icone del desktop, qui su %1.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 Disposizione bloccata: le icone spostate da qualcos&apos;altro vengono rimesse a posto.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>Disposizione sbloccata: le icone restano dove vengono spostate.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 Blocca la disposizione</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>Posiziona le nuove icone</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>Dove le mette il desktop</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>Cella libera in alto a sinistra</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>Cella libera in basso a destra</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>Manca una parte del programma: %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>VERSION</source>
        <translation>VERSIONE</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>SVILUPPO</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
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
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>Scegli il backup da confrontare</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>Seleziona il secondo file di backup:</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
