<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== VÝSLEDKY POROVNÁNÍ ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>Přidána %n ikona</numerusform>
            <numerusform>Přidány %n ikony</numerusform>
            <numerusform>Přidáno %n ikon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>Odebrána %n ikona</numerusform>
            <numerusform>Odebrány %n ikony</numerusform>
            <numerusform>Odebráno %n ikon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>Přesunuta %n ikona</numerusform>
            <numerusform>Přesunuty %n ikony</numerusform>
            <numerusform>Přesunuto %n ikon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>Beze změny: %n ikona</numerusform>
            <numerusform>Beze změny: %n ikony</numerusform>
            <numerusform>Beze změny: %n ikon</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- PŘIDANÉ IKONY ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- ODEBRANÉ IKONY ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- PŘESUNUTÉ IKONY ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ Žádné rozdíly – zálohy jsou shodné!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>soubor překračuje limit %1 MiB</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>žádná ze záloh již neexistuje</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: neplatný soubor zálohy (chybí slovník &apos;icons&apos;)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: název souboru neodpovídá záloze (resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>Neplatný soubor ZIP %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>Nenalezeny žádné soubory .json v: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>záloha není objekt JSON</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>Vyberte zálohu pro zobrazení podrobností.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>Výběr, obnovení nebo odstranění zálohy</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>Vyberte zálohu k obnovení nebo klikněte pravým tlačítkem pro další možnosti.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>Hledat podle štítku, rozlišení nebo data...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Náhled rozložení (uložené pozice vs. aktuální):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>Obnovit vybrané rozložení</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 Porovnat dvě vybrané...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Exportovat zálohy...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>Exportovat vybrané nebo všechny zálohy do složky nebo archivu ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Importovat zálohy...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>Importovat soubory záloh (.json) nebo archiv ZIP z jiné instalace</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>Štítek / popis</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikony</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>Poklikáním upravíte štítek/popis</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Nebyly nalezeny žádné zálohy.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 Obnovit vybranou</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 Porovnat s nejnovější</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Odstranit vybranou</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>Soubor zálohy nelze načíst:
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
        <translation>Obnovit pozice ikon z vybraného souboru zálohy:

Soubor: %1
Rozlišení: %2
Ikony: %3
Štítek: %4
Datum a čas: %5

Opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Není k dispozici</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Potvrdit obnovení</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Potvrdit odstranění</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>Opravdu chcete odstranit tuto zálohu?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>Soubor zálohy se nepodařilo odstranit.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>Záloha byla úspěšně odstraněna.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>Štítek se nepodařilo uložit: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Nic není vybráno</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>Vyberte zálohu k porovnání.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>Nebyla nalezena žádná nejnovější záloha</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>Stejná záloha</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>Vybrali jste nejnovější zálohu. Není s čím porovnávat.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>Nejprve vyberte zálohu.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>Nedostatek záloh</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>Existuje pouze jedna záloha. Není s čím porovnávat.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>Zálohy se nepodařilo porovnat</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>nejnovější</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Žádné zálohy</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>Nejsou k dispozici žádné soubory záloh k exportu.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>Všechny zálohy (počet souborů: %1)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>Pouze vybraná záloha (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>Exportovat zálohy</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>Co chcete exportovat?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>Archiv ZIP (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>Složka (kopírovat soubory .json)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>Formát exportu</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>Zvolte formát exportu:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>Uložit archiv ZIP</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>Archivy ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export se nezdařil</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>Archiv ZIP nelze vytvořit:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Export byl úspěšný</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>Zálohy (%1) byly exportovány do:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Vyberte cílovou složku</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>Částečný export</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>Počet exportovaných souborů: %1. Chyby:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>Importovat zálohy</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>Soubory záloh (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>Import dokončen.

✓ Importováno: %1
⏭ Přeskočeno (již existují): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Import byl úspěšný</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>Chyby:
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Výsledky importu</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>Výsledky porovnání</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>Porovnávání záloh:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ Zavřít</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>%n ikona bude přesunuta</numerusform>
            <numerusform>%n ikony budou přesunuty</numerusform>
            <numerusform>%n ikon bude přesunuto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n ikona je již na místě</numerusform>
            <numerusform>%n ikony jsou již na místě</numerusform>
            <numerusform>%n ikon je již na místě</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n ikona chybí na ploše</numerusform>
            <numerusform>%n ikony chybí na ploše</numerusform>
            <numerusform>%n ikon chybí na ploše</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>Soubor nebo adresář neexistuje</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nejde o běžný soubor</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>soubor překračuje limit %1 MiB</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>text je v kódování UTF-16 nebo UTF-32; záloha musí být v UTF-8</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>Vytvořit zálohu</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>Obnovit konkrétní nebo nejnovější zálohu</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>Spustit bez zobrazení grafického rozhraní</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[TICHÝ REŽIM]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>Spouštění tichého zálohování...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>Tichá záloha z příkazového řádku</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>Chyba: nebyly nalezeny žádné soubory záloh pro obnovení nejnovější zálohy.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>Spouštění tichého obnovení z: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>Nastavení a protokol: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>Zálohy: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>Spustit s oknem skrytým v oznamovací oblasti</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>S --backup: popis zálohy</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>Obnovit nejnovější zálohu s popisem TAG</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>Při obnovení: vypsat, co by se provedlo, a nic neměnit</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>Vypsat zálohy od nejnovější: soubor, popis, rozlišení, ikony</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>S --list: vypsat jedno pole JSON</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>Chyba: žádná záloha nemá popis &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>Zkušební běh obnovení z: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>Adaptivní škálování: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>přesunout %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>na místě %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>chybí  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n ikona k přesunutí, </numerusform>
            <numerusform>%n ikony k přesunutí, </numerusform>
            <numerusform>%n ikon k přesunutí, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n ikona již na místě, </numerusform>
            <numerusform>%n ikony již na místě, </numerusform>
            <numerusform>%n ikon již na místě, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n ikona chybí; nic nebylo změněno.</numerusform>
            <numerusform>%n ikony chybí; nic nebylo změněno.</numerusform>
            <numerusform>%n ikon chybí; nic nebylo změněno.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>Nelze najít okno zobrazení plochy.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ Ikony plochy byly úspěšně skryty.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Ikony plochy skryty</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>Chyba při skrývání ikon plochy: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ Ikony plochy byly úspěšně zobrazeny.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>Ikony plochy zobrazeny</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>Chyba při zobrazování ikon plochy: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>Nelze najít okno plochy.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>Chyba při přepínání viditelnosti ikon plochy: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>Ikony plochy jsou již zobrazeny.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>Ikony plochy jsou již skryty.</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>neznámé monitory</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ Chyba při zpracování změny monitorů: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ Monitory se změnily: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ Změna monitorů nebyla zpracována: probíhá jiná operace.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ Na těchto monitorech nebyla uložena žádná záloha (%1).</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ Rozložení &apos;%1&apos; pro tyto monitory nebylo obnoveno: ikony plochy jsou skryty.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>Monitory se změnily</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ Rozložení &apos;%1&apos; odpovídá těmto monitorům.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>Existuje rozložení uložené na těchto monitorech: %1
Kliknutím sem zobrazíte jeho náhled a obnovíte ho.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>Obnovování rozložení uloženého na těchto monitorech: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>Před změnou monitorů</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ Rozložení předchozích monitorů bylo uloženo jako &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n monitor: %1</numerusform>
            <numerusform>%n monitory: %1</numerusform>
            <numerusform>%n monitorů: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Nebyly nalezeny žádné soubory záloh k odstranění.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ Úspěšně odstraněn %n soubor zálohy.</numerusform>
            <numerusform>✓ Úspěšně odstraněny %n soubory záloh.</numerusform>
            <numerusform>✓ Úspěšně odstraněno %n souborů záloh.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ Nepodařilo se odstranit %n soubor zálohy.</numerusform>
            <numerusform>✗ Nepodařilo se odstranit %n soubory záloh.</numerusform>
            <numerusform>✗ Nepodařilo se odstranit %n souborů záloh.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>Automatické čištění přeskočeno: max_count je vypnuto (0).</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>Čištění přeskočeno: aktuální počet (%n) je v rámci limitu (%1).</numerusform>
            <numerusform>Čištění přeskočeno: aktuální počet (%n) je v rámci limitu (%1).</numerusform>
            <numerusform>Čištění přeskočeno: aktuální počet (%n) je v rámci limitu (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>Je potřeba čištění: aktuální počet (%1) překračuje limit (%2). Odstraňuje se %n nejstarší soubor.</numerusform>
            <numerusform>Je potřeba čištění: aktuální počet (%1) překračuje limit (%2). Odstraňují se %n nejstarší soubory.</numerusform>
            <numerusform>Je potřeba čištění: aktuální počet (%1) překračuje limit (%2). Odstraňuje se %n nejstarších souborů.</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  Odstraněna nejstarší záloha: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  Nepodařilo se odstranit: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>Čištění dokončeno. Celkem odstraněn %n soubor.</numerusform>
            <numerusform>Čištění dokončeno. Celkem odstraněny %n soubory.</numerusform>
            <numerusform>Čištění dokončeno. Celkem odstraněno %n souborů.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>Nelze najít ovládací prvek ListView plochy. Ujistěte se, že jsou ikony plochy zobrazeny.</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ Chyba při ukládání: záloha s názvem &apos;%1&apos; již existuje.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>Rozlišení monitoru: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>Nalezena %n ikona. Spouští se prohledávání...</numerusform>
            <numerusform>Nalezeny %n ikony. Spouští se prohledávání...</numerusform>
            <numerusform>Nalezeno %n ikon. Spouští se prohledávání...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ Chyba při ukládání (V/V): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ %n ikona uložena do souboru zálohy &apos;%1&apos;</numerusform>
            <numerusform>✓ %n ikony uloženy do souboru zálohy &apos;%1&apos;</numerusform>
            <numerusform>✓ %n ikon uloženo do souboru zálohy &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (Popis: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ Chyba při ukládání: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ Chyba: soubor zálohy nebyl nalezen.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>Pokus o obnovení ze zálohy: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>Uložené rozlišení (z názvu souboru): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ Chyba při čtení souboru zálohy (V/V): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ Chyba: neplatný formát souboru zálohy: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ Chyba: neplatná struktura zálohy (chybí slovník &apos;icons&apos;).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>Obnovování rozložení (uloženo: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  Popis: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ Upozornění: rozlišení se neshoduje!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ Adaptivní škálování zapnuto: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ Chyba při obnovování: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ Obnovena %n ikona</numerusform>
            <numerusform>✓ Obnoveny %n ikony</numerusform>
            <numerusform>✓ Obnoveno %n ikon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ Přeskočena %n ikona (nenalezena na ploše)</numerusform>
            <numerusform>⚠ Přeskočeny %n ikony (nenalezeny na ploše)</numerusform>
            <numerusform>⚠ Přeskočeno %n ikon (nenalezeny na ploše)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>Překreslování vypnuto kvůli zamíchání...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>Nalezena %n ikona. Spouští se náhodné rozmístění...</numerusform>
            <numerusform>Nalezeny %n ikony. Spouští se náhodné rozmístění...</numerusform>
            <numerusform>Nalezeno %n ikon. Spouští se náhodné rozmístění...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ Chyba při zamíchání ikon: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ Zamíchány pozice %n ikony.</numerusform>
            <numerusform>✓ Zamíchány pozice %n ikon.</numerusform>
            <numerusform>✓ Zamíchány pozice %n ikon.</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ Plocha byla po restartu prostředí Windows znovu nalezena.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ Chyba při čtení plochy: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ Chyba při přesouvání ikon: %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>Náhled není k dispozici</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ KRITICKÁ CHYBA: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>Vynucení obnovení plochy...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>Signál k obnovení plochy byl úspěšně odeslán.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>Upozornění: nepodařilo se odeslat signály k obnovení plochy: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>Vytváření povinné rychlé zálohy před zamícháním...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [Záloha před zamícháním] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>Záloha před zamícháním</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ Zálohu před zamícháním se nepodařilo vytvořit. Zamíchání bylo přerušeno.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>Záloha před zamícháním byla úspěšně vytvořena. Spouští se zamíchání...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 Zámek rozložení vrátil na místo %n ikonu: %1</numerusform>
            <numerusform>🔒 Zámek rozložení vrátil na místo %n ikony: %1</numerusform>
            <numerusform>🔒 Zámek rozložení vrátil na místo %n ikon: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>%n nová ikona umístěna na první volné místo: %1</numerusform>
            <numerusform>%n nové ikony umístěny na první volné místo: %1</numerusform>
            <numerusform>%n nových ikon umístěno na první volné místo: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>Aplikaci se nepodařilo spustit:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Kritická chyba</translation>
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
        <translation>Aplikace byla spuštěna minimalizovaná do oznamovací oblasti.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-Hide enabled: icons will be hidden after %1.</source>
        <translation>Automatické skrývání zapnuto: prodleva před skrytím ikon – %1.</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>Automatické skrývání vypnuto.</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>Interval automatického skrývání: %1.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Vlastní...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>Vlastní (%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>Vlastní interval automatického skrývání</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>Skrýt ikony plochy po uplynutí:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuty</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekundy</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>Ikony plochy jsou skryty</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>Do automatického skrytí: %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ Do automatického skrytí: %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ Automatické skrývání aktivní (%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Automatické skrývání</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>Zbývající čas do skrytí ikon plochy: %1.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>Automatické skrývání: vytváření zálohy před skrytím ikon...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>Záloha před automatickým skrytím</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>Automatické skrývání: skrývání ikon plochy.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>Rychle uložit aktuální rozložení</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>Zobrazit/skrýt ikony plochy</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>Otevřít nabídku Nastavení</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>Otevřít online uživatelskou příručku</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Ukončit aplikaci</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Zkratka</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>Tip: Najeďte myší na tlačítka a v popiscích uvidíte další klávesové zkratky.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Jednoduchý, ale výkonný nástroj pro ukládání a obnovování pozic ikon na ploše Windows.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verze:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Vývoj:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Podpořit na Ko-fi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Rychlé uložení</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>Rychlé uložení (oznamovací oblast)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>Obnovit nejnovější</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>Zobrazit ikony plochy</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Skrýt ikony plochy</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ Časovač automatického skrývání</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Zobrazit okno</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>Zamíchat ikony plochy (náhodně)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>Po vytvoření povinné zálohy náhodně rozmístí všechny ikony plochy.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ Viditelnost ikon plochy</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>Přepnout viditelnost všech ikon plochy (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>Zobrazit ikony</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>Skrýt ikony</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>Odstranit všechny zálohy...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Exportovat zálohy...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>Exportovat zálohy do složky nebo archivu ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Importovat zálohy...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>Importovat soubory záloh (.json) nebo archiv ZIP</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Nastavení</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>Automaticky uložit při ukončení</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>Automaticky obnovit při spuštění</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>Kontrolovat aktualizace při spuštění</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>Adaptivní škálování při obnovení</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>Spouštět minimalizovaně do oznamovací oblasti</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>Minimalizovat do oznamovací oblasti při zavření (tlačítko „X“)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ Limit automatického čištění záloh</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>Vypnuto (ponechat vše)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>Ponechat posledních 5</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>Ponechat posledních 10</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>Ponechat posledních 25</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>Ponechat posledních 50</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ Automatické skrývání ikon plochy</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>Zapnout časovač automatického skrývání</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>Skrýt po...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 sekund</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuta</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minuty</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minut</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minut</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minut</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minut</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>Záloha před automatickým skrytím</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>Upozornit před skrytím (1 min / 10 s)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 Motiv</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>Podle nastavení systému</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>Online uživatelská příručka</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Panel statistik</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Zkontrolovat aktualizace...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O aplikaci</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Podpořit na Ko-fi...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>Otevřít nabídku Nastavení</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>Vypnout automatické skrývání</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>Štítek:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>Volitelné: zadejte výstižný štítek/popis...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>Vyberte profil pro automatické vyplnění štítku</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 ULOŽIT RYCHLOU ZÁLOHU</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>Uloží aktuální pozice ikon plochy do nového souboru se štítkem zadaným výše.

Zkratka: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ OBNOVIT NEJNOVĚJŠÍ</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>Obnoví pozice ikon z NEJNOVĚJŠÍHO nalezeného souboru zálohy.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>Otevře okno pro výběr konkrétního souboru zálohy k obnovení nebo odstranění.

Zkratka: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ ZOBRAZIT/SKRÝT IKONY</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>Zobrazí nebo skryje všechny ikony plochy.

Zkratka: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Protokol činnosti:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>Aktuální rozlišení: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Vymazat protokol</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>Rychlá záloha (zkratka)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Práce</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Hry</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Prezentace</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>Vývoj / programování</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Schůzka</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Kancelář</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Notebook</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>Dokovací stanice / externí monitor</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>Čistá plocha</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>Před aktualizací</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>Před restartem</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>— Profiles —</source>
        <translation>— Profily —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>Aktualizace viditelnosti ikon plochy...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>Viditelnost ikon plochy byla aktualizována.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ Ikony plochy se nepodařilo zobrazit/skrýt.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>Pokus o zobrazení ikon plochy...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>Ikony plochy jsou nyní zobrazeny.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ Ikony plochy se nepodařilo zobrazit.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>Pokus o skrytí ikon plochy...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>Ikony plochy jsou nyní skryty.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ Ikony plochy se nepodařilo skrýt.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>Seznam záloh aktualizován (položka odstraněna).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>Seznam záloh aktualizován.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>Seznam záloh aktualizován (importováno).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>Otevírání online uživatelské příručky v prohlížeči...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ Adresu příručky se nepodařilo otevřít</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>Online příručku nelze otevřít.

Navštivte prosím ručně:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>Je k dispozici nová verze! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 Je k dispozici nová verze: %1 (aktuální: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>Limit automatického čištění nastaven na: %n záloha (0 = vypnuto).</numerusform>
            <numerusform>Limit automatického čištění nastaven na: %n zálohy (0 = vypnuto).</numerusform>
            <numerusform>Limit automatického čištění nastaven na: %n záloh (0 = vypnuto).</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systémový</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>Motiv změněn na: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>Aplikace je minimalizována do oznamovací oblasti. Okno obnovíte kliknutím nebo poklikáním.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>Automatické uložení přeskočeno: rychlé uložení proběhlo před méně než %1 s.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>Automatické uložení při ukončení je zapnuto. Probíhá tiché zálohování...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>Automatické uložení rozložení ikon…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Čekejte prosím</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>Protokol automatického uložení</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>Rychlá záloha</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>Spouštění nové zálohy s časovým razítkem...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (Štítek: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Ukládání...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>Nebyly nalezeny žádné soubory záloh k obnovení!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ Obnovení se nezdařilo: nebyly nalezeny žádné soubory záloh.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ Obnovení &apos;%1&apos; nebylo spuštěno: probíhá jiná operace.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>Spouštění obnovení ze zálohy &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Obnovování...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>Potvrdit zamíchání</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>Opravdu chcete náhodně rozmístit VŠECHNY ikony plochy?

**Nejprve bude vytvořena povinná záloha**.

Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>Spouštění zamíchání ikon plochy (náhodné rozmístění)...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>Míchání ikon...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>Operace byla úspěšně dokončena</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>Operace byla úspěšně dokončena! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1: úspěšně dokončeno!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Operace se nezdařila</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>Operace se nezdařila (%1). Podrobnosti najdete v protokolu.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ Upozornění: metadata displeje chybí nebo jsou neúplná.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ Upozornění: rozložení bylo uloženo s %n monitorem, nyní je monitorů: %1.</numerusform>
            <numerusform>⚠ Upozornění: rozložení bylo uloženo s %n monitory, nyní je monitorů: %1.</numerusform>
            <numerusform>⚠ Upozornění: rozložení bylo uloženo s %n monitory, nyní je monitorů: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>Upozornění na nesoulad monitorů</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Počet monitorů při uložení rozložení: %1, nyní připojeno: %2.

Pozice ikon byly obnoveny, ale nemusí být přesné.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ Upozornění: rozlišení obrazovky neodpovídá uloženému rozložení.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>Upozornění na nesoulad rozlišení</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Rozlišení obrazovky jednoho nebo více monitorů neodpovídá uloženému rozložení.

Pozice ikon byly obnoveny, ale nemusí být přesné.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Nebyly nalezeny žádné soubory záloh k odstranění.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>Nebyly nalezeny žádné zálohy</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>Nejsou k dispozici žádné soubory záloh k odstranění.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>UPOZORNĚNÍ: Odstranit všechny zálohy</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>Opravdu chcete trvale odstranit všechny soubory záloh ikon plochy?

Tuto akci nelze vrátit zpět!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>Spouštění odstraňování všech souborů záloh...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>Všechny soubory záloh byly úspěšně odstraněny.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>Některé soubory nebylo možné odstranit. Podrobnosti najdete v protokolu činnosti.</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>Není k dispozici (starý formát)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Není k dispozici</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>Potvrdit obnovení — živý náhled</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikony</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>budou přesunuty</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>již na místě</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>chybí na ploše</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Náhled rozložení (uložené pozice vs. aktuální):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ Obnovit</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 Obnovit rozložení při změně monitorů</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Zeptat se</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>Spouštět automaticky po přihlášení</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Tavrino se po přihlášení spustí v oznamovací oblasti (%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Tavrino se již po přihlášení nebude spouštět.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ Položku automatického spuštění %1 nelze změnit: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>Chyba automatického spuštění</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>Bude odstraněn %n soubor zálohy.</numerusform>
            <numerusform>Budou odstraněny %n soubory záloh.</numerusform>
            <numerusform>Bude odstraněno %n souborů záloh.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>Jednoduchý, ale výkonný nástroj pro ukládání a obnovování pozic ikon na ploše, zde v prostředí %1.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 Rozložení zamčeno: ikony přesunuté něčím jiným se vrátí zpět na místo.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>Rozložení odemčeno: ikony zůstanou tam, kam je přesunete.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 Zamknout rozložení</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>Umístění nových ikon</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>Tam, kam je umístí plocha</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>Volné místo vlevo nahoře</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>Volné místo vpravo dole</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>Chybí část programu: %1</translation>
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
        <translation>VERZE</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>VÝVOJ</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Načítání…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Panel statistik</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>Celkem záloh</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>Obnovení</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Uložení</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>Využití disku</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>Průměr ikon</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>Zálohy podle měsíců</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>Nejčastější rozlišení</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>Nejčastěji přesouvané ikony</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>přesunuto %1×</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>Nedostatek dat (jsou potřeba alespoň 2 zálohy)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Činnost</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>První záloha</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Poslední záloha</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>Zamíchání</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>Nejpoužívanější štítek</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>Soubor s verzí je větší než %1 KiB.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Kontrola byla zrušena.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>Server odpověděl stavem %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>Server neodpověděl během %n sekundy.</numerusform>
            <numerusform>Server neodpověděl během %n sekund.</numerusform>
            <numerusform>Server neodpověděl během %n sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>Soubor s verzí není text v kódování UTF-8.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Kontrola aktualizací</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Nainstalovaná verze:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Nejnovější verze:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Probíhá kontrola...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Stáhnout aktualizaci</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Zkontrolovat znovu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>Čísla verzí nelze zpracovat.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Je k dispozici nová verze!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Používáte nejnovější verzi.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>Používáte předběžnou verzi.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámá</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>Aktualizace nelze zkontrolovat:</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ již na místě</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ budou přesunuty</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ chybí na ploše</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>Náhled není k dispozici</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>Již na místě, nebudou přesunuty</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>Budou přesunuty  (oranžová = nyní,  červená = cíl)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>V záloze, ale chybí na ploše</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>Vyberte zálohu k porovnání</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>Vyberte druhý soubor zálohy:</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Storno</translation>
    </message>
</context>
</TS>
