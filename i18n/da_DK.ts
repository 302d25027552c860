<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== SAMMENLIGNINGSRESULTATER ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>Ikon tilføjet: %n</numerusform>
            <numerusform>Ikoner tilføjet: %n</numerusform>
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
            <numerusform>Ikon uændret: %n</numerusform>
            <numerusform>Ikoner uændret: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- TILFØJEDE IKONER ---</translation>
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
        <translation>✓ Ingen forskelle - sikkerhedskopierne er identiske!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>filen er større end grænsen på %1 MiB</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>ingen af sikkerhedskopierne findes længere</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: ikke en gyldig sikkerhedskopifil (ordbogen &apos;icons&apos; mangler)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: ikke et filnavn for en sikkerhedskopi (opløsning_ÅÅÅÅMMDD_TTMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>Ugyldig ZIP-fil %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>Der blev ikke fundet nogen .json-filer i: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>sikkerhedskopien er ikke et JSON-objekt</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>Vælg en sikkerhedskopi for at se detaljer.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>Vælg, gendan eller slet sikkerhedskopi</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>Vælg en sikkerhedskopi, der skal gendannes, eller højreklik for at se indstillinger.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>Søg efter etiket, opløsning eller dato...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Eksempel på layout (gemte placeringer i forhold til nuværende):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>Gendan valgt layout</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 Sammenlign to valgte...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Eksportér sikkerhedskopier...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>Eksportér valgte eller alle sikkerhedskopier til en mappe eller et ZIP-arkiv</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Importér sikkerhedskopier...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>Importér sikkerhedskopifiler (.json) eller et ZIP-arkiv fra en anden installation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>Etiket / beskrivelse</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Opløsning</translation>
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
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>Dobbeltklik for at redigere etiketten/beskrivelsen</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Der blev ikke fundet nogen sikkerhedskopier.</translation>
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
        <translation>🔄 Gendan valgte</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 Sammenlign med nyeste</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Slet valgte</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>Sikkerhedskopifilen kunne ikke indlæses:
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
        <translation>Gendan ikonplaceringer fra den valgte sikkerhedskopifil:

Fil: %1
Opløsning: %2
Ikoner: %3
Etiket: %4
Tidsstempel: %5

Er du sikker på, at du vil fortsætte?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>I/T</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Bekræft gendannelse</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Bekræft sletning</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>Er du sikker på, at du vil slette denne sikkerhedskopi?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>Sikkerhedskopifilen kunne ikke slettes.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Fuldført</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>Sikkerhedskopien er slettet.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>Etiketten kunne ikke gemmes: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Intet valgt</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>Vælg en sikkerhedskopi, der skal sammenlignes.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>Der blev ikke fundet nogen nyeste sikkerhedskopi</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>Samme sikkerhedskopi</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>Du har valgt den nyeste sikkerhedskopi. Der er intet at sammenligne.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>Vælg først en sikkerhedskopi.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>Ikke nok sikkerhedskopier</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>Der er kun én sikkerhedskopi. Der er intet at sammenligne med.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>Sikkerhedskopierne kunne ikke sammenlignes</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>nyeste</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Ingen sikkerhedskopier</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>Der er ingen sikkerhedskopifiler at eksportere.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>Alle sikkerhedskopier (%1 filer)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>Kun den valgte sikkerhedskopi (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>Eksportér sikkerhedskopier</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>Hvad vil du eksportere?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>ZIP-arkiv (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>Mappe (kopiér .json-filer)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>Eksportformat</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>Vælg eksportformat:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>Gem ZIP-arkiv</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>ZIP-arkiver (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Eksporten mislykkedes</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>ZIP-arkivet kunne ikke oprettes:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Eksporten er fuldført</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>Eksporterede sikkerhedskopier (%1) til:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Vælg destinationsmappe</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>Delvis eksport</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>Eksporterede filer: %1. Fejl:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>Importér sikkerhedskopier</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>Sikkerhedskopifiler (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>Importen er fuldført.

✓ Importeret: %1
⏭ Sprunget over (findes allerede): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importen er fuldført</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>Fejl:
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
        <translation>Sammenligner sikkerhedskopier:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ Luk</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>%n ikon bliver flyttet</numerusform>
            <numerusform>%n ikoner bliver flyttet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n ikon er allerede på plads</numerusform>
            <numerusform>%n ikoner er allerede på plads</numerusform>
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
        <translation>Filen eller mappen findes ikke</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ikke en almindelig fil</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>filen er større end grænsen på %1 MiB</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>teksten er UTF-16 eller UTF-32; en sikkerhedskopi skal være UTF-8</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>Opret en sikkerhedskopi</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>Gendan en bestemt sikkerhedskopi eller den nyeste</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>Kør uden at vise den grafiske brugerflade</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[LYDLØS]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>Starter lydløs sikkerhedskopiering...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>Lydløs CLI-sikkerhedskopi</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>Fejl: Der blev ikke fundet nogen sikkerhedskopifiler til gendannelse af den nyeste.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>Starter lydløs gendannelse fra: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>Indstillinger og log: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>Sikkerhedskopier: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>Start med vinduet skjult i systembakken</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>Med --backup: sikkerhedskopiens beskrivelse</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>Gendan den nyeste sikkerhedskopi med beskrivelsen TAG</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>Ved gendannelse: vis, hvad der ville ske, og ændr intet</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>Vis sikkerhedskopierne, nyeste først: fil, beskrivelse, opløsning, ikoner</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>Med --list: udskriv ét JSON-array</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>Fejl: Ingen sikkerhedskopi har beskrivelsen &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>Prøvekørsel af gendannelse fra: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>Adaptiv skalering: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>flyt %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>på plads %1  %2</translation>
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
            <numerusform>%n allerede på plads, </numerusform>
            <numerusform>%n allerede på plads, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n mangler; intet blev ændret.</numerusform>
            <numerusform>%n mangler; intet blev ændret.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>Vinduet med skrivebordsvisningen blev ikke fundet.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ Skrivebordsikonerne er skjult.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Skrivebordsikoner skjult</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>Fejl under skjulning af skrivebordsikoner: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ Skrivebordsikonerne vises nu.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>Skrivebordsikoner vist</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>Fejl under visning af skrivebordsikoner: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>Skrivebordsvinduet blev ikke fundet.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>Fejl under skift af skrivebordsikonernes synlighed: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>Skrivebordsikonerne er allerede synlige.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>Skrivebordsikonerne er allerede skjult.</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>ukendte skærme</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ Fejl under håndtering af skærmændringen: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ Skærmene er ændret: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ Der blev ikke reageret på skærmændringen: en anden handling kører stadig.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ Der er ikke gemt nogen sikkerhedskopi på disse skærme (%1).</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ Layoutet &apos;%1&apos; for disse skærme blev ikke gendannet: skrivebordsikonerne er skjult.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>Skærmene er ændret</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ Layoutet &apos;%1&apos; passer til disse skærme.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>Der findes et layout gemt på disse skærme: %1
Klik her for at se et eksempel og gendanne det.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>Gendanner layoutet, der blev gemt på disse skærme: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>Før skærmændring</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ Layoutet for de tidligere skærme blev gemt som &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n skærm: %1</numerusform>
            <numerusform>%n skærme: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Der blev ikke fundet nogen sikkerhedskopifiler at slette.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ %n sikkerhedskopifil er slettet.</numerusform>
            <numerusform>✓ %n sikkerhedskopifiler er slettet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ %n sikkerhedskopifil kunne ikke slettes.</numerusform>
            <numerusform>✗ %n sikkerhedskopifiler kunne ikke slettes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>Automatisk oprydning sprunget over: max_count er deaktiveret (0).</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>Oprydning sprunget over: nuværende antal (%n) er inden for grænsen (%1).</numerusform>
            <numerusform>Oprydning sprunget over: nuværende antal (%n) er inden for grænsen (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>Oprydning nødvendig: nuværende antal (%1) overskrider grænsen (%2). Sletter den ældste fil (%n).</numerusform>
            <numerusform>Oprydning nødvendig: nuværende antal (%1) overskrider grænsen (%2). Sletter de %n ældste filer.</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  Slettede ældste sikkerhedskopi: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  Kunne ikke slette: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>Oprydningen er fuldført. Slettet i alt: %n fil.</numerusform>
            <numerusform>Oprydningen er fuldført. Slettet i alt: %n filer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>Skrivebordets ListView-kontrolelement blev ikke fundet. Sørg for, at skrivebordsikonerne er synlige.</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ Fejl under lagring: der findes allerede en sikkerhedskopi med navnet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>Skærmopløsning: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>Fandt %n ikon. Starter scanning...</numerusform>
            <numerusform>Fandt %n ikoner. Starter scanning...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ Fejl under lagring (I/O): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ Gemte %n ikon i sikkerhedskopifilen &apos;%1&apos;</numerusform>
            <numerusform>✓ Gemte %n ikoner i sikkerhedskopifilen &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (Beskrivelse: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ Fejl under lagring: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ Fejl: Sikkerhedskopifilen blev ikke fundet.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>Forsøger at gendanne fra sikkerhedskopi: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>Gemt opløsning (fra filnavnet): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ Fejl under læsning af sikkerhedskopifil (I/O): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ Fejl: Ugyldigt format for sikkerhedskopifil: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ Fejl: Ugyldig struktur i sikkerhedskopien (ordbogen &apos;icons&apos; mangler).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>Gendanner layout (gemt: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  Beskrivelse: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ Advarsel: Opløsningen stemmer ikke overens!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ Adaptiv skalering aktiveret: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ Fejl under gendannelse: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ Gendannede %n ikon</numerusform>
            <numerusform>✓ Gendannede %n ikoner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ Sprang %n ikon over (ikke fundet på skrivebordet)</numerusform>
            <numerusform>⚠ Sprang %n ikoner over (ikke fundet på skrivebordet)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>Gentegning deaktiveret under blanding...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>Fandt %n ikon. Starter tilfældig placering...</numerusform>
            <numerusform>Fandt %n ikoner. Starter tilfældig placering...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ Fejl under blanding af ikoner: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ Placeringen af %n ikon er blandet.</numerusform>
            <numerusform>✓ Placeringerne af %n ikoner er blandet.</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ Skrivebordet blev fundet igen, efter at skallen blev genstartet.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ Fejl under læsning af skrivebordet: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ Fejl under flytning af ikoner: %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>Intet eksempel tilgængeligt</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ KRITISK FEJL: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>Gennemtvinger opdatering af skrivebordet...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>Signalet til opdatering af skrivebordet er sendt.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>Advarsel: Signalerne til opdatering af skrivebordet kunne ikke sendes: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>Opretter obligatorisk hurtig sikkerhedskopi før blanding...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [Sikkerhedskopi før blanding] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>Sikkerhedskopi før blanding</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ Sikkerhedskopien før blanding mislykkedes. Blandingen afbrydes.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>Sikkerhedskopien før blanding er fuldført. Starter blanding...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 Layoutlåsen flyttede %n ikon tilbage: %1</numerusform>
            <numerusform>🔒 Layoutlåsen flyttede %n ikoner tilbage: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>Placerede %n nyt ikon i den første ledige celle: %1</numerusform>
            <numerusform>Placerede %n nye ikoner i den første ledige celle: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>Programmet kunne ikke startes:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Kritisk fejl</translation>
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
        <translation>Programmet er startet minimeret i systembakken.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n minut</numerusform>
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
        <translation>Skjul automatisk er aktiveret: ikonerne skjules efter %1.</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>Skjul automatisk er deaktiveret.</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>Intervallet for Skjul automatisk er indstillet til %1.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Brugerdefineret...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>Brugerdefineret (%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>Brugerdefineret interval for Skjul automatisk</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>Skjul skrivebordsikoner efter:</translation>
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
        <translation>Skrivebordsikonerne er skjult</translation>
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
        <translation>Skrivebordsikonerne skjules om %1.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>Skjul automatisk: opretter sikkerhedskopi, før ikonerne skjules...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>Sikkerhedskopi til Skjul automatisk</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>Skjul automatisk: skjuler skrivebordsikonerne nu.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>Hurtiggem det nuværende layout</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>Vis/skjul skrivebordsikoner</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>Åbn menuen Indstillinger</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>Åbn onlinebrugervejledningen</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Afslut programmet</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastaturgenveje</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Genvej</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>Tip: Hold markøren over knapperne for at se flere genveje i værktøjstip.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Et enkelt, men effektivt værktøj til at gemme og gendanne placeringen af skrivebordsikoner i Windows.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Udvikling:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Støt på Ko-fi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Hurtiggem</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>Hurtiggem (systembakke)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>Gendan nyeste</translation>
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
        <translation>⏱️ Timer til Skjul automatisk</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Vis vindue</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>Bland skrivebordsikoner (tilfældigt)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>Placerer alle skrivebordsikoner tilfældigt, efter at der er oprettet en obligatorisk sikkerhedskopi.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ Skrivebordsikonernes synlighed</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>Slå synlighed for alle skrivebordsikoner til/fra (Ctrl+H)</translation>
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
        <translation>Fjern alle sikkerhedskopier...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Eksportér sikkerhedskopier...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>Eksportér sikkerhedskopier til en mappe eller et ZIP-arkiv</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Importér sikkerhedskopier...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>Importér sikkerhedskopifiler (.json) eller et ZIP-arkiv</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Indstillinger</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>Gem automatisk ved afslutning</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>Gendan automatisk ved start</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>Søg efter opdateringer ved start</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>Aktivér adaptiv skalering ved gendannelse</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>Start minimeret i systembakken</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>Minimer til systembakken ved lukning (knappen &apos;X&apos;)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ Grænse for automatisk oprydning af sikkerhedskopier</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>Deaktiveret (behold alle)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>Behold de seneste 5</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>Behold de seneste 10</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>Behold de seneste 25</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>Behold de seneste 50</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ Skjul skrivebordsikoner automatisk</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>Aktivér timer til Skjul automatisk</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>Skjul efter...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 sekunder</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minut</translation>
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
        <translation>Sikkerhedskopiér før Skjul automatisk</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>Giv besked før skjulning (1 min / 10 s)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 Tema</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>Brug systemindstilling</translation>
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
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>Onlinebrugervejledning</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Statistikoversigt</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Søg efter opdateringer...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Støt på Ko-fi...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>Åbn menuen Indstillinger</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>Deaktiver Skjul automatisk</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>Etiket til lagring:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>Valgfrit: Angiv en beskrivende etiket/beskrivelse...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>Vælg en profil for at udfylde etiketfeltet automatisk</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 GEM HURTIG SIKKERHEDSKOPI</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>Gem skrivebordsikonernes nuværende placeringer i en ny fil med etiketten ovenfor.

Genvej: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ GENDAN NYESTE</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>Gendan ikonplaceringer fra den NYESTE sikkerhedskopifil, der blev fundet.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>Åbner et vindue, hvor du kan vælge en bestemt sikkerhedskopifil, der skal gendannes eller slettes.

Genvej: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ VIS/SKJUL IKONER</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>Vis eller skjul alle skrivebordsikoner.

Genvej: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Aktivitetslog:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>Nuværende opløsning: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Ryd log</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>Hurtig sikkerhedskopi (genvej)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbejde</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Spil</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Præsentation</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>Udvikling / programmering</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Møde</translation>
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
        <translation>Bærbar</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>Dockingstation / ekstern skærm</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>Ryddeligt skrivebord</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>Før opdatering</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>Før genstart</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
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
        <translation>Opdaterer skrivebordsikonernes synlighed...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>Skrivebordsikonernes synlighed er opdateret.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ Skrivebordsikonerne kunne ikke vises/skjules.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>Forsøger at vise skrivebordsikonerne...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>Skrivebordsikonerne er nu synlige.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ Skrivebordsikonerne kunne ikke vises.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>Forsøger at skjule skrivebordsikonerne...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>Skrivebordsikonerne er nu skjult.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ Skrivebordsikonerne kunne ikke skjules.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>Listen over sikkerhedskopier er opdateret (element slettet).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>Listen over sikkerhedskopier er opdateret.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>Listen over sikkerhedskopier er opdateret (importeret).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>Åbner onlinebrugervejledningen i browseren...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ Vejledningens URL kunne ikke åbnes</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>Onlinevejledningen kunne ikke åbnes.

Gå til den manuelt:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>Der er en ny version tilgængelig! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 Der er en ny version tilgængelig: %1 (nuværende: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>Grænsen for automatisk oprydning er indstillet til: %n sikkerhedskopi (0 = deaktiveret).</numerusform>
            <numerusform>Grænsen for automatisk oprydning er indstillet til: %n sikkerhedskopier (0 = deaktiveret).</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>Temaet er ændret til: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>Programmet er minimeret til systembakken. Klik eller dobbeltklik for at vise det igen.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>Automatisk lagring sprunget over: der blev udført en hurtiggemning for mindre end %1 sekunder siden.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>Gem automatisk ved afslutning er aktiveret. Opretter lydløs sikkerhedskopi...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>Gemmer ikonlayoutet automatisk…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vent venligst</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>Log for automatisk lagring</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>Hurtig sikkerhedskopi</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>Starter ny sikkerhedskopi med tidsstempel...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (Etiket: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Gemmer...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>Der blev ikke fundet nogen sikkerhedskopifiler at gendanne!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ Gendannelsen mislykkedes: Der blev ikke fundet nogen sikkerhedskopifiler.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ Gendannelse af &apos;%1&apos; er ikke startet: en anden handling kører stadig.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>Starter gendannelse fra sikkerhedskopien &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Gendanner...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>Bekræft blanding</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>Er du sikker på, at du vil placere ALLE skrivebordsikoner tilfældigt?

**Der oprettes først en obligatorisk sikkerhedskopi**.

Vil du fortsætte?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>Starter blanding af skrivebordsikoner (tilfældig placering)...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>Blander ikoner...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>Handlingen er fuldført</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Fuldført</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>Handlingen er fuldført! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1 fuldført!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Handlingen mislykkedes</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>Handlingen mislykkedes (%1). Se loggen for at få flere oplysninger.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ Advarsel: Metadata for skærme mangler eller er ufuldstændige.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ Advarsel: Gemt (%n skærm) i forhold til nuværende (%1 skærm(e)).</numerusform>
            <numerusform>⚠ Advarsel: Gemt (%n skærme) i forhold til nuværende (%1 skærm(e)).</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>Advarsel: skærmene stemmer ikke overens</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Layoutet blev gemt med %1 skærm(e), men der er i øjeblikket tilsluttet %2 skærm(e).

Ikonplaceringerne er gendannet, men de kan være unøjagtige.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ Advarsel: Skærmopløsningerne stemmer ikke overens med det gemte layout.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>Advarsel: opløsningen stemmer ikke overens</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Skærmopløsningen for en eller flere skærme stemmer ikke overens med det gemte layout.

Ikonplaceringerne er gendannet, men de kan være unøjagtige.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Der blev ikke fundet nogen sikkerhedskopifiler at slette.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>Ingen sikkerhedskopier fundet</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>Der er ingen sikkerhedskopifiler at slette.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>ADVARSEL: Slet alle sikkerhedskopier</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>Er du helt sikker på, at du vil slette alle sikkerhedskopifiler for skrivebordsikoner permanent?

Denne handling kan ikke fortrydes!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>Starter sletning af alle sikkerhedskopifiler...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>Alle sikkerhedskopifiler er slettet.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>Nogle filer kunne ikke slettes. Se aktivitetsloggen for at få flere oplysninger.</translation>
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
        <translation>Bekræft gendannelse — live-eksempel</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Opløsning</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikoner</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiket</translation>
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
        <translation>allerede på plads</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>ikke på skrivebordet</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Eksempel på layout (gemte placeringer i forhold til nuværende):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ Gendan</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 Gendan layout ved skærmændring</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Spørg</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>Start automatisk ved login</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Tavrino starter i systembakken ved login (%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Tavrino starter ikke længere ved login.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ Autostartposten %1 kunne ikke ændres: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>Fejl i autostart</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>%n sikkerhedskopifil bliver slettet.</numerusform>
            <numerusform>%n sikkerhedskopifiler bliver slettet.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>Et enkelt, men effektivt værktøj til at gemme og gendanne placeringen af skrivebordsikoner, her på %1.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 Layoutet er låst: ikoner, som flyttes af noget andet, sættes tilbage.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>Layoutet er låst op: ikoner bliver, hvor de flyttes hen.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 Lås layout</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>Placer nye ikoner</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>Hvor skrivebordet placerer dem</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>Ledig celle øverst til venstre</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>Ledig celle nederst til højre</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>En del af programmet mangler: %1</translation>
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
        <translation>VERSION</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>UDVIKLING</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Indlæser…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Statistikoversigt</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>Sikkerhedskopier i alt</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>Gendannelser</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Lagringer</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>Diskforbrug</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>Gns. ikoner</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>Sikkerhedskopier pr. måned</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>Mest brugte opløsninger</translation>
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
        <translation>Ikke nok data (kræver mindst 2 sikkerhedskopier)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivitet</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>Første sikkerhedskopi</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Seneste sikkerhedskopi</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>Blandinger</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>Mest brugte etiket</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>Versionsfilen er større end %1 KiB.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Kontrollen blev annulleret.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>Serveren svarede med status %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>Intet svar fra serveren inden for %n sekund.</numerusform>
            <numerusform>Intet svar fra serveren inden for %n sekunder.</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>Versionsfilen er ikke UTF-8-tekst.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Installeret version:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Nyeste version:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Kontrollerer...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Hent opdatering</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Kontrollér igen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>Versionsnumrene kunne ikke fortolkes.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Der er en ny version tilgængelig!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Du bruger den nyeste version.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>Du bruger en prøveversion.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>Der kunne ikke søges efter opdateringer:</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ allerede på plads</translation>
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
        <translation>Intet eksempel tilgængeligt</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>Allerede på plads, flyttes ikke</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>Flyttes  (orange = nu,  rød = mål)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>I sikkerhedskopien, ikke på skrivebordet</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>Vælg sikkerhedskopi at sammenligne med</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>Vælg den anden sikkerhedskopifil:</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Sammenlign</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
</TS>
