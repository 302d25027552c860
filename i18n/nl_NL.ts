<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== VERGELIJKINGSRESULTATEN ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>Pictogram toegevoegd: %n</numerusform>
            <numerusform>Pictogrammen toegevoegd: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>Pictogram verwijderd: %n</numerusform>
            <numerusform>Pictogrammen verwijderd: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>Pictogram verplaatst: %n</numerusform>
            <numerusform>Pictogrammen verplaatst: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>Pictogram ongewijzigd: %n</numerusform>
            <numerusform>Pictogrammen ongewijzigd: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- TOEGEVOEGDE PICTOGRAMMEN ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- VERWIJDERDE PICTOGRAMMEN ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- VERPLAATSTE PICTOGRAMMEN ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ Geen verschillen - de back-ups zijn identiek!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>het bestand is groter dan de limiet van %1 MiB</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>geen van de back-ups bestaat nog</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: geen geldig back-upbestand (&apos;icons&apos;-woordenlijst ontbreekt)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: geen naam van een back-upbestand (resolutie_JJJJMMDD_UUMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>Ongeldig ZIP-bestand %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>Geen .json-bestanden gevonden in: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>de back-up is geen JSON-object</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>Selecteer een back-up om de details te zien.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>Back-up selecteren, herstellen of verwijderen</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>Selecteer een back-up om te herstellen of klik met de rechtermuisknop voor opties.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>Zoeken op label, resolutie of datum...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Voorbeeld van indeling (opgeslagen posities t.o.v. huidige):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>Geselecteerde indeling herstellen</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 Twee geselecteerde vergelijken...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Back-ups exporteren...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>Geselecteerde of alle back-ups exporteren naar een map of ZIP-archief</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Back-ups importeren...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>Back-upbestanden (.json) of een ZIP-archief van een andere installatie importeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>Label / beschrijving</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Pictogrammen</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Tijdstempel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>Dubbelklik om het label/de beschrijving te bewerken</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Geen back-ups gevonden.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 Selectie herstellen</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 Vergelijken met nieuwste</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Selectie verwijderen</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>Kan back-upbestand niet laden:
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
        <translation>Pictogramposities herstellen uit het geselecteerde back-upbestand:

Bestand: %1
Resolutie: %2
Pictogrammen: %3
Label: %4
Tijdstempel: %5

Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N.v.t.</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Herstellen bevestigen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Verwijderen bevestigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>Weet u zeker dat u deze back-up wilt verwijderen?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>Kan back-upbestand niet verwijderen.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gelukt</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>Back-up verwijderd.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>Kan label niet opslaan: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Geen selectie</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>Selecteer een back-up om te vergelijken.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>Geen nieuwste back-up gevonden</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>Dezelfde back-up</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>U hebt de nieuwste back-up geselecteerd. Er valt niets te vergelijken.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>Selecteer eerst een back-up.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>Niet genoeg back-ups</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>Er is maar één back-up. Er is niets om mee te vergelijken.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>Kan back-ups niet vergelijken</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>nieuwste</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Geen back-ups</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>Er zijn geen back-upbestanden om te exporteren.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>Alle back-ups (%1 bestanden)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>Alleen geselecteerde back-up (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>Back-ups exporteren</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>Wat wilt u exporteren?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>ZIP-archief (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>Map (.json-bestanden kopiëren)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>Exportindeling</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>Kies de exportindeling:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>ZIP-archief opslaan</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>ZIP-archieven (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Exporteren mislukt</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>Kan ZIP-archief niet maken:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Exporteren gelukt</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>%1 back-up(s) geëxporteerd naar:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Doelmap selecteren</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>Gedeeltelijk geëxporteerd</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>%1 bestand(en) geëxporteerd. Fouten:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>Back-ups importeren</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>Back-upbestanden (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>Importeren voltooid.

✓ Geïmporteerd: %1
⏭ Overgeslagen (bestaan al): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importeren gelukt</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>Fouten:
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Importresultaten</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>Vergelijkingsresultaten</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>Back-ups vergelijken:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ Sluiten</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>%n pictogram wordt verplaatst</numerusform>
            <numerusform>%n pictogrammen worden verplaatst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n pictogram staat al op zijn plaats</numerusform>
            <numerusform>%n pictogrammen staan al op hun plaats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n pictogram niet op het bureaublad</numerusform>
            <numerusform>%n pictogrammen niet op het bureaublad</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>Bestand of map bestaat niet</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>het bestand is groter dan de limiet van %1 MiB</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>de tekst is UTF-16 of UTF-32; een back-up moet UTF-8 zijn</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>Een back-up maken</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>Een bepaalde back-up of de nieuwste herstellen</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>Uitvoeren zonder de grafische interface te tonen</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[STIL]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>Stille back-up starten...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>Stille CLI-back-up</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>Fout: geen back-upbestanden gevonden om de nieuwste te herstellen.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>Stil herstellen starten vanuit: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>Instellingen en logboek: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>Back-ups: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>Starten met het venster verborgen in het systeemvak</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>Met --backup: beschrijving van de back-up</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>De nieuwste back-up met beschrijving TAG herstellen</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>Bij herstellen: tonen wat er zou gebeuren en niets wijzigen</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>De back-ups weergeven, nieuwste eerst: bestand, beschrijving, resolutie, pictogrammen</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>Met --list: één JSON-array uitvoeren</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>Fout: geen back-up heeft de beschrijving &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>Proefrun van het herstellen vanuit: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>Adaptieve schaling: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>verplaatsen %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>op zijn plaats %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>ontbreekt  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n te verplaatsen, </numerusform>
            <numerusform>%n te verplaatsen, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n al op zijn plaats, </numerusform>
            <numerusform>%n al op hun plaats, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n ontbreekt; er is niets gewijzigd.</numerusform>
            <numerusform>%n ontbreken; er is niets gewijzigd.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>Kan het venster van de bureaubladweergave niet vinden.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ Bureaubladpictogrammen verborgen.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Bureaubladpictogrammen verborgen</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>Fout bij verbergen van bureaubladpictogrammen: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ Bureaubladpictogrammen weergegeven.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>Bureaubladpictogrammen weergegeven</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>Fout bij weergeven van bureaubladpictogrammen: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>Kan het bureaubladvenster niet vinden.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>Fout bij wisselen van de zichtbaarheid van bureaubladpictogrammen: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>Bureaubladpictogrammen zijn al zichtbaar.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>Bureaubladpictogrammen zijn al verborgen.</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>onbekende beeldschermen</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ Fout bij het verwerken van de beeldschermwijziging: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ Beeldschermen gewijzigd: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ Beeldschermwijziging niet verwerkt: er wordt nog een andere bewerking uitgevoerd.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ Er is geen back-up opgeslagen op deze beeldschermen (%1).</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ Indeling &apos;%1&apos; voor deze beeldschermen niet hersteld: de bureaubladpictogrammen zijn verborgen.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>Beeldschermen gewijzigd</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ Indeling &apos;%1&apos; past bij deze beeldschermen.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>Er is een op deze beeldschermen opgeslagen indeling: %1
Klik hier om er een voorbeeld van te bekijken en deze te herstellen.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>De op deze beeldschermen opgeslagen indeling wordt hersteld: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>Vóór beeldschermwijziging</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ Indeling van de vorige beeldschermen opgeslagen als &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n beeldscherm: %1</numerusform>
            <numerusform>%n beeldschermen: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Geen back-upbestanden gevonden om te verwijderen.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ %n back-upbestand verwijderd.</numerusform>
            <numerusform>✓ %n back-upbestanden verwijderd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ Kan %n back-upbestand niet verwijderen.</numerusform>
            <numerusform>✗ Kan %n back-upbestanden niet verwijderen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>Automatisch opruimen overgeslagen: max_count is uitgeschakeld (0).</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>Opruimen overgeslagen: huidig aantal (%n) valt binnen de limiet (%1).</numerusform>
            <numerusform>Opruimen overgeslagen: huidig aantal (%n) valt binnen de limiet (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>Opruimen nodig: huidig aantal (%1) overschrijdt de limiet (%2). Het oudste bestand (%n) wordt verwijderd.</numerusform>
            <numerusform>Opruimen nodig: huidig aantal (%1) overschrijdt de limiet (%2). De %n oudste bestanden worden verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  Oudste back-up verwijderd: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  Kan niet verwijderen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>Opruimen voltooid. Totaal verwijderd: %n bestand.</numerusform>
            <numerusform>Opruimen voltooid. Totaal verwijderd: %n bestanden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>Kan het ListView-besturingselement van het bureaublad niet vinden. Zorg ervoor dat de bureaubladpictogrammen zichtbaar zijn.</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ Fout bij opslaan: er bestaat al een back-up met de naam &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>Beeldschermresolutie: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>%n pictogram gevonden. Scannen starten...</numerusform>
            <numerusform>%n pictogrammen gevonden. Scannen starten...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ Fout bij opslaan (I/O): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ %n pictogram opgeslagen in back-upbestand &apos;%1&apos;</numerusform>
            <numerusform>✓ %n pictogrammen opgeslagen in back-upbestand &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (Beschrijving: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ Fout bij opslaan: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ Fout: back-upbestand niet gevonden.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>Poging tot herstellen vanuit back-up: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>Opgeslagen resolutie (uit bestandsnaam): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ Fout bij lezen van back-upbestand (I/O): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ Fout: ongeldige indeling van back-upbestand: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ Fout: ongeldige back-upstructuur (&apos;icons&apos;-woordenlijst ontbreekt).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>Indeling herstellen (opgeslagen: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  Beschrijving: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ Waarschuwing: resolutie komt niet overeen!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ Adaptieve schaling ingeschakeld: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ Fout bij herstellen: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ %n pictogram hersteld</numerusform>
            <numerusform>✓ %n pictogrammen hersteld</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ %n pictogram overgeslagen (niet gevonden op bureaublad)</numerusform>
            <numerusform>⚠ %n pictogrammen overgeslagen (niet gevonden op bureaublad)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>Opnieuw tekenen uitgeschakeld voor het door elkaar husselen...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>%n pictogram gevonden. Willekeurige plaatsing starten...</numerusform>
            <numerusform>%n pictogrammen gevonden. Willekeurige plaatsing starten...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ Fout bij door elkaar husselen van pictogrammen: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ Positie van %n pictogram door elkaar gehusseld.</numerusform>
            <numerusform>✓ Posities van %n pictogrammen door elkaar gehusseld.</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ Het bureaublad is teruggevonden na een herstart van de shell.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ Fout bij lezen van bureaublad: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ Fout bij verplaatsen van pictogrammen: %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>Geen voorbeeld beschikbaar</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ KRITIEKE FOUT: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>Vernieuwen van bureaublad afdwingen...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>Vernieuwingssignaal voor bureaublad verzonden.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>Waarschuwing: kan vernieuwingssignalen voor bureaublad niet verzenden: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>Verplichte snelle back-up maken vóór het door elkaar husselen...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [Back-up vóór husselen] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>Back-up vóór husselen</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ Back-up vóór husselen mislukt. Husselen wordt afgebroken.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>Back-up vóór husselen voltooid. Husselen starten...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 Indelingsvergrendeling heeft %n pictogram teruggezet: %1</numerusform>
            <numerusform>🔒 Indelingsvergrendeling heeft %n pictogrammen teruggezet: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>%n nieuw pictogram in de eerste vrije cel geplaatst: %1</numerusform>
            <numerusform>%n nieuwe pictogrammen in de eerste vrije cel geplaatst: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>Kan de toepassing niet starten:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Kritieke fout</translation>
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
        <translation>Toepassing geminimaliseerd in het systeemvak gestart.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-Hide enabled: icons will be hidden after %1.</source>
        <translation>Automatisch verbergen ingeschakeld: pictogrammen worden na %1 verborgen.</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>Automatisch verbergen uitgeschakeld.</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>Interval voor automatisch verbergen ingesteld op %1.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Aangepast...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>Aangepast (%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>Aangepast interval voor automatisch verbergen</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>Bureaubladpictogrammen verbergen na:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>Bureaubladpictogrammen zijn verborgen</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>Automatisch verbergen over %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ Automatisch verbergen over %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ Automatisch verbergen actief (%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Automatisch verbergen</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>Bureaubladpictogrammen worden over %1 verborgen.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>Automatisch verbergen: back-up maken vóór het verbergen van pictogrammen...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>Back-up voor automatisch verbergen</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>Automatisch verbergen: bureaubladpictogrammen worden nu verborgen.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>Huidige indeling snel opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>Bureaubladpictogrammen weergeven/verbergen</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>Menu Instellingen openen</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>Online gebruikershandleiding openen</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Toepassing afsluiten</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Sneltoets</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>Tip: beweeg de muis over knoppen om extra sneltoetsen in de knopinfo te zien.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Een eenvoudig maar krachtig hulpmiddel om de posities van Windows-bureaubladpictogrammen op te slaan en te herstellen.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Ontwikkeling:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Steunen op Ko-fi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Snel opslaan</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>Snel opslaan (systeemvak)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>Nieuwste herstellen</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>Bureaubladpictogrammen weergeven</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Bureaubladpictogrammen verbergen</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ Timer voor automatisch verbergen</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Venster weergeven</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>Bureaubladpictogrammen door elkaar husselen (willekeurig)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>Plaatst alle bureaubladpictogrammen willekeurig na het maken van een verplichte back-up.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ Zichtbaarheid van bureaubladpictogrammen</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>Zichtbaarheid van alle bureaubladpictogrammen in-/uitschakelen (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>Pictogrammen weergeven</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>Pictogrammen verbergen</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>Alle back-ups verwijderen...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Back-ups exporteren...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>Back-ups exporteren naar een map of ZIP-archief</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Back-ups importeren...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>Back-upbestanden (.json) of een ZIP-archief importeren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>Automatisch opslaan bij afsluiten</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>Automatisch herstellen bij opstarten</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>Bij opstarten controleren op updates</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>Adaptieve schaling inschakelen bij herstellen</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>Geminimaliseerd in systeemvak starten</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>Minimaliseren naar systeemvak bij sluiten (knop &apos;X&apos;)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ Limiet voor automatisch opruimen van back-ups</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>Uitgeschakeld (alles bewaren)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>Laatste 5 bewaren</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>Laatste 10 bewaren</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>Laatste 25 bewaren</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>Laatste 50 bewaren</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ Bureaubladpictogrammen automatisch verbergen</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>Timer voor automatisch verbergen inschakelen</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>Verbergen na...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 seconden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuut</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minuten</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuten</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuten</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minuten</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuten</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>Back-up vóór automatisch verbergen</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>Melding vóór verbergen (1 min / 10 s)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 Thema</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>Systeeminstelling gebruiken</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>Online gebruikershandleiding</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Statistiekendashboard</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Controleren op updates...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Steunen op Ko-fi...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>Menu Instellingen openen</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>Automatisch verbergen uitschakelen</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>Label opslaan:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>Optioneel: voer een beschrijvend label/beschrijving in...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>Selecteer een profiel om het labelveld automatisch in te vullen</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 SNELLE BACK-UP OPSLAAN</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>Huidige posities van bureaubladpictogrammen opslaan in een nieuw bestand, met het label hierboven.

Sneltoets: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ NIEUWSTE HERSTELLEN</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>Pictogramposities herstellen uit het NIEUWSTE gevonden back-upbestand.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>Opent een venster om een bepaald back-upbestand te selecteren om te herstellen of te verwijderen.

Sneltoets: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ PICTOGRAMMEN WEERGEVEN/VERBERGEN</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>Alle bureaubladpictogrammen weergeven of verbergen.

Sneltoets: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Activiteitenlogboek:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>Huidige resolutie: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Logboek wissen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>Snelle back-up (sneltoets)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Werk</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Gamen</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentatie</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>Ontwikkeling / programmeren</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Vergadering</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Thuis</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Kantoor</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Laptop</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>Gedockt / externe monitor</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>Opgeruimd bureaublad</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>Vóór update</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>Vóór herstart</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favoriet</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>— Profiles —</source>
        <translation>— Profielen —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>Zichtbaarheid van bureaubladpictogrammen bijwerken...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>Zichtbaarheid van bureaubladpictogrammen bijgewerkt.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ Kan bureaubladpictogrammen niet weergeven/verbergen.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>Poging om bureaubladpictogrammen weer te geven...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>Bureaubladpictogrammen zijn nu zichtbaar.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ Kan bureaubladpictogrammen niet weergeven.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>Poging om bureaubladpictogrammen te verbergen...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>Bureaubladpictogrammen zijn nu verborgen.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ Kan bureaubladpictogrammen niet verbergen.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>Lijst met back-ups bijgewerkt (item verwijderd).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>Lijst met back-ups bijgewerkt.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>Lijst met back-ups bijgewerkt (geïmporteerd).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>Online gebruikershandleiding openen in de browser...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ Kan de URL van de handleiding niet openen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>Kan de online handleiding niet openen.

Ga handmatig naar:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>Er is een nieuwe versie beschikbaar! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 Er is een nieuwe versie beschikbaar: %1 (huidige: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>Limiet voor automatisch opruimen ingesteld op: %n back-up (0 = uitgeschakeld).</numerusform>
            <numerusform>Limiet voor automatisch opruimen ingesteld op: %n back-ups (0 = uitgeschakeld).</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>Thema gewijzigd in: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>Toepassing geminimaliseerd naar het systeemvak. Klik of dubbelklik om het venster terug te halen.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>Automatisch opslaan overgeslagen: minder dan %1 seconden geleden is snel opgeslagen.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>Automatisch opslaan bij afsluiten is ingeschakeld. Stille back-up maken...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>Pictogramindeling automatisch opslaan…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Even geduld</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>Logboek automatisch opslaan</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>Snelle back-up</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>Nieuwe back-up met tijdstempel starten...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (Label: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>Geen back-upbestanden gevonden om te herstellen!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ Herstellen mislukt: geen back-upbestanden gevonden.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ Herstellen van &apos;%1&apos; niet gestart: er wordt nog een andere bewerking uitgevoerd.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>Herstellen vanuit back-up &apos;%1&apos; starten...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Herstellen...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>Husselen bevestigen</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>Weet u zeker dat u de posities van ALLE bureaubladpictogrammen willekeurig wilt maken?

**Eerst wordt een verplichte back-up gemaakt**.

Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>Bureaubladpictogrammen door elkaar husselen (willekeurig plaatsen)...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>Pictogrammen husselen...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>Bewerking voltooid</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gelukt</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>Bewerking voltooid! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1 gelukt!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Bewerking mislukt</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>Bewerking mislukt (%1). Raadpleeg het logboek voor details.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ Waarschuwing: beeldschermmetagegevens ontbreken of zijn onvolledig.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ Waarschuwing: opgeslagen (%n monitor) t.o.v. huidig (%1 monitor(en)).</numerusform>
            <numerusform>⚠ Waarschuwing: opgeslagen (%n monitoren) t.o.v. huidig (%1 monitor(en)).</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>Waarschuwing: monitoren komen niet overeen</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>De indeling is opgeslagen met %1 monitor(en), maar er zijn momenteel %2 monitor(en) aangesloten.

De pictogramposities zijn hersteld, maar zijn mogelijk niet nauwkeurig.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ Waarschuwing: de schermresoluties komen niet overeen met de opgeslagen indeling.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>Waarschuwing: resolutie komt niet overeen</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>De schermresoluties van een of meer monitoren komen niet overeen met de opgeslagen indeling.

De pictogramposities zijn hersteld, maar zijn mogelijk niet nauwkeurig.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Geen back-upbestanden gevonden om te verwijderen.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>Geen back-ups gevonden</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>Er zijn geen back-upbestanden om te verwijderen.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>WAARSCHUWING: alle back-ups verwijderen</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>Weet u absoluut zeker dat u alle back-upbestanden van bureaubladpictogrammen definitief wilt verwijderen?

Deze actie kan niet ongedaan worden gemaakt!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>Verwijderen van alle back-upbestanden starten...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>Alle back-upbestanden zijn verwijderd.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>Sommige bestanden kunnen niet worden verwijderd. Raadpleeg het activiteitenlogboek voor details.</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>N.v.t. (oude indeling)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N.v.t.</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>Herstellen bevestigen — live voorbeeld</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Pictogrammen</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Tijdstempel</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>wordt verplaatst</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>al op zijn plaats</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>niet op bureaublad</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Voorbeeld van indeling (opgeslagen posities t.o.v. huidige):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ Herstellen</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 Indeling herstellen bij beeldschermwijziging</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Vragen</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>Automatisch starten bij aanmelden</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Tavrino wordt bij aanmelden in het systeemvak gestart (%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Tavrino wordt niet meer gestart bij aanmelden.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ Kan de autostartvermelding %1 niet wijzigen: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>Fout bij automatisch starten</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>%n back-upbestand wordt verwijderd.</numerusform>
            <numerusform>%n back-upbestanden worden verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>Een eenvoudig maar krachtig hulpmiddel om de posities van bureaubladpictogrammen op te slaan en te herstellen, hier op %1.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 Indeling vergrendeld: pictogrammen die door iets anders worden verplaatst, worden teruggezet.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>Indeling ontgrendeld: pictogrammen blijven waar ze naartoe worden verplaatst.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 Indeling vergrendelen</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>Nieuwe pictogrammen plaatsen</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>Waar het bureaublad ze neerzet</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>Vrije cel linksboven</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>Vrije cel rechtsonder</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>Een deel van het programma ontbreekt: %1</translation>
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
        <translation>VERSIE</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>ONTWIKKELING</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Statistiekendashboard</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>Totaal aantal back-ups</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>Herstelbewerkingen</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Opslagbewerkingen</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>Schijfgebruik</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>Gem. pictogrammen</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>Back-ups per maand</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>Meest gebruikte resoluties</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>Meest verplaatste pictogrammen</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>%1× verplaatst</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>Niet genoeg gegevens (minstens 2 back-ups nodig)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activiteit</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>Eerste back-up</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Laatste back-up</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>Husselbewerkingen</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>Meest gebruikte label</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>Het versiebestand is groter dan %1 KiB.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>De controle is geannuleerd.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>De server antwoordde met status %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>Geen antwoord van de server binnen %n seconde.</numerusform>
            <numerusform>Geen antwoord van de server binnen %n seconden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>Het versiebestand is geen UTF-8-tekst.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Geïnstalleerde versie:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Nieuwste versie:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Controleren...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Update downloaden</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Opnieuw controleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>Kan de versienummers niet verwerken.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Er is een nieuwe versie beschikbaar!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>U gebruikt de nieuwste versie.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>U gebruikt een voorlopige versie.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>Kan niet controleren op updates:</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ al op zijn plaats</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ wordt verplaatst</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ niet op bureaublad</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>Geen voorbeeld beschikbaar</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>Al op zijn plaats, wordt niet verplaatst</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>Wordt verplaatst  (oranje = nu,  rood = doel)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>In back-up, niet op bureaublad</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>Back-up kiezen om mee te vergelijken</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>Selecteer het tweede back-upbestand:</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
</TS>
