<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== VERGLEICHSERGEBNISSE ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>Hinzugefügtes Symbol: %n</numerusform>
            <numerusform>Hinzugefügte Symbole: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>Entferntes Symbol: %n</numerusform>
            <numerusform>Entfernte Symbole: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>Verschobenes Symbol: %n</numerusform>
            <numerusform>Verschobene Symbole: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>Unverändertes Symbol: %n</numerusform>
            <numerusform>Unveränderte Symbole: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- HINZUGEFÜGTE SYMBOLE ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- ENTFERNTE SYMBOLE ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- VERSCHOBENE SYMBOLE ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ Keine Unterschiede - die Sicherungen sind identisch!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>die Datei überschreitet die Höchstgröße von %1 MiB</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>keine der Sicherungen ist mehr vorhanden</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: keine gültige Sicherungsdatei (Wörterbuch &apos;icons&apos; fehlt)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: kein gültiger Sicherungsdateiname (resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>Ungültige ZIP-Datei %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>Keine .json-Dateien gefunden in: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>die Sicherung ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>Wählen Sie eine Sicherung aus, um Details anzuzeigen.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>Sicherung auswählen, wiederherstellen oder löschen</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>Wählen Sie eine Sicherung zum Wiederherstellen aus, oder klicken Sie mit der rechten Maustaste für weitere Optionen.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>Nach Bezeichnung, Auflösung oder Datum suchen...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Layoutvorschau (gespeicherte vs. aktuelle Positionen):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>Ausgewähltes Layout wiederherstellen</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 Zwei ausgewählte vergleichen...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Sicherungen exportieren...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>Ausgewählte oder alle Sicherungen in einen Ordner oder ein ZIP-Archiv exportieren</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Sicherungen importieren...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>Sicherungsdateien (.json) oder ein ZIP-Archiv aus einer anderen Installation importieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>Bezeichnung / Beschreibung</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>Doppelklicken, um Bezeichnung/Beschreibung zu bearbeiten</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Keine Sicherungen gefunden.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 Ausgewählte wiederherstellen</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 Mit neuester vergleichen</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Ausgewählte löschen</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>Die Sicherungsdatei konnte nicht geladen werden:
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
        <translation>Symbolpositionen aus der ausgewählten Sicherungsdatei wiederherstellen:

Datei: %1
Auflösung: %2
Symbole: %3
Bezeichnung: %4
Zeitstempel: %5

Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Wiederherstellung bestätigen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>Möchten Sie diese Sicherung wirklich löschen?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>Die Sicherungsdatei konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>Die Sicherung wurde erfolgreich gelöscht.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>Die Bezeichnung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Keine Auswahl</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>Wählen Sie eine Sicherung zum Vergleichen aus.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>Keine neueste Sicherung gefunden</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>Gleiche Sicherung</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>Sie haben die neueste Sicherung ausgewählt. Es gibt nichts zu vergleichen.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>Wählen Sie zuerst eine Sicherung aus.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>Nicht genügend Sicherungen</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>Es gibt nur eine Sicherung. Es ist nichts zum Vergleichen vorhanden.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>Die Sicherungen konnten nicht verglichen werden</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>neueste</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Keine Sicherungen</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>Es sind keine Sicherungsdateien zum Exportieren vorhanden.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>Alle Sicherungen (%1 Dateien)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>Nur ausgewählte Sicherung (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>Sicherungen exportieren</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>Was möchten Sie exportieren?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>ZIP-Archiv (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>Ordner (.json-Dateien kopieren)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>Exportformat</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>Exportformat auswählen:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>ZIP-Archiv speichern</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>ZIP-Archive (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>Das ZIP-Archiv konnte nicht erstellt werden:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Export erfolgreich</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>%1 Sicherung(en) exportiert nach:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>Export unvollständig</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>%1 Datei(en) exportiert. Fehler:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>Sicherungen importieren</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>Sicherungsdateien (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>Import abgeschlossen.

✓ Importiert: %1
⏭ Übersprungen (bereits vorhanden): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Import erfolgreich</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>Fehler:
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Importergebnisse</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>Vergleichsergebnisse</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>Vergleich der Sicherungen:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ Schließen</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>%n Symbol wird verschoben</numerusform>
            <numerusform>%n Symbole werden verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n Symbol bereits am Platz</numerusform>
            <numerusform>%n Symbole bereits am Platz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n Symbol nicht auf dem Desktop</numerusform>
            <numerusform>%n Symbole nicht auf dem Desktop</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>die Datei überschreitet die Höchstgröße von %1 MiB</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>der Text ist UTF-16 oder UTF-32; eine Sicherung muss UTF-8 sein</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>Eine Sicherung erstellen</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>Eine bestimmte oder die neueste Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>Ohne Anzeige der Benutzeroberfläche ausführen</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[STILL]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>Stille Sicherung wird gestartet...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>Stille CLI-Sicherung</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>Fehler: Keine Sicherungsdateien zum Wiederherstellen der neuesten Sicherung gefunden.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>Stille Wiederherstellung wird gestartet aus: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>Einstellungen und Protokoll: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>Sicherungen: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>Mit ausgeblendetem Fenster im Infobereich starten</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>Mit --backup: Beschreibung der Sicherung</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>Die neueste Sicherung mit der Beschreibung TAG wiederherstellen</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>Bei einer Wiederherstellung: anzeigen, was geschehen würde, und nichts ändern</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>Sicherungen auflisten, neueste zuerst: Datei, Beschreibung, Auflösung, Symbole</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>Mit --list: ein einziges JSON-Array ausgeben</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>Fehler: Keine Sicherung hat die Beschreibung &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>Probelauf der Wiederherstellung aus: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>Adaptive Skalierung: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>verschieben %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>am Platz %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>fehlt  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n zu verschieben, </numerusform>
            <numerusform>%n zu verschieben, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n bereits am Platz, </numerusform>
            <numerusform>%n bereits am Platz, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n fehlt; es wurde nichts geändert.</numerusform>
            <numerusform>%n fehlen; es wurde nichts geändert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>Das Fenster der Desktopansicht wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ Die Desktopsymbole wurden erfolgreich ausgeblendet.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Desktopsymbole ausgeblendet</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>Fehler beim Ausblenden der Desktopsymbole: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ Die Desktopsymbole wurden erfolgreich eingeblendet.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>Desktopsymbole eingeblendet</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>Fehler beim Einblenden der Desktopsymbole: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>Das Desktopfenster wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>Fehler beim Umschalten der Sichtbarkeit der Desktopsymbole: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>Die Desktopsymbole sind bereits sichtbar.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>Die Desktopsymbole sind bereits ausgeblendet.</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>unbekannte Bildschirme</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ Fehler beim Verarbeiten der Bildschirmänderung: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ Bildschirme geändert: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ Bildschirmänderung nicht verarbeitet: Ein anderer Vorgang wird noch ausgeführt.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ Auf diesen Bildschirmen wurde keine Sicherung gespeichert (%1).</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ Layout &apos;%1&apos; für diese Bildschirme nicht wiederhergestellt: Die Desktopsymbole sind ausgeblendet.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>Bildschirme geändert</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ Layout &apos;%1&apos; passt zu diesen Bildschirmen.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>Für diese Bildschirme ist ein gespeichertes Layout vorhanden: %1
Hier klicken, um es in der Vorschau anzuzeigen und wiederherzustellen.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>Das auf diesen Bildschirmen gespeicherte Layout wird wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>Vor der Bildschirmänderung</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ Layout der bisherigen Bildschirme als &apos;%1&apos; gespeichert.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n Bildschirm: %1</numerusform>
            <numerusform>%n Bildschirme: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Keine zu löschenden Sicherungsdateien gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ %n Sicherungsdatei erfolgreich gelöscht.</numerusform>
            <numerusform>✓ %n Sicherungsdateien erfolgreich gelöscht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ %n Sicherungsdatei konnte nicht gelöscht werden.</numerusform>
            <numerusform>✗ %n Sicherungsdateien konnten nicht gelöscht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>Automatische Bereinigung übersprungen: max_count ist deaktiviert (0).</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>Bereinigung übersprungen: Die aktuelle Anzahl (%n) liegt innerhalb des Limits (%1).</numerusform>
            <numerusform>Bereinigung übersprungen: Die aktuelle Anzahl (%n) liegt innerhalb des Limits (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>Bereinigung erforderlich: Die aktuelle Anzahl (%1) überschreitet das Limit (%2). %n älteste Datei wird gelöscht.</numerusform>
            <numerusform>Bereinigung erforderlich: Die aktuelle Anzahl (%1) überschreitet das Limit (%2). %n älteste Dateien werden gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  Älteste Sicherung gelöscht: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  Löschen fehlgeschlagen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>Bereinigung abgeschlossen. Insgesamt gelöscht: %n Datei.</numerusform>
            <numerusform>Bereinigung abgeschlossen. Insgesamt gelöscht: %n Dateien.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>Das ListView-Steuerelement des Desktops wurde nicht gefunden. Stellen Sie sicher, dass die Desktopsymbole sichtbar sind.</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ Fehler beim Speichern: Eine Sicherung namens &apos;%1&apos; ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>Bildschirmauflösung: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>%n Symbol gefunden. Scan wird gestartet...</numerusform>
            <numerusform>%n Symbole gefunden. Scan wird gestartet...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ Fehler beim Speichern (E/A): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ %n Symbol in Sicherungsdatei &apos;%1&apos; gespeichert</numerusform>
            <numerusform>✓ %n Symbole in Sicherungsdatei &apos;%1&apos; gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (Beschreibung: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ Fehler beim Speichern: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ Fehler: Sicherungsdatei nicht gefunden.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>Wiederherstellung aus Sicherung wird versucht: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>Gespeicherte Auflösung (aus Dateiname): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ Fehler beim Lesen der Sicherungsdatei (E/A): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ Fehler: Ungültiges Format der Sicherungsdatei: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ Fehler: Ungültige Sicherungsstruktur (Wörterbuch &apos;icons&apos; fehlt).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>Layout wird wiederhergestellt (gespeichert: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  Beschreibung: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ Warnung: Auflösung stimmt nicht überein!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ Adaptive Skalierung aktiviert: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ Fehler beim Wiederherstellen: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ %n Symbol wiederhergestellt</numerusform>
            <numerusform>✓ %n Symbole wiederhergestellt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ %n Symbol übersprungen (nicht auf dem Desktop gefunden)</numerusform>
            <numerusform>⚠ %n Symbole übersprungen (nicht auf dem Desktop gefunden)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>Neuzeichnen für das Durchmischen deaktiviert...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>%n Symbol gefunden. Zufällige Positionierung wird gestartet...</numerusform>
            <numerusform>%n Symbole gefunden. Zufällige Positionierung wird gestartet...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ Fehler beim Durchmischen der Symbole: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ Position von %n Symbol durchmischt.</numerusform>
            <numerusform>✓ Positionen von %n Symbolen durchmischt.</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ Der Desktop wurde nach einem Neustart der Shell wiedergefunden.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ Fehler beim Lesen des Desktops: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ Fehler beim Verschieben der Symbole: %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>Keine Vorschau verfügbar</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ KRITISCHER FEHLER: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>Desktopaktualisierung wird erzwungen...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>Signal zur Desktopaktualisierung erfolgreich gesendet.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>Warnung: Signale zur Desktopaktualisierung konnten nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>Obligatorische Schnellsicherung vor dem Durchmischen wird erstellt...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [Sicherung vor dem Durchmischen] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>Sicherung vor dem Durchmischen</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ Sicherung vor dem Durchmischen fehlgeschlagen. Durchmischen wird abgebrochen.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>Sicherung vor dem Durchmischen erfolgreich abgeschlossen. Durchmischen wird gestartet...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 Die Layoutsperre hat %n Symbol zurückverschoben: %1</numerusform>
            <numerusform>🔒 Die Layoutsperre hat %n Symbole zurückverschoben: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>%n neues Symbol im ersten freien Rasterfeld platziert: %1</numerusform>
            <numerusform>%n neue Symbole im ersten freien Rasterfeld platziert: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>Die Anwendung konnte nicht gestartet werden:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Kritischer Fehler</translation>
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
        <translation>Die Anwendung wurde minimiert im Infobereich gestartet.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-Hide enabled: icons will be hidden after %1.</source>
        <translation>Automatisches Ausblenden aktiviert: Symbole werden nach %1 ausgeblendet.</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>Automatisches Ausblenden deaktiviert.</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>Intervall für automatisches Ausblenden auf %1 festgelegt.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Benutzerdefiniert...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>Benutzerdefiniert (%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>Benutzerdefiniertes Intervall für automatisches Ausblenden</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>Desktopsymbole ausblenden nach:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>Desktopsymbole sind ausgeblendet</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>Automatisches Ausblenden in %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ Automatisches Ausblenden in %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ Automatisches Ausblenden aktiv (%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Automatisches Ausblenden</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>Die Desktopsymbole werden in %1 ausgeblendet.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>Automatisches Ausblenden: Sicherung vor dem Ausblenden der Symbole wird erstellt...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>Sicherung vor automatischem Ausblenden</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>Automatisches Ausblenden: Desktopsymbole werden jetzt ausgeblendet.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>Aktuelles Layout schnell sichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>Desktopsymbole ein-/ausblenden</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>Menü „Einstellungen“ öffnen</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>Online-Benutzerhandbuch öffnen</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkombinationen</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkombination</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>Tipp: Zeigen Sie mit der Maus auf Schaltflächen, um weitere Tastenkombinationen in QuickInfos zu sehen.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Ein einfaches und dennoch leistungsstarkes Tool zum Speichern und Wiederherstellen der Positionen von Windows-Desktopsymbolen.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Entwicklung:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Auf Ko-fi unterstützen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Schnellsicherung</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>Schnellsicherung (Infobereich)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>Neueste wiederherstellen</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>Desktopsymbole einblenden</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Desktopsymbole ausblenden</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ Timer für automatisches Ausblenden</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>Desktopsymbole durchmischen (zufällig)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>Verteilt alle Desktopsymbole zufällig, nachdem eine obligatorische Sicherung erstellt wurde.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ Sichtbarkeit der Desktopsymbole</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>Sichtbarkeit aller Desktopsymbole umschalten (Strg+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>Symbole einblenden</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>Symbole ausblenden</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>Alle Sicherungen entfernen...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Sicherungen exportieren...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>Sicherungen in einen Ordner oder ein ZIP-Archiv exportieren</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Sicherungen importieren...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>Sicherungsdateien (.json) oder ein ZIP-Archiv importieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>Beim Beenden automatisch sichern</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>Beim Start automatisch wiederherstellen</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>Beim Start nach Updates suchen</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>Adaptive Skalierung beim Wiederherstellen aktivieren</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>Minimiert im Infobereich starten</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>Beim Schließen in den Infobereich minimieren (Schaltfläche &apos;X&apos;)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ Limit für automatische Bereinigung der Sicherungen</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>Deaktiviert (alle behalten)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>Letzte 5 behalten</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>Letzte 10 behalten</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>Letzte 25 behalten</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>Letzte 50 behalten</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ Desktopsymbole automatisch ausblenden</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>Timer für automatisches Ausblenden aktivieren</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>Ausblenden nach...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 Sekunden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 Minuten</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>Vor automatischem Ausblenden sichern</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>Vor dem Ausblenden benachrichtigen (1 Min. / 10 Sek.)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 Design</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>Systemeinstellung verwenden</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>Online-Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Statistik-Dashboard</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Nach Updates suchen...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Auf Ko-fi unterstützen...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>Menü „Einstellungen“ öffnen</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>Automatisches Ausblenden deaktivieren</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>Bezeichnung:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>Optional: Bezeichnung/Beschreibung eingeben...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>Profil auswählen, um das Feld „Bezeichnung“ automatisch auszufüllen</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 SCHNELLSICHERUNG ERSTELLEN</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>Aktuelle Positionen der Desktopsymbole mit der obigen Bezeichnung in einer neuen Datei speichern.

Tastenkombination: Strg+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ NEUESTE WIEDERHERSTELLEN</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>Symbolpositionen aus der NEUESTEN gefundenen Sicherungsdatei wiederherstellen.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>Öffnet ein Fenster, in dem Sie eine bestimmte Sicherungsdatei zum Wiederherstellen oder Löschen auswählen können.

Tastenkombination: Strg+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ SYMBOLE EIN-/AUSBLENDEN</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>Alle Desktopsymbole ein- oder ausblenden.

Tastenkombination: Strg+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Aktivitätsprotokoll:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>Aktuelle Auflösung: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>Schnellsicherung (Tastenkombination)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Gaming</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>Entwicklung / Programmierung</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Zuhause</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Laptop</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>Dockingstation / Externer Monitor</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>Aufgeräumter Desktop</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>Vor dem Update</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>Vor dem Neustart</translation>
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
        <translation>— Profile —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>Sichtbarkeit der Desktopsymbole wird aktualisiert...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>Sichtbarkeit der Desktopsymbole aktualisiert.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ Die Desktopsymbole konnten nicht ein-/ausgeblendet werden.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>Desktopsymbole werden eingeblendet...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>Die Desktopsymbole sind jetzt sichtbar.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ Die Desktopsymbole konnten nicht eingeblendet werden.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>Desktopsymbole werden ausgeblendet...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>Die Desktopsymbole sind jetzt ausgeblendet.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ Die Desktopsymbole konnten nicht ausgeblendet werden.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>Sicherungsliste aktualisiert (Eintrag gelöscht).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>Sicherungsliste aktualisiert.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>Sicherungsliste aktualisiert (importiert).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>Online-Benutzerhandbuch wird im Browser geöffnet...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ Die URL des Handbuchs konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>Das Online-Handbuch konnte nicht geöffnet werden.

Bitte rufen Sie diese Adresse manuell auf:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>Eine neue Version ist verfügbar! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 Eine neue Version ist verfügbar: %1 (aktuell: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>Limit für automatische Bereinigung festgelegt auf: %n Sicherung (0 = deaktiviert).</numerusform>
            <numerusform>Limit für automatische Bereinigung festgelegt auf: %n Sicherungen (0 = deaktiviert).</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>Design geändert in: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>Anwendung in den Infobereich minimiert. Zum Wiederherstellen klicken oder doppelklicken.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>Automatisches Sichern übersprungen: Vor weniger als %1 Sekunden wurde eine Schnellsicherung durchgeführt.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>Automatisches Sichern beim Beenden aktiviert. Stille Sicherung wird durchgeführt...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>Symbollayout wird automatisch gesichert…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>Protokoll der automatischen Sicherung</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>Schnellsicherung</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>Neue Sicherung mit Zeitstempel wird gestartet...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (Bezeichnung: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Wird gespeichert...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>Keine Sicherungsdateien zum Wiederherstellen gefunden!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ Wiederherstellung fehlgeschlagen: Keine Sicherungsdateien gefunden.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ Wiederherstellung von &apos;%1&apos; nicht gestartet: Ein anderer Vorgang wird noch ausgeführt.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>Wiederherstellung aus Sicherung &apos;%1&apos; wird gestartet...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>Durchmischen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>Möchten Sie die Positionen ALLER Desktopsymbole wirklich zufällig verteilen?

**Zuvor wird eine obligatorische Sicherung erstellt**.

Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>Durchmischen der Desktopsymbole (zufällige Anordnung) wird gestartet...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>Symbole werden durchmischt...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>Vorgang erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>Vorgang erfolgreich abgeschlossen! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1 erfolgreich!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Vorgang fehlgeschlagen</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>Vorgang fehlgeschlagen (%1). Details finden Sie im Protokoll.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ Warnung: Bildschirmmetadaten fehlen oder sind unvollständig.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ Warnung: Gespeichert (%n Monitor) vs. aktuell (%1 Monitor(e)).</numerusform>
            <numerusform>⚠ Warnung: Gespeichert (%n Monitore) vs. aktuell (%1 Monitor(e)).</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>Warnung: Abweichende Monitoranzahl</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Das Layout wurde mit %1 Monitor(en) gespeichert, derzeit sind jedoch %2 Monitor(e) angeschlossen.

Die Symbolpositionen wurden wiederhergestellt, sind aber möglicherweise ungenau.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ Warnung: Die Bildschirmauflösungen stimmen nicht mit dem gespeicherten Layout überein.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>Warnung: Abweichende Auflösung</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Die Bildschirmauflösungen eines oder mehrerer Monitore stimmen nicht mit dem gespeicherten Layout überein.

Die Symbolpositionen wurden wiederhergestellt, sind aber möglicherweise ungenau.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Keine zu löschenden Sicherungsdateien gefunden.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>Keine Sicherungen gefunden</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>Es sind keine Sicherungsdateien zum Löschen vorhanden.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>WARNUNG: Alle Sicherungen löschen</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>Möchten Sie wirklich alle Sicherungsdateien der Desktopsymbole endgültig löschen?

Dieser Vorgang kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>Löschen aller Sicherungsdateien wird gestartet...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>Alle Sicherungsdateien wurden erfolgreich gelöscht.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>Einige Dateien konnten nicht gelöscht werden. Details finden Sie im Aktivitätsprotokoll.</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>k. A. (altes Format)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>Wiederherstellung bestätigen — Live-Vorschau</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>wird verschoben</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>bereits am Platz</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>nicht auf dem Desktop</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Layoutvorschau (gespeicherte vs. aktuelle Positionen):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ Wiederherstellen</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 Layout bei Bildschirmänderung wiederherstellen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Nachfragen</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>Automatisch bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Tavrino wird bei der Anmeldung im Infobereich gestartet (%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Tavrino wird nicht mehr bei der Anmeldung gestartet.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ Der Autostart-Eintrag %1 konnte nicht geändert werden: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>Autostart-Fehler</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>%n Sicherungsdatei wird gelöscht.</numerusform>
            <numerusform>%n Sicherungsdateien werden gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>Ein einfaches und dennoch leistungsstarkes Tool zum Speichern und Wiederherstellen der Positionen von Desktopsymbolen, hier unter %1.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 Layout gesperrt: Symbole, die anderweitig verschoben werden, werden zurückgesetzt.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>Layout entsperrt: Symbole bleiben dort, wohin sie verschoben werden.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 Layout sperren</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>Neue Symbole platzieren</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>Wo der Desktop sie ablegt</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>Freies Feld oben links</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>Freies Feld unten rechts</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>Ein Teil des Programms fehlt: %1</translation>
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
        <translation>ENTWICKLUNG</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Statistik-Dashboard</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>Sicherungen gesamt</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>Wiederherstellungen</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Speichervorgänge</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>Speicherplatzbelegung</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>Ø Symbole</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>Sicherungen pro Monat</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>Häufigste Auflösungen</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>Am häufigsten verschobene Symbole</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>%1× verschoben</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>Nicht genügend Daten (mindestens 2 Sicherungen erforderlich)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>Erste Sicherung</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Letzte Sicherung</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>Durchmischungen</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>Häufigste Bezeichnung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>Die Versionsdatei ist größer als %1 KiB.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Die Prüfung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>Der Server hat mit Status %1 %2 geantwortet.</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>Keine Antwort vom Server innerhalb von %n Sekunde.</numerusform>
            <numerusform>Keine Antwort vom Server innerhalb von %n Sekunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>Die Versionsdatei ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Installierte Version:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Neueste Version:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Update herunterladen</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>Die Versionsnummern konnten nicht ausgewertet werden.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Eine neue Version ist verfügbar!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Sie verwenden die neueste Version.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>Sie verwenden eine Vorabversion.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>Es konnte nicht nach Updates gesucht werden:</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ bereits am Platz</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ wird verschoben</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ nicht auf dem Desktop</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>Keine Vorschau verfügbar</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>Bereits am Platz, wird nicht verschoben</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>Wird verschoben  (orange = jetzt,  rot = Ziel)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>In der Sicherung, nicht auf dem Desktop</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>Sicherung zum Vergleichen auswählen</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>Wählen Sie die zweite Sicherungsdatei aus:</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
