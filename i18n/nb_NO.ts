<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== SAMMENLIGNINGSRESULTATER ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>Ikon lagt til: %n</numerusform>
            <numerusform>Ikoner lagt til: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>Ikon fjernet: %n</numerusform>
            <numerusform>Ikoner fjernet: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>Ikon flyttet: %n</numerusform>
            <numerusform>Ikoner flyttet: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>Ikon uendret: %n</numerusform>
            <numerusform>Ikoner uendret: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- IKONER LAGT TIL ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- FJERNEDE IKONER ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- FLYTTEDE IKONER ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ Ingen forskjeller - sikkerhetskopiene er identiske!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>filen er større enn grensen på %1 MiB</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>ingen av sikkerhetskopiene finnes lenger</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: ikke en gyldig sikkerhetskopifil (ordlisten &apos;icons&apos; mangler)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: ikke et filnavn for en sikkerhetskopi (oppløsning_ÅÅÅÅMMDD_TTMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>Ugyldig ZIP-fil %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>Fant ingen .json-filer i: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>sikkerhetskopien er ikke et JSON-objekt</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>Velg en sikkerhetskopi for å se detaljer.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>Velg, gjenopprett eller slett sikkerhetskopi</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>Velg en sikkerhetskopi som skal gjenopprettes, eller høyreklikk for alternativer.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>Søk etter etikett, oppløsning eller dato...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Forhåndsvisning av oppsett (lagrede plasseringer sammenlignet med nåværende):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>Gjenopprett valgt oppsett</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 Sammenlign to valgte...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Eksporter sikkerhetskopier...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>Eksporter valgte eller alle sikkerhetskopier til en mappe eller et ZIP-arkiv</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Importer sikkerhetskopier...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>Importer sikkerhetskopifiler (.json) eller et ZIP-arkiv fra en annen installasjon</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>Etikett / beskrivelse</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Oppløsning</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikoner</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Tidsstempel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>Dobbeltklikk for å redigere etiketten/beskrivelsen</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Fant ingen sikkerhetskopier.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 Gjenopprett valgte</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 Sammenlign med nyeste</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Slett valgte</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>Kunne ikke laste inn sikkerhetskopifilen:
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
        <translation>Gjenopprett ikonplasseringer fra den valgte sikkerhetskopifilen:

Fil: %1
Oppløsning: %2
Ikoner: %3
Etikett: %4
Tidsstempel: %5

Er du sikker på at du vil fortsette?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>I/T</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Bekreft gjenoppretting</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Bekreft sletting</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>Er du sikker på at du vil slette denne sikkerhetskopien?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>Kunne ikke slette sikkerhetskopifilen.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Fullført</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>Sikkerhetskopien er slettet.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>Kunne ikke lagre etiketten: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Ingenting er valgt</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>Velg en sikkerhetskopi som skal sammenlignes.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>Fant ingen nyeste sikkerhetskopi</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>Samme sikkerhetskopi</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>Du har valgt den nyeste sikkerhetskopien. Det er ingenting å sammenligne.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>Velg en sikkerhetskopi først.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>Ikke nok sikkerhetskopier</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>Det finnes bare én sikkerhetskopi. Det er ingenting å sammenligne med.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>Kunne ikke sammenligne sikkerhetskopiene</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>nyeste</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Ingen sikkerhetskopier</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>Det finnes ingen sikkerhetskopifiler å eksportere.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>Alle sikkerhetskopier (%1 filer)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>Bare valgt sikkerhetskopi (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>Eksporter sikkerhetskopier</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>Hva vil du eksportere?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>ZIP-arkiv (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>Mappe (kopier .json-filer)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>Eksportformat</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>Velg eksportformat:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>Lagre ZIP-arkiv</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>ZIP-arkiver (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Eksporten mislyktes</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>Kunne ikke opprette ZIP-arkivet:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Eksporten er fullført</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>Eksporterte sikkerhetskopier (%1) til:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Velg målmappe</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>Delvis eksport</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>Eksporterte filer: %1. Feil:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>Importer sikkerhetskopier</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>Sikkerhetskopifiler (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>Importen er fullført.

✓ Importert: %1
⏭ Hoppet over (finnes allerede): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importen er fullført</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>Feil:
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Importresultater</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>Sammenligningsresultater</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>Sammenligner sikkerhetskopier:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ Lukk</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>%n ikon blir flyttet</numerusform>
            <numerusform>%n ikoner blir flyttet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n ikon er allerede på plass</numerusform>
            <numerusform>%n ikoner er allerede på plass</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n ikon er ikke på skrivebordet</numerusform>
            <numerusform>%n ikoner er ikke på skrivebordet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>Filen eller mappen finnes ikke</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ikke en vanlig fil</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>filen er større enn grensen på %1 MiB</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>teksten er UTF-16 eller UTF-32; en sikkerhetskopi må være UTF-8</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>Ta en sikkerhetskopi</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>Gjenopprett en bestemt sikkerhetskopi eller den nyeste</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>Kjør uten å vise det grafiske grensesnittet</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[STILLE]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>Starter stille sikkerhetskopiering...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>Stille CLI-sikkerhetskopi</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>Feil: Fant ingen sikkerhetskopifiler for gjenoppretting av den nyeste.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>Starter stille gjenoppretting fra: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>Innstillinger og logg: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>Sikkerhetskopier: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>Start med vinduet skjult i systemstatusfeltet</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>Med --backup: sikkerhetskopiens beskrivelse</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>Gjenopprett den nyeste sikkerhetskopien med beskrivelsen TAG</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>Ved gjenoppretting: vis hva som ville skjedd, og endre ingenting</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>List opp sikkerhetskopiene, nyeste først: fil, beskrivelse, oppløsning, ikoner</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>Med --list: skriv ut én JSON-matrise</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>Feil: Ingen sikkerhetskopi har beskrivelsen &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>Prøvekjøring av gjenoppretting fra: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>Adaptiv skalering: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>flytt %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>på plass %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>mangler  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n skal flyttes, </numerusform>
            <numerusform>%n skal flyttes, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n allerede på plass, </numerusform>
            <numerusform>%n allerede på plass, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n mangler; ingenting ble endret.</numerusform>
            <numerusform>%n mangler; ingenting ble endret.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>Finner ikke vinduet for skrivebordsvisningen.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ Skrivebordsikonene er skjult.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Skrivebordsikoner skjult</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>Feil ved skjuling av skrivebordsikoner: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ Skrivebordsikonene vises nå.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>Skrivebordsikoner vist</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>Feil ved visning av skrivebordsikoner: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>Finner ikke skrivebordsvinduet.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>Feil ved veksling av skrivebordsikonenes synlighet: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>Skrivebordsikonene er allerede synlige.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>Skrivebordsikonene er allerede skjult.</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>ukjente skjermer</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ Feil ved håndtering av skjermendringen: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ Skjermene er endret: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ Skjermendringen ble ikke håndtert: en annen operasjon pågår fortsatt.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ Ingen sikkerhetskopi er lagret på disse skjermene (%1).</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ Oppsettet &apos;%1&apos; for disse skjermene ble ikke gjenopprettet: skrivebordsikonene er skjult.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>Skjermene er endret</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ Oppsettet &apos;%1&apos; samsvarer med disse skjermene.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>Det finnes et oppsett lagret på disse skjermene: %1
Klikk her for å forhåndsvise og gjenopprette det.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>Gjenoppretter oppsettet som ble lagret på disse skjermene: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>Før skjermendring</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ Oppsettet for de forrige skjermene ble lagret som &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n skjerm: %1</numerusform>
            <numerusform>%n skjermer: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Fant ingen sikkerhetskopifiler å slette.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ %n sikkerhetskopifil er slettet.</numerusform>
            <numerusform>✓ %n sikkerhetskopifiler er slettet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ Kunne ikke slette %n sikkerhetskopifil.</numerusform>
            <numerusform>✗ Kunne ikke slette %n sikkerhetskopifiler.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>Automatisk opprydding hoppet over: max_count er deaktivert (0).</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>Opprydding hoppet over: nåværende antall (%n) er innenfor grensen (%1).</numerusform>
            <numerusform>Opprydding hoppet over: nåværende antall (%n) er innenfor grensen (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>Opprydding nødvendig: nåværende antall (%1) overskrider grensen (%2). Sletter den eldste filen (%n).</numerusform>
            <numerusform>Opprydding nødvendig: nåværende antall (%1) overskrider grensen (%2). Sletter de %n eldste filene.</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  Slettet eldste sikkerhetskopi: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  Kunne ikke slette: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>Oppryddingen er fullført. Slettet totalt: %n fil.</numerusform>
            <numerusform>Oppryddingen er fullført. Slettet totalt: %n filer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>Finner ikke skrivebordets ListView-kontroll. Kontroller at skrivebordsikonene er synlige.</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ Feil ved lagring: det finnes allerede en sikkerhetskopi med navnet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>Skjermoppløsning: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>Fant %n ikon. Starter skanning...</numerusform>
            <numerusform>Fant %n ikoner. Starter skanning...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ Feil ved lagring (I/U): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ Lagret %n ikon i sikkerhetskopifilen &apos;%1&apos;</numerusform>
            <numerusform>✓ Lagret %n ikoner i sikkerhetskopifilen &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (Beskrivelse: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ Feil ved lagring: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ Feil: Fant ikke sikkerhetskopifilen.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>Prøver å gjenopprette fra sikkerhetskopi: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>Lagret oppløsning (fra filnavnet): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ Feil ved lesing av sikkerhetskopifil (I/U): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ Feil: Ugyldig format på sikkerhetskopifilen: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ Feil: Ugyldig struktur i sikkerhetskopien (ordlisten &apos;icons&apos; mangler).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>Gjenoppretter oppsett (lagret: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  Beskrivelse: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ Advarsel: Oppløsningen samsvarer ikke!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ Adaptiv skalering aktivert: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ Feil ved gjenoppretting: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ Gjenopprettet %n ikon</numerusform>
            <numerusform>✓ Gjenopprettet %n ikoner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ Hoppet over %n ikon (ikke funnet på skrivebordet)</numerusform>
            <numerusform>⚠ Hoppet over %n ikoner (ikke funnet på skrivebordet)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>Ny tegning deaktivert under stokking...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>Fant %n ikon. Starter tilfeldig plassering...</numerusform>
            <numerusform>Fant %n ikoner. Starter tilfeldig plassering...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ Feil ved stokking av ikoner: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ Plasseringen til %n ikon er stokket.</numerusform>
            <numerusform>✓ Plasseringene til %n ikoner er stokket.</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ Skrivebordet ble funnet igjen etter at skallet ble startet på nytt.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ Feil ved lesing av skrivebordet: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ Feil ved flytting av ikoner: %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>Ingen forhåndsvisning tilgjengelig</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ KRITISK FEIL: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>Tvinger oppdatering av skrivebordet...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>Signalet for oppdatering av skrivebordet er sendt.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>Advarsel: Kunne ikke sende signaler for oppdatering av skrivebordet: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>Tar obligatorisk hurtigsikkerhetskopi før stokking...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [Sikkerhetskopi før stokking] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>Sikkerhetskopi før stokking</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ Sikkerhetskopien før stokking mislyktes. Stokkingen avbrytes.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>Sikkerhetskopien før stokking er fullført. Starter stokking...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 Oppsettlåsen flyttet %n ikon tilbake: %1</numerusform>
            <numerusform>🔒 Oppsettlåsen flyttet %n ikoner tilbake: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>Plasserte %n nytt ikon i den første ledige cellen: %1</numerusform>
            <numerusform>Plasserte %n nye ikoner i den første ledige cellen: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>Kunne ikke starte programmet:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Kritisk feil</translation>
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
        <translation>Programmet startet minimert i systemstatusfeltet.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n minutt</numerusform>
            <numerusform>%n minutter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-Hide enabled: icons will be hidden after %1.</source>
        <translation>Skjul automatisk er aktivert: ikonene skjules etter %1.</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>Skjul automatisk er deaktivert.</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>Intervallet for Skjul automatisk er satt til %1.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Egendefinert...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>Egendefinert (%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>Egendefinert intervall for Skjul automatisk</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>Skjul skrivebordsikoner etter:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutter</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>Skrivebordsikonene er skjult</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>Skjul automatisk om %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ Skjul automatisk om %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ Skjul automatisk er aktiv (%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Skjul automatisk</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>Skrivebordsikonene skjules om %1.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>Skjul automatisk: tar sikkerhetskopi før ikonene skjules...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>Sikkerhetskopi for Skjul automatisk</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>Skjul automatisk: skjuler skrivebordsikonene nå.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>Hurtiglagre nåværende oppsett</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>Vis/skjul skrivebordsikoner</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>Åpne Innstillinger-menyen</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>Åpne brukerhåndboken på nettet</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Avslutt programmet</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Hurtigtaster</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Hurtigtast</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>Tips: Hold pekeren over knappene for å se flere hurtigtaster i verktøytipsene.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Et enkelt, men kraftig verktøy for å lagre og gjenopprette plasseringen av skrivebordsikoner i Windows.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versjon:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Utvikling:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Støtt på Ko-fi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Hurtiglagre</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>Hurtiglagre (systemstatusfeltet)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>Gjenopprett nyeste</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>Vis skrivebordsikoner</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Skjul skrivebordsikoner</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ Tidtaker for Skjul automatisk</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Vis vindu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>Stokk skrivebordsikoner (tilfeldig)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>Plasserer alle skrivebordsikoner tilfeldig etter at det er tatt en obligatorisk sikkerhetskopi.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ Skrivebordsikonenes synlighet</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>Slå synlighet for alle skrivebordsikoner av/på (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>Vis ikoner</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>Skjul ikoner</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>Fjern alle sikkerhetskopier...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Eksporter sikkerhetskopier...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>Eksporter sikkerhetskopier til en mappe eller et ZIP-arkiv</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Importer sikkerhetskopier...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>Importer sikkerhetskopifiler (.json) eller et ZIP-arkiv</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Innstillinger</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>Lagre automatisk ved avslutning</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>Gjenopprett automatisk ved oppstart</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>Se etter oppdateringer ved oppstart</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>Aktiver adaptiv skalering ved gjenoppretting</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>Start minimert i systemstatusfeltet</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>Minimer til systemstatusfeltet ved lukking (&apos;X&apos;-knappen)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ Grense for automatisk opprydding av sikkerhetskopier</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>Deaktivert (behold alle)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>Behold de siste 5</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>Behold de siste 10</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>Behold de siste 25</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>Behold de siste 50</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ Skjul skrivebordsikoner automatisk</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>Aktiver tidtaker for Skjul automatisk</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>Skjul etter...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 sekunder</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minutt</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minutter</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutter</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutter</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minutter</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutter</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>Sikkerhetskopier før Skjul automatisk</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>Varsle før skjuling (1 min / 10 s)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 Tema</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>Bruk systeminnstilling</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lyst</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mørkt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>Brukerhåndbok på nettet</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Statistikkoversikt</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Se etter oppdateringer...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Støtt på Ko-fi...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>Åpne Innstillinger-menyen</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>Deaktiver Skjul automatisk</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>Etikett for lagring:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>Valgfritt: Skriv inn en beskrivende etikett/beskrivelse...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>Velg en profil for å fylle ut etikettfeltet automatisk</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 LAGRE HURTIGSIKKERHETSKOPI</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>Lagre skrivebordsikonenes nåværende plasseringer i en ny fil med etiketten ovenfor.

Hurtigtast: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ GJENOPPRETT NYESTE</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>Gjenopprett ikonplasseringer fra den NYESTE sikkerhetskopifilen som ble funnet.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>Åpner et vindu der du kan velge en bestemt sikkerhetskopifil som skal gjenopprettes eller slettes.

Hurtigtast: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ VIS/SKJUL IKONER</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>Vis eller skjul alle skrivebordsikoner.

Hurtigtast: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Aktivitetslogg:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>Nåværende oppløsning: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Tøm logg</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>Hurtigsikkerhetskopi (hurtigtast)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeid</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Spill</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentasjon</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>Utvikling / programmering</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Møte</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjemme</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Kontor</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Bærbar PC</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>Dokket / ekstern skjerm</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>Ryddig skrivebord</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>Før oppdatering</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>Før omstart</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favoritt</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>— Profiles —</source>
        <translation>— Profiler —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>Oppdaterer skrivebordsikonenes synlighet...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>Skrivebordsikonenes synlighet er oppdatert.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ Kunne ikke vise/skjule skrivebordsikonene.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>Prøver å vise skrivebordsikonene...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>Skrivebordsikonene er nå synlige.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ Kunne ikke vise skrivebordsikonene.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>Prøver å skjule skrivebordsikonene...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>Skrivebordsikonene er nå skjult.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ Kunne ikke skjule skrivebordsikonene.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>Listen over sikkerhetskopier er oppdatert (element slettet).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>Listen over sikkerhetskopier er oppdatert.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>Listen over sikkerhetskopier er oppdatert (importert).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>Åpner brukerhåndboken på nettet i nettleseren...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ Kunne ikke åpne nettadressen til håndboken</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>Kunne ikke åpne håndboken på nettet.

Gå dit manuelt:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>En ny versjon er tilgjengelig! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 En ny versjon er tilgjengelig: %1 (nåværende: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>Grensen for automatisk opprydding er satt til: %n sikkerhetskopi (0 = deaktivert).</numerusform>
            <numerusform>Grensen for automatisk opprydding er satt til: %n sikkerhetskopier (0 = deaktivert).</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>Temaet er endret til: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>Programmet er minimert til systemstatusfeltet. Klikk eller dobbeltklikk for å vise det igjen.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>Automatisk lagring hoppet over: det ble hurtiglagret for mindre enn %1 sekunder siden.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>Lagre automatisk ved avslutning er aktivert. Tar stille sikkerhetskopi...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>Lagrer ikonoppsettet automatisk…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vent litt</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>Logg for automatisk lagring</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>Hurtigsikkerhetskopi</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>Starter ny sikkerhetskopi med tidsstempel...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (Etikett: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Lagrer...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>Fant ingen sikkerhetskopifiler å gjenopprette!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ Gjenopprettingen mislyktes: Fant ingen sikkerhetskopifiler.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ Gjenoppretting av &apos;%1&apos; ble ikke startet: en annen operasjon pågår fortsatt.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>Starter gjenoppretting fra sikkerhetskopien &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Gjenoppretter...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>Bekreft stokking</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>Er du sikker på at du vil plassere ALLE skrivebordsikoner tilfeldig?

**Det tas først en obligatorisk sikkerhetskopi**.

Vil du fortsette?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>Starter stokking av skrivebordsikoner (tilfeldig plassering)...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>Stokker ikoner...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>Operasjonen er fullført</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Fullført</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>Operasjonen er fullført! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1 fullført!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Operasjonen mislyktes</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>Operasjonen mislyktes (%1). Se loggen for detaljer.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ Advarsel: Metadata for skjermer mangler eller er ufullstendige.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ Advarsel: Lagret (%n skjerm) sammenlignet med nåværende (%1 skjerm(er)).</numerusform>
            <numerusform>⚠ Advarsel: Lagret (%n skjermer) sammenlignet med nåværende (%1 skjerm(er)).</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>Advarsel: skjermene samsvarer ikke</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Oppsettet ble lagret med %1 skjerm(er), men nå er %2 skjerm(er) tilkoblet.

Ikonplasseringene er gjenopprettet, men de kan være unøyaktige.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ Advarsel: Skjermoppløsningene samsvarer ikke med det lagrede oppsettet.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>Advarsel: oppløsningen samsvarer ikke</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Skjermoppløsningen for én eller flere skjermer samsvarer ikke med det lagrede oppsettet.

Ikonplasseringene er gjenopprettet, men de kan være unøyaktige.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Fant ingen sikkerhetskopifiler å slette.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>Fant ingen sikkerhetskopier</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>Det finnes ingen sikkerhetskopifiler å slette.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>ADVARSEL: Slett alle sikkerhetskopier</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>Er du helt sikker på at du vil slette alle sikkerhetskopifiler for skrivebordsikoner permanent?

Denne handlingen kan ikke angres!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>Starter sletting av alle sikkerhetskopifiler...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>Alle sikkerhetskopifiler er slettet.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>Noen filer kunne ikke slettes. Se aktivitetsloggen for detaljer.</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>I/T (gammelt format)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>I/T</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>Bekreft gjenoppretting — direkte forhåndsvisning</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Oppløsning</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikoner</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Tidsstempel</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>flyttes</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>allerede på plass</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>ikke på skrivebordet</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Forhåndsvisning av oppsett (lagrede plasseringer sammenlignet med nåværende):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ Gjenopprett</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 Gjenopprett oppsett ved skjermendring</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Spør</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>Start automatisk ved pålogging</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Tavrino starter i systemstatusfeltet ved pålogging (%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Tavrino starter ikke lenger ved pålogging.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ Kunne ikke endre autostartoppføringen %1: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>Autostartfeil</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>%n sikkerhetskopifil blir slettet.</numerusform>
            <numerusform>%n sikkerhetskopifiler blir slettet.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>Et enkelt, men kraftig verktøy for å lagre og gjenopprette plasseringen av skrivebordsikoner, her på %1.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 Oppsettet er låst: ikoner som flyttes av noe annet, settes tilbake.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>Oppsettet er låst opp: ikoner blir værende der de flyttes.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 Lås oppsett</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>Plasser nye ikoner</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>Der skrivebordet plasserer dem</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>Ledig celle øverst til venstre</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>Ledig celle nederst til høyre</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>En del av programmet mangler: %1</translation>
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
        <translation>VERSJON</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>UTVIKLING</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Laster inn…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Statistikkoversikt</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>Sikkerhetskopier totalt</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>Gjenopprettinger</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Lagringer</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>Diskbruk</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>Gj.sn. ikoner</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>Sikkerhetskopier per måned</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>Mest brukte oppløsninger</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>Oftest flyttede ikoner</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>flyttet %1×</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>Ikke nok data (krever minst 2 sikkerhetskopier)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivitet</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>Første sikkerhetskopi</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Siste sikkerhetskopi</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>Stokkinger</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>Mest brukte etikett</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>Versjonsfilen er større enn %1 KiB.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Kontrollen ble avbrutt.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>Serveren svarte med status %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>Ikke noe svar fra serveren innen %n sekund.</numerusform>
            <numerusform>Ikke noe svar fra serveren innen %n sekunder.</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>Versjonsfilen er ikke UTF-8-tekst.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Installert versjon:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Nyeste versjon:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Kontrollerer...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Last ned oppdatering</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Kontroller på nytt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>Kunne ikke tolke versjonsnumrene.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>En ny versjon er tilgjengelig!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Du bruker den nyeste versjonen.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>Du bruker en forhåndsversjon.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>Kunne ikke se etter oppdateringer:</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ allerede på plass</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ flyttes</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ ikke på skrivebordet</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>Ingen forhåndsvisning tilgjengelig</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>Allerede på plass, flyttes ikke</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>Flyttes  (oransje = nå,  rød = mål)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>I sikkerhetskopien, ikke på skrivebordet</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>Velg sikkerhetskopi å sammenligne med</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>Velg den andre sikkerhetskopifilen:</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Sammenlign</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
</TS>
