<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== JÄMFÖRELSERESULTAT ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>Ikon tillagd: %n</numerusform>
            <numerusform>Ikoner tillagda: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>Ikon borttagen: %n</numerusform>
            <numerusform>Ikoner borttagna: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>Ikon flyttad: %n</numerusform>
            <numerusform>Ikoner flyttade: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>Ikon oförändrad: %n</numerusform>
            <numerusform>Ikoner oförändrade: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- TILLAGDA IKONER ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- BORTTAGNA IKONER ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- FLYTTADE IKONER ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ Inga skillnader - säkerhetskopiorna är identiska!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>filen är större än gränsen på %1 MiB</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>ingen av säkerhetskopiorna finns längre</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: inte en giltig säkerhetskopia (ordlistan &apos;icons&apos; saknas)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: inte ett filnamn för en säkerhetskopia (upplösning_ÅÅÅÅMMDD_TTMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>Ogiltig ZIP-fil %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>Inga .json-filer hittades i: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>säkerhetskopian är inte ett JSON-objekt</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>Välj en säkerhetskopia för att visa detaljer.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>Välj, återställ eller ta bort säkerhetskopia</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>Välj en säkerhetskopia att återställa eller högerklicka för alternativ.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>Sök efter etikett, upplösning eller datum...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Förhandsgranskning av layout (sparade positioner jämfört med nuvarande):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>Återställ vald layout</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 Jämför två valda...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Exportera säkerhetskopior...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>Exportera valda eller alla säkerhetskopior till en mapp eller ett ZIP-arkiv</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Importera säkerhetskopior...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>Importera säkerhetskopior (.json) eller ett ZIP-arkiv från en annan installation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>Etikett / beskrivning</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikoner</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Tidsstämpel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>Dubbelklicka för att redigera etiketten/beskrivningen</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Inga säkerhetskopior hittades.</translation>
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
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 Återställ vald</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 Jämför med senaste</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Ta bort vald</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>Det gick inte att läsa in säkerhetskopian:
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
        <translation>Återställ ikonpositioner från den valda säkerhetskopian:

Fil: %1
Upplösning: %2
Ikoner: %3
Etikett: %4
Tidsstämpel: %5

Vill du verkligen fortsätta?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Ej tillgängligt</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Bekräfta återställning</translation>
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
        <translation>Bekräfta borttagning</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>Vill du verkligen ta bort den här säkerhetskopian?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>Det gick inte att ta bort säkerhetskopian.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>Säkerhetskopian har tagits bort.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>Det gick inte att spara etiketten: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Inget valt</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>Välj en säkerhetskopia att jämföra.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>Ingen senaste säkerhetskopia hittades</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>Samma säkerhetskopia</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>Du har valt den senaste säkerhetskopian. Det finns inget att jämföra.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>Välj en säkerhetskopia först.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>För få säkerhetskopior</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>Det finns bara en säkerhetskopia. Det finns inget att jämföra med.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>Det gick inte att jämföra säkerhetskopiorna</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>senaste</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Inga säkerhetskopior</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>Det finns inga säkerhetskopior att exportera.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>Alla säkerhetskopior (%1 filer)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>Endast vald säkerhetskopia (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>Exportera säkerhetskopior</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>Vad vill du exportera?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>ZIP-arkiv (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>Mapp (kopiera .json-filer)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>Exportformat</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>Välj exportformat:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>Spara ZIP-arkiv</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>ZIP-arkiv (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Exporten misslyckades</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>Det gick inte att skapa ZIP-arkivet:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Exporten lyckades</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>Exporterade säkerhetskopior (%1) till:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Välj målmapp</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>Delvis exporterat</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>Exporterade %1 fil(er). Fel:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>Importera säkerhetskopior</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>Säkerhetskopior (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>Importen är klar.

✓ Importerade: %1
⏭ Överhoppade (finns redan): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importen lyckades</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>Fel:
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Importresultat</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>Jämförelseresultat</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>Jämför säkerhetskopior:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ Stäng</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>%n ikon kommer att flyttas</numerusform>
            <numerusform>%n ikoner kommer att flyttas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n ikon är redan på plats</numerusform>
            <numerusform>%n ikoner är redan på plats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n ikon finns inte på skrivbordet</numerusform>
            <numerusform>%n ikoner finns inte på skrivbordet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>Filen eller mappen finns inte</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>inte en vanlig fil</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>filen är större än gränsen på %1 MiB</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>texten är UTF-16 eller UTF-32; en säkerhetskopia måste vara UTF-8</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>Skapa en säkerhetskopia</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>Återställ en viss säkerhetskopia eller den senaste</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>Kör utan att visa det grafiska gränssnittet</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[TYST]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>Startar tyst säkerhetskopiering...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>Tyst CLI-säkerhetskopia</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>Fel: Inga säkerhetskopior hittades för återställning av den senaste.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>Startar tyst återställning från: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>Inställningar och logg: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>Säkerhetskopior: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>Starta med fönstret dolt i systemfältet</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>Med --backup: säkerhetskopians beskrivning</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>Återställ den senaste säkerhetskopian med beskrivningen TAG</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>Vid återställning: visa vad som skulle göras och ändra ingenting</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>Lista säkerhetskopiorna, nyaste först: fil, beskrivning, upplösning, ikoner</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>Med --list: skriv ut en enda JSON-array</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>Fel: Ingen säkerhetskopia har beskrivningen &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>Testkörning av återställning från: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>Adaptiv skalning: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>flytta %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>på plats %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>saknas  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n att flytta, </numerusform>
            <numerusform>%n att flytta, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n redan på plats, </numerusform>
            <numerusform>%n redan på plats, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n saknas; inget ändrades.</numerusform>
            <numerusform>%n saknas; inget ändrades.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>Det gick inte att hitta skrivbordsvyns fönster.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ Skrivbordsikonerna har dolts.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Skrivbordsikoner dolda</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>Fel när skrivbordsikonerna skulle döljas: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ Skrivbordsikonerna visas nu.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>Skrivbordsikoner visas</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>Fel när skrivbordsikonerna skulle visas: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>Det gick inte att hitta skrivbordsfönstret.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>Fel när skrivbordsikonernas synlighet skulle växlas: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>Skrivbordsikonerna visas redan.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>Skrivbordsikonerna är redan dolda.</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>okända bildskärmar</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ Fel vid hantering av bildskärmsändringen: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ Bildskärmarna har ändrats: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ Bildskärmsändringen åtgärdades inte: en annan åtgärd pågår fortfarande.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ Ingen säkerhetskopia har sparats på dessa bildskärmar (%1).</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ Layouten &apos;%1&apos; för dessa bildskärmar återställdes inte: skrivbordsikonerna är dolda.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>Bildskärmarna har ändrats</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ Layouten &apos;%1&apos; matchar dessa bildskärmar.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>Det finns en layout sparad på dessa bildskärmar: %1
Klicka här för att förhandsgranska och återställa den.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>Återställer layouten som sparades på dessa bildskärmar: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>Före bildskärmsändring</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ Layouten för de tidigare bildskärmarna sparades som &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n bildskärm: %1</numerusform>
            <numerusform>%n bildskärmar: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Inga säkerhetskopior att ta bort hittades.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ %n säkerhetskopia har tagits bort.</numerusform>
            <numerusform>✓ %n säkerhetskopior har tagits bort.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ Det gick inte att ta bort %n säkerhetskopia.</numerusform>
            <numerusform>✗ Det gick inte att ta bort %n säkerhetskopior.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>Automatisk rensning hoppades över: max_count är inaktiverat (0).</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>Rensning hoppades över: nuvarande antal (%n) ligger inom gränsen (%1).</numerusform>
            <numerusform>Rensning hoppades över: nuvarande antal (%n) ligger inom gränsen (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>Rensning behövs: nuvarande antal (%1) överskrider gränsen (%2). Tar bort den äldsta filen (%n).</numerusform>
            <numerusform>Rensning behövs: nuvarande antal (%1) överskrider gränsen (%2). Tar bort de %n äldsta filerna.</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  Tog bort äldsta säkerhetskopian: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  Det gick inte att ta bort: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>Rensningen är klar. Totalt borttaget: %n fil.</numerusform>
            <numerusform>Rensningen är klar. Totalt borttaget: %n filer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>Det gick inte att hitta skrivbordets ListView-kontroll. Kontrollera att skrivbordsikonerna visas.</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ Fel vid sparande: det finns redan en säkerhetskopia med namnet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>Bildskärmsupplösning: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>Hittade %n ikon. Startar genomsökning...</numerusform>
            <numerusform>Hittade %n ikoner. Startar genomsökning...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ Fel vid sparande (I/O): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ Sparade %n ikon i säkerhetskopian &apos;%1&apos;</numerusform>
            <numerusform>✓ Sparade %n ikoner i säkerhetskopian &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (Beskrivning: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ Fel vid sparande: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ Fel: Säkerhetskopian hittades inte.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>Försöker återställa från säkerhetskopia: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>Sparad upplösning (från filnamnet): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ Fel vid läsning av säkerhetskopia (I/O): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ Fel: Ogiltigt format på säkerhetskopian: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ Fel: Ogiltig struktur i säkerhetskopian (ordlistan &apos;icons&apos; saknas).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>Återställer layout (sparad: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  Beskrivning: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ Varning: Upplösningen stämmer inte!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ Adaptiv skalning aktiverad: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ Fel vid återställning: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ Återställde %n ikon</numerusform>
            <numerusform>✓ Återställde %n ikoner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ Hoppade över %n ikon (hittades inte på skrivbordet)</numerusform>
            <numerusform>⚠ Hoppade över %n ikoner (hittades inte på skrivbordet)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>Omritning inaktiverad för blandning...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>Hittade %n ikon. Startar slumpmässig placering...</numerusform>
            <numerusform>Hittade %n ikoner. Startar slumpmässig placering...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ Fel vid blandning av ikoner: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ Blandade positionen för %n ikon.</numerusform>
            <numerusform>✓ Blandade positionerna för %n ikoner.</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ Skrivbordet hittades igen efter att skalet startats om.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ Fel vid läsning av skrivbordet: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ Fel vid flyttning av ikoner: %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>Ingen förhandsgranskning tillgänglig</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ KRITISKT FEL: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>Tvingar uppdatering av skrivbordet...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>Signal för uppdatering av skrivbordet har skickats.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>Varning: Det gick inte att skicka signaler för uppdatering av skrivbordet: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>Skapar obligatorisk snabb säkerhetskopia före blandning...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [Säkerhetskopia före blandning] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>Säkerhetskopia före blandning</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ Säkerhetskopian före blandning misslyckades. Blandningen avbryts.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>Säkerhetskopian före blandning är klar. Startar blandning...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 Layoutlåset flyttade tillbaka %n ikon: %1</numerusform>
            <numerusform>🔒 Layoutlåset flyttade tillbaka %n ikoner: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>Placerade %n ny ikon i den första lediga cellen: %1</numerusform>
            <numerusform>Placerade %n nya ikoner i den första lediga cellen: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>Det gick inte att starta programmet:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Kritiskt fel</translation>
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
        <translation>Programmet startades minimerat i systemfältet.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuter</numerusform>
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
        <translation>Dölj automatiskt är aktiverat: ikonerna döljs efter %1.</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>Dölj automatiskt är inaktiverat.</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>Intervallet för Dölj automatiskt är inställt på %1.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Anpassat...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>Anpassat (%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>Anpassat intervall för Dölj automatiskt</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>Dölj skrivbordsikoner efter:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuter</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>Skrivbordsikonerna är dolda</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>Dölj automatiskt om %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ Dölj automatiskt om %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ Dölj automatiskt är aktivt (%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Dölj automatiskt</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>Skrivbordsikonerna döljs om %1.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>Dölj automatiskt: skapar säkerhetskopia innan ikonerna döljs...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>Säkerhetskopia för Dölj automatiskt</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>Dölj automatiskt: döljer skrivbordsikonerna nu.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>Snabbspara nuvarande layout</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>Visa/dölj skrivbordsikoner</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>Öppna menyn Inställningar</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>Öppna onlinehandboken</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Avsluta programmet</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Kortkommandon</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kortkommando</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>Tips: Håll muspekaren över knapparna för att se fler kortkommandon i knappbeskrivningarna.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Ett enkelt men kraftfullt verktyg för att spara och återställa positionerna för skrivbordsikonerna i Windows.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Utveckling:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Stöd på Ko-fi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Snabbspara</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>Snabbspara (systemfältet)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>Återställ senaste</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>Visa skrivbordsikoner</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Dölj skrivbordsikoner</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ Timer för Dölj automatiskt</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Visa fönster</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>Blanda skrivbordsikoner (slumpmässigt)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>Placerar alla skrivbordsikoner slumpmässigt efter att en obligatorisk säkerhetskopia har skapats.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ Skrivbordsikonernas synlighet</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>Växla synlighet för alla skrivbordsikoner (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>Visa ikoner</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>Dölj ikoner</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>Ta bort alla säkerhetskopior...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Exportera säkerhetskopior...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>Exportera säkerhetskopior till en mapp eller ett ZIP-arkiv</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Importera säkerhetskopior...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>Importera säkerhetskopior (.json) eller ett ZIP-arkiv</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;vsluta</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>Spara automatiskt vid avslut</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>Återställ automatiskt vid start</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>Sök efter uppdateringar vid start</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>Aktivera adaptiv skalning vid återställning</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>Starta minimerat i systemfältet</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>Minimera till systemfältet vid stängning (knappen &apos;X&apos;)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ Gräns för automatisk rensning av säkerhetskopior</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>Inaktiverat (behåll alla)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>Behåll de senaste 5</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>Behåll de senaste 10</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>Behåll de senaste 25</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>Behåll de senaste 50</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ Dölj skrivbordsikoner automatiskt</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>Aktivera timer för Dölj automatiskt</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>Dölj efter...</translation>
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
        <translation>2 minuter</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuter</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuter</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minuter</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuter</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>Säkerhetskopiera före Dölj automatiskt</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>Meddela innan ikonerna döljs (1 min / 10 s)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 Tema</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>Använd systeminställning</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mörkt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>Onlinehandbok</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Statistiköversikt</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Sök efter uppdateringar...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Stöd på Ko-fi...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>Öppna menyn Inställningar</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>Inaktivera Dölj automatiskt</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>Etikett att spara:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>Valfritt: Ange en beskrivande etikett/beskrivning...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>Välj en profil för att fylla i etikettfältet automatiskt</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 SPARA SNABB SÄKERHETSKOPIA</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>Spara skrivbordsikonernas nuvarande positioner i en ny fil med etiketten ovan.

Kortkommando: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ ÅTERSTÄLL SENASTE</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>Återställ ikonpositioner från den SENASTE säkerhetskopian som hittades.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>Öppnar ett fönster där du kan välja en viss säkerhetskopia att återställa eller ta bort.

Kortkommando: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ VISA/DÖLJ IKONER</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>Visa eller dölj alla skrivbordsikoner.

Kortkommando: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Aktivitetslogg:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>Nuvarande upplösning: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Rensa logg</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>Snabb säkerhetskopia (kortkommando)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbete</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>Utveckling / programmering</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Möte</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hemma</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Kontor</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Bärbar dator</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>Dockad / extern bildskärm</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>Rent skrivbord</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>Före uppdatering</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>Före omstart</translation>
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
        <translation>Uppdaterar skrivbordsikonernas synlighet...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>Skrivbordsikonernas synlighet har uppdaterats.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ Det gick inte att visa/dölja skrivbordsikonerna.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>Försöker visa skrivbordsikonerna...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>Skrivbordsikonerna visas nu.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ Det gick inte att visa skrivbordsikonerna.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>Försöker dölja skrivbordsikonerna...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>Skrivbordsikonerna är nu dolda.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ Det gick inte att dölja skrivbordsikonerna.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>Listan över säkerhetskopior har uppdaterats (objekt borttaget).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>Listan över säkerhetskopior har uppdaterats.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>Listan över säkerhetskopior har uppdaterats (importerat).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>Öppnar onlinehandboken i webbläsaren...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ Det gick inte att öppna handbokens URL</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>Det gick inte att öppna onlinehandboken.

Gå till den manuellt:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>En ny version finns tillgänglig! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 En ny version finns tillgänglig: %1 (nuvarande: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>Gränsen för automatisk rensning är inställd på: %n säkerhetskopia (0 = inaktiverat).</numerusform>
            <numerusform>Gränsen för automatisk rensning är inställd på: %n säkerhetskopior (0 = inaktiverat).</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>Temat har ändrats till: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>Programmet har minimerats till systemfältet. Klicka eller dubbelklicka för att visa det igen.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>Automatiskt sparande hoppades över: en snabbsparning gjordes för mindre än %1 sekunder sedan.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>Spara automatiskt vid avslut är aktiverat. Skapar tyst säkerhetskopia...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>Sparar ikonlayouten automatiskt…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vänta</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>Logg för automatiskt sparande</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>Snabb säkerhetskopia</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>Startar ny säkerhetskopia med tidsstämpel...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (Etikett: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Sparar...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>Inga säkerhetskopior att återställa hittades!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ Återställningen misslyckades: Inga säkerhetskopior hittades.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ Återställning av &apos;%1&apos; startades inte: en annan åtgärd pågår fortfarande.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>Startar återställning från säkerhetskopian &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Återställer...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>Bekräfta blandning</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>Vill du verkligen placera ALLA skrivbordsikoner slumpmässigt?

**En obligatorisk säkerhetskopia skapas först**.

Vill du fortsätta?</translation>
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
        <translation>Startar blandning av skrivbordsikoner (slumpmässig placering)...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>Blandar ikoner...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>Åtgärden har slutförts</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>Åtgärden har slutförts! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1 lyckades!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Åtgärden misslyckades</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>Åtgärden misslyckades (%1). Mer information finns i loggen.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ Varning: Metadata för bildskärmar saknas eller är ofullständiga.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ Varning: Sparad (%n bildskärm) jämfört med nuvarande (%1 bildskärm(ar)).</numerusform>
            <numerusform>⚠ Varning: Sparad (%n bildskärmar) jämfört med nuvarande (%1 bildskärm(ar)).</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>Varning: bildskärmarna stämmer inte</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Layouten sparades med %1 bildskärm(ar), men just nu är %2 bildskärm(ar) anslutna.

Ikonpositionerna har återställts, men de kan vara felaktiga.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ Varning: Skärmupplösningarna stämmer inte med den sparade layouten.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>Varning: upplösningen stämmer inte</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Skärmupplösningen för en eller flera bildskärmar stämmer inte med den sparade layouten.

Ikonpositionerna har återställts, men de kan vara felaktiga.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Inga säkerhetskopior att ta bort hittades.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>Inga säkerhetskopior hittades</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>Det finns inga säkerhetskopior att ta bort.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>VARNING: Ta bort alla säkerhetskopior</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>Är du helt säker på att du vill ta bort alla säkerhetskopior av skrivbordsikonerna permanent?

Det går inte att ångra den här åtgärden!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>Startar borttagning av alla säkerhetskopior...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>Alla säkerhetskopior har tagits bort.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>Vissa filer kunde inte tas bort. Mer information finns i aktivitetsloggen.</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>Ej tillgängligt (gammalt format)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Ej tillgängligt</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>Bekräfta återställning — direkt förhandsgranskning</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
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
        <translation>Tidsstämpel</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>flyttas</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>redan på plats</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>inte på skrivbordet</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Förhandsgranskning av layout (sparade positioner jämfört med nuvarande):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ Återställ</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 Återställ layout vid bildskärmsändring</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>Starta automatiskt vid inloggning</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Tavrino startar i systemfältet vid inloggning (%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Tavrino startar inte längre vid inloggning.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ Det gick inte att ändra autostartposten %1: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>Autostartfel</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>%n säkerhetskopia kommer att tas bort.</numerusform>
            <numerusform>%n säkerhetskopior kommer att tas bort.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>Ett enkelt men kraftfullt verktyg för att spara och återställa positionerna för skrivbordsikonerna, här på %1.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 Layouten är låst: ikoner som flyttas av något annat flyttas tillbaka.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>Layouten är upplåst: ikoner stannar där de flyttas.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 Lås layout</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>Placera nya ikoner</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>Där skrivbordet placerar dem</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>Ledig cell uppe till vänster</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>Ledig cell nere till höger</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>En del av programmet saknas: %1</translation>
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
        <translation>UTVECKLING</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Läser in…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Statistiköversikt</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>Totalt antal säkerhetskopior</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>Återställningar</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Sparningar</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>Diskanvändning</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>Genomsn. ikoner</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>Säkerhetskopior per månad</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>Vanligaste upplösningar</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>Mest flyttade ikoner</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>flyttad %1×</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>För lite data (minst 2 säkerhetskopior krävs)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivitet</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>Första säkerhetskopian</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Senaste säkerhetskopian</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>Blandningar</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>Mest använda etikett</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>Versionsfilen är större än %1 KiB.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Kontrollen avbröts.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>Servern svarade med status %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>Inget svar från servern inom %n sekund.</numerusform>
            <numerusform>Inget svar från servern inom %n sekunder.</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>Versionsfilen är inte UTF-8-text.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Installerad version:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Senaste version:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Kontrollerar...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Hämta uppdatering</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Kontrollera igen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>Det gick inte att tolka versionsnumren.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>En ny version finns tillgänglig!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Du använder den senaste versionen.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>Du använder en förhandsversion.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>Det gick inte att söka efter uppdateringar:</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ redan på plats</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ flyttas</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ inte på skrivbordet</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>Ingen förhandsgranskning tillgänglig</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>Redan på plats, flyttas inte</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>Flyttas  (orange = nu,  röd = mål)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>I säkerhetskopian, inte på skrivbordet</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>Välj säkerhetskopia att jämföra med</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>Välj den andra säkerhetskopian:</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
</TS>
