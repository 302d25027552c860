<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== WYNIKI PORÓWNANIA ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>Dodano %n ikonę</numerusform>
            <numerusform>Dodano %n ikony</numerusform>
            <numerusform>Dodano %n ikon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>Usunięto %n ikonę</numerusform>
            <numerusform>Usunięto %n ikony</numerusform>
            <numerusform>Usunięto %n ikon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>Przeniesiono %n ikonę</numerusform>
            <numerusform>Przeniesiono %n ikony</numerusform>
            <numerusform>Przeniesiono %n ikon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>Bez zmian: %n ikona</numerusform>
            <numerusform>Bez zmian: %n ikony</numerusform>
            <numerusform>Bez zmian: %n ikon</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- DODANE IKONY ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- USUNIĘTE IKONY ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- PRZENIESIONE IKONY ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ Brak różnic – kopie zapasowe są identyczne!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>plik przekracza limit %1 MiB</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>żadna z kopii zapasowych już nie istnieje</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: nieprawidłowy plik kopii zapasowej (brak słownika &apos;icons&apos;)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: nazwa pliku nie jest nazwą kopii zapasowej (resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>Nieprawidłowy plik ZIP %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>Nie znaleziono plików .json w: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>kopia zapasowa nie jest obiektem JSON</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>Wybierz kopię zapasową, aby wyświetlić szczegóły.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>Wybierz, przywróć lub usuń kopię zapasową</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>Wybierz kopię zapasową do przywrócenia lub kliknij prawym przyciskiem myszy, aby wyświetlić opcje.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>Szukaj według etykiety, rozdzielczości lub daty...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Podgląd układu (zapisane pozycje a bieżące):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>Przywróć wybrany układ</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 Porównaj dwie zaznaczone...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Eksportuj kopie zapasowe...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>Eksportuj zaznaczone lub wszystkie kopie zapasowe do folderu lub archiwum ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Importuj kopie zapasowe...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>Importuj pliki kopii zapasowych (.json) lub archiwum ZIP z innej instalacji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>Etykieta / opis</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikony</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>Kliknij dwukrotnie, aby edytować etykietę/opis</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Nie znaleziono kopii zapasowych.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 Przywróć zaznaczoną</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 Porównaj z najnowszą</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Usuń zaznaczoną</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>Nie udało się wczytać pliku kopii zapasowej:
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
        <translation>Przywrócić pozycje ikon z wybranego pliku kopii zapasowej?

Plik: %1
Rozdzielczość: %2
Ikony: %3
Etykieta: %4
Data i godzina: %5

Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Nd.</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Potwierdź przywracanie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Potwierdź usuwanie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>Czy na pewno chcesz usunąć tę kopię zapasową?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>Nie udało się usunąć pliku kopii zapasowej.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sukces</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>Kopia zapasowa została usunięta.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>Nie udało się zapisać etykiety: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Brak zaznaczenia</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>Wybierz kopię zapasową do porównania.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>Nie znaleziono najnowszej kopii zapasowej</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>Ta sama kopia zapasowa</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>Wybrano najnowszą kopię zapasową. Nie ma z czym porównać.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>Najpierw wybierz kopię zapasową.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>Za mało kopii zapasowych</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>Istnieje tylko jedna kopia zapasowa. Nie ma z czym porównać.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>Nie udało się porównać kopii zapasowych</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>najnowsza</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Brak kopii zapasowych</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>Brak plików kopii zapasowych do wyeksportowania.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>Wszystkie kopie zapasowe (pliki: %1)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>Tylko wybrana kopia zapasowa (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>Eksportuj kopie zapasowe</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>Co chcesz wyeksportować?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>Archiwum ZIP (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>Folder (kopiowanie plików .json)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>Format eksportu</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>Wybierz format eksportu:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>Zapisz archiwum ZIP</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>Archiwa ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>Nie można utworzyć archiwum ZIP:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Eksport zakończony powodzeniem</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>Wyeksportowano kopie zapasowe (%1) do:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Wybierz folder docelowy</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>Eksport częściowy</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>Liczba wyeksportowanych plików: %1. Błędy:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>Importuj kopie zapasowe</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>Pliki kopii zapasowych (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>Import zakończony.

✓ Zaimportowano: %1
⏭ Pominięto (już istnieją): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Import zakończony powodzeniem</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>Błędy:
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Wyniki importu</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>Wyniki porównania</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>Porównywanie kopii zapasowych:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ Zamknij</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>%n ikona zostanie przeniesiona</numerusform>
            <numerusform>%n ikony zostaną przeniesione</numerusform>
            <numerusform>%n ikon zostanie przeniesionych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n ikona jest już na miejscu</numerusform>
            <numerusform>%n ikony są już na miejscu</numerusform>
            <numerusform>%n ikon jest już na miejscu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n ikona jest nieobecna na pulpicie</numerusform>
            <numerusform>%n ikony są nieobecne na pulpicie</numerusform>
            <numerusform>%n ikon jest nieobecnych na pulpicie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>Nie ma takiego pliku ani katalogu</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>plik przekracza limit %1 MiB</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>tekst jest w kodowaniu UTF-16 lub UTF-32; kopia zapasowa musi być w UTF-8</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>Utwórz kopię zapasową</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>Przywróć określoną lub najnowszą kopię zapasową</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>Uruchom bez wyświetlania interfejsu graficznego</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[TRYB CICHY]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>Rozpoczynanie cichego tworzenia kopii zapasowej...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>Cicha kopia zapasowa z wiersza poleceń</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>Błąd: nie znaleziono plików kopii zapasowych do przywrócenia najnowszej.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>Rozpoczynanie cichego przywracania z: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>Ustawienia i dziennik: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>Kopie zapasowe: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>Uruchom z oknem ukrytym w zasobniku systemowym</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>Z --backup: opis kopii zapasowej</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>Przywróć najnowszą kopię zapasową o opisie TAG</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>Przy przywracaniu: wypisz, co zostałoby zrobione, i niczego nie zmieniaj</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>Wyświetl listę kopii zapasowych, od najnowszej: plik, opis, rozdzielczość, ikony</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>Z --list: wypisz jedną tablicę JSON</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>Błąd: żadna kopia zapasowa nie ma opisu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>Próbny przebieg przywracania z: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>Skalowanie adaptacyjne: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>przenieś %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>na miejscu %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>brakuje  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n ikona do przeniesienia, </numerusform>
            <numerusform>%n ikony do przeniesienia, </numerusform>
            <numerusform>%n ikon do przeniesienia, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n ikona już na miejscu, </numerusform>
            <numerusform>%n ikony już na miejscu, </numerusform>
            <numerusform>%n ikon już na miejscu, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n brakująca ikona; nic nie zostało zmienione.</numerusform>
            <numerusform>%n brakujące ikony; nic nie zostało zmienione.</numerusform>
            <numerusform>%n brakujących ikon; nic nie zostało zmienione.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>Nie można znaleźć okna widoku pulpitu.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ Ikony pulpitu zostały ukryte.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Ikony pulpitu ukryte</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>Błąd podczas ukrywania ikon pulpitu: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ Ikony pulpitu zostały pokazane.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>Ikony pulpitu pokazane</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>Błąd podczas pokazywania ikon pulpitu: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>Nie można znaleźć okna pulpitu.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>Błąd podczas przełączania widoczności ikon pulpitu: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>Ikony pulpitu są już widoczne.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>Ikony pulpitu są już ukryte.</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>nieznane monitory</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ Błąd podczas obsługi zmiany monitorów: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ Zmieniono monitory: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ Nie obsłużono zmiany monitorów: trwa inna operacja.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ Na tych monitorach nie zapisano żadnej kopii zapasowej (%1).</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ Nie przywrócono układu &apos;%1&apos; dla tych monitorów: ikony pulpitu są ukryte.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>Zmiana monitorów</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ Układ &apos;%1&apos; pasuje do tych monitorów.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>Istnieje układ zapisany na tych monitorach: %1
Kliknij tutaj, aby wyświetlić jego podgląd i go przywrócić.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>Przywracanie układu zapisanego na tych monitorach: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>Przed zmianą monitorów</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ Zapisano układ poprzednich monitorów jako &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n monitor: %1</numerusform>
            <numerusform>%n monitory: %1</numerusform>
            <numerusform>%n monitorów: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Nie znaleziono plików kopii zapasowych do usunięcia.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ Usunięto %n plik kopii zapasowej.</numerusform>
            <numerusform>✓ Usunięto %n pliki kopii zapasowych.</numerusform>
            <numerusform>✓ Usunięto %n plików kopii zapasowych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ Nie udało się usunąć %n pliku kopii zapasowej.</numerusform>
            <numerusform>✗ Nie udało się usunąć %n plików kopii zapasowych.</numerusform>
            <numerusform>✗ Nie udało się usunąć %n plików kopii zapasowych.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>Automatyczne czyszczenie pominięte: max_count jest wyłączone (0).</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>Czyszczenie pominięte: bieżąca liczba (%n) mieści się w limicie (%1).</numerusform>
            <numerusform>Czyszczenie pominięte: bieżąca liczba (%n) mieści się w limicie (%1).</numerusform>
            <numerusform>Czyszczenie pominięte: bieżąca liczba (%n) mieści się w limicie (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>Wymagane czyszczenie: bieżąca liczba (%1) przekracza limit (%2). Usuwanie %n najstarszego pliku.</numerusform>
            <numerusform>Wymagane czyszczenie: bieżąca liczba (%1) przekracza limit (%2). Usuwanie %n najstarszych plików.</numerusform>
            <numerusform>Wymagane czyszczenie: bieżąca liczba (%1) przekracza limit (%2). Usuwanie %n najstarszych plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  Usunięto najstarszą kopię zapasową: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  Nie udało się usunąć: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>Czyszczenie zakończone. Łącznie usunięto %n plik.</numerusform>
            <numerusform>Czyszczenie zakończone. Łącznie usunięto %n pliki.</numerusform>
            <numerusform>Czyszczenie zakończone. Łącznie usunięto %n plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>Nie można znaleźć kontrolki ListView pulpitu. Upewnij się, że ikony pulpitu są widoczne.</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ Błąd zapisu: kopia zapasowa o nazwie &apos;%1&apos; już istnieje.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>Rozdzielczość monitora: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>Znaleziono %n ikonę. Rozpoczynanie skanowania...</numerusform>
            <numerusform>Znaleziono %n ikony. Rozpoczynanie skanowania...</numerusform>
            <numerusform>Znaleziono %n ikon. Rozpoczynanie skanowania...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ Błąd zapisu (we/wy): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ Zapisano %n ikonę w pliku kopii zapasowej &apos;%1&apos;</numerusform>
            <numerusform>✓ Zapisano %n ikony w pliku kopii zapasowej &apos;%1&apos;</numerusform>
            <numerusform>✓ Zapisano %n ikon w pliku kopii zapasowej &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (Opis: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ Błąd zapisu: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ Błąd: nie znaleziono pliku kopii zapasowej.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>Próba przywrócenia z kopii zapasowej: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>Zapisana rozdzielczość (z nazwy pliku): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ Błąd odczytu pliku kopii zapasowej (we/wy): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ Błąd: nieprawidłowy format pliku kopii zapasowej: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ Błąd: nieprawidłowa struktura kopii zapasowej (brak słownika &apos;icons&apos;).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>Przywracanie układu (zapisano: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  Opis: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ Ostrzeżenie: niezgodność rozdzielczości!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ Skalowanie adaptacyjne włączone: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ Błąd przywracania: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ Przywrócono %n ikonę</numerusform>
            <numerusform>✓ Przywrócono %n ikony</numerusform>
            <numerusform>✓ Przywrócono %n ikon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ Pominięto %n ikonę (nie znaleziono na pulpicie)</numerusform>
            <numerusform>⚠ Pominięto %n ikony (nie znaleziono na pulpicie)</numerusform>
            <numerusform>⚠ Pominięto %n ikon (nie znaleziono na pulpicie)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>Odświeżanie wyłączone na czas mieszania...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>Znaleziono %n ikonę. Rozpoczynanie losowego rozmieszczania...</numerusform>
            <numerusform>Znaleziono %n ikony. Rozpoczynanie losowego rozmieszczania...</numerusform>
            <numerusform>Znaleziono %n ikon. Rozpoczynanie losowego rozmieszczania...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ Błąd podczas mieszania ikon: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ Wymieszano pozycje %n ikony.</numerusform>
            <numerusform>✓ Wymieszano pozycje %n ikon.</numerusform>
            <numerusform>✓ Wymieszano pozycje %n ikon.</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ Ponownie odnaleziono pulpit po ponownym uruchomieniu powłoki.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ Błąd odczytu pulpitu: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ Błąd przenoszenia ikon: %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>Podgląd niedostępny</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ BŁĄD KRYTYCZNY: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>Wymuszanie odświeżenia pulpitu...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>Sygnał odświeżenia pulpitu został wysłany.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>Ostrzeżenie: nie udało się wysłać sygnałów odświeżenia pulpitu: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>Tworzenie obowiązkowej szybkiej kopii zapasowej przed mieszaniem...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [Kopia zapasowa przed mieszaniem] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>Kopia zapasowa przed mieszaniem</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ Nie udało się utworzyć kopii zapasowej przed mieszaniem. Mieszanie przerwane.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>Kopia zapasowa przed mieszaniem została utworzona. Rozpoczynanie mieszania...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 Blokada układu przywróciła na miejsce %n ikonę: %1</numerusform>
            <numerusform>🔒 Blokada układu przywróciła na miejsce %n ikony: %1</numerusform>
            <numerusform>🔒 Blokada układu przywróciła na miejsce %n ikon: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>Umieszczono %n nową ikonę w pierwszym wolnym polu: %1</numerusform>
            <numerusform>Umieszczono %n nowe ikony w pierwszym wolnym polu: %1</numerusform>
            <numerusform>Umieszczono %n nowych ikon w pierwszym wolnym polu: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>Nie udało się uruchomić aplikacji:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Błąd krytyczny</translation>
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
        <translation>Aplikacja została uruchomiona zminimalizowana do zasobnika systemowego.</translation>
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
        <translation>Autoukrywanie włączone: opóźnienie ukrycia ikon – %1.</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>Autoukrywanie wyłączone.</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>Interwał autoukrywania: %1.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Niestandardowy...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>Niestandardowy (%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>Niestandardowy interwał autoukrywania</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>Ukryj ikony pulpitu po czasie:</translation>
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
        <translation>Ikony pulpitu są ukryte</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>Do autoukrycia: %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ Do autoukrycia: %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ Autoukrywanie aktywne (%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Autoukrywanie</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>Czas do ukrycia ikon pulpitu: %1.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>Autoukrywanie: tworzenie kopii zapasowej przed ukryciem ikon...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>Kopia zapasowa przed autoukrywaniem</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>Autoukrywanie: ukrywanie ikon pulpitu.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>Szybko zapisz bieżący układ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>Pokaż/ukryj ikony pulpitu</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>Otwórz menu Ustawienia</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>Otwórz podręcznik użytkownika online</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Zakończ aplikację</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiaturowe</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>Wskazówka: umieść wskaźnik myszy na przyciskach, aby zobaczyć dodatkowe skróty w etykietkach narzędzi.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Proste, ale zaawansowane narzędzie do zapisywania i przywracania pozycji ikon na pulpicie systemu Windows.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Opracowanie:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Wesprzyj na Ko-fi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Szybki zapis</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>Szybki zapis (zasobnik)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>Przywróć najnowszą</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>Pokaż ikony pulpitu</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Ukryj ikony pulpitu</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ Czasomierz autoukrywania</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Pokaż okno</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>Wymieszaj ikony pulpitu (losowo)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>Losowo zmienia położenie wszystkich ikon pulpitu po utworzeniu obowiązkowej kopii zapasowej.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ Widoczność ikon pulpitu</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>Przełącz widoczność wszystkich ikon pulpitu (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>Pokaż ikony</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>Ukryj ikony</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>Usuń wszystkie kopie zapasowe...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Eksportuj kopie zapasowe...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>Eksportuj kopie zapasowe do folderu lub archiwum ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Importuj kopie zapasowe...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>Importuj pliki kopii zapasowych (.json) lub archiwum ZIP</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>Automatyczny zapis przy zamykaniu</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>Automatyczne przywracanie przy uruchamianiu</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>Sprawdzaj aktualizacje przy uruchamianiu</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>Skalowanie adaptacyjne przy przywracaniu</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>Uruchamiaj zminimalizowaną do zasobnika</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>Minimalizuj do zasobnika przy zamykaniu (przycisk „X”)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ Limit automatycznego czyszczenia kopii zapasowych</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>Wyłączone (zachowaj wszystkie)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>Zachowaj ostatnie 5</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>Zachowaj ostatnie 10</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>Zachowaj ostatnie 25</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>Zachowaj ostatnie 50</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ Autoukrywanie ikon pulpitu</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>Włącz czasomierz autoukrywania</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>Ukryj po...</translation>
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
        <translation>Kopia zapasowa przed autoukrywaniem</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>Powiadom przed ukryciem (1 min / 10 s)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 Motyw</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>Użyj ustawienia systemowego</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>Podręcznik użytkownika online</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Panel statystyk</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Sprawdź aktualizacje...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Wesprzyj na Ko-fi...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>Otwórz menu Ustawienia</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>Wyłącz autoukrywanie</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>Etykieta:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>Opcjonalnie: wpisz opisową etykietę/opis...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>Wybierz profil, aby automatycznie wypełnić pole etykiety</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 ZAPISZ SZYBKĄ KOPIĘ ZAPASOWĄ</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>Zapisz bieżące pozycje ikon pulpitu w nowym pliku z etykietą podaną powyżej.

Skrót: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ PRZYWRÓĆ NAJNOWSZĄ</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>Przywróć pozycje ikon z NAJNOWSZEGO znalezionego pliku kopii zapasowej.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>Otwiera okno wyboru pliku kopii zapasowej do przywrócenia lub usunięcia.

Skrót: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ POKAŻ/UKRYJ IKONY</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>Pokaż lub ukryj wszystkie ikony pulpitu.

Skrót: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Dziennik aktywności:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>Bieżąca rozdzielczość: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Wyczyść dziennik</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>Szybka kopia zapasowa (skrót)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Praca</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Prezentacja</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>Programowanie</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Spotkanie</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Biuro</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Laptop</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>Stacja dokująca / monitor zewnętrzny</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>Czysty pulpit</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>Przed aktualizacją</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>Przed ponownym uruchomieniem</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Ulubione</translation>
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
        <translation>Aktualizowanie widoczności ikon pulpitu...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>Widoczność ikon pulpitu została zaktualizowana.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ Nie udało się pokazać/ukryć ikon pulpitu.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>Próba pokazania ikon pulpitu...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>Ikony pulpitu są teraz widoczne.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ Nie udało się pokazać ikon pulpitu.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>Próba ukrycia ikon pulpitu...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>Ikony pulpitu są teraz ukryte.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ Nie udało się ukryć ikon pulpitu.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>Lista kopii zapasowych zaktualizowana (usunięto element).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>Lista kopii zapasowych zaktualizowana.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>Lista kopii zapasowych zaktualizowana (zaimportowano).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>Otwieranie podręcznika użytkownika online w przeglądarce...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ Nie udało się otworzyć adresu podręcznika</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>Nie można otworzyć podręcznika online.

Odwiedź ręcznie stronę:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>Dostępna jest nowa wersja! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 Dostępna jest nowa wersja: %1 (bieżąca: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>Limit automatycznego czyszczenia: %n kopia zapasowa (0 = wyłączone).</numerusform>
            <numerusform>Limit automatycznego czyszczenia: %n kopie zapasowe (0 = wyłączone).</numerusform>
            <numerusform>Limit automatycznego czyszczenia: %n kopii zapasowych (0 = wyłączone).</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>Zmieniono motyw na: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>Aplikacja zminimalizowana do zasobnika. Kliknij lub kliknij dwukrotnie, aby przywrócić okno.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>Automatyczny zapis pominięty: szybki zapis wykonano mniej niż %1 s temu.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>Automatyczny zapis przy zamykaniu jest włączony. Tworzenie cichej kopii zapasowej...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>Automatyczny zapis układu ikon…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Proszę czekać</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>Dziennik automatycznego zapisu</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>Szybka kopia zapasowa</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>Tworzenie nowej kopii zapasowej ze znacznikiem czasu...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (Etykieta: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Zapisywanie...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>Nie znaleziono plików kopii zapasowych do przywrócenia!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ Przywracanie nie powiodło się: nie znaleziono plików kopii zapasowych.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ Nie rozpoczęto przywracania &apos;%1&apos;: trwa inna operacja.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>Rozpoczynanie przywracania z kopii zapasowej &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Przywracanie...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>Potwierdź mieszanie</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>Czy na pewno chcesz losowo zmienić położenie WSZYSTKICH ikon pulpitu?

**Najpierw zostanie utworzona obowiązkowa kopia zapasowa**.

Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>Rozpoczynanie mieszania ikon pulpitu (losowe rozmieszczenie)...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>Mieszanie ikon...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>Operacja zakończona powodzeniem</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sukces</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>Operacja zakończona powodzeniem! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1: zakończono powodzeniem!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Operacja nie powiodła się</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>Operacja nie powiodła się (%1). Szczegóły znajdziesz w dzienniku.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ Ostrzeżenie: brak metadanych ekranu lub są niekompletne.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ Ostrzeżenie: układ zapisano z %n monitorem, a obecnie monitorów: %1.</numerusform>
            <numerusform>⚠ Ostrzeżenie: układ zapisano z %n monitorami, a obecnie monitorów: %1.</numerusform>
            <numerusform>⚠ Ostrzeżenie: układ zapisano z %n monitorami, a obecnie monitorów: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>Ostrzeżenie o niezgodności monitorów</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Liczba monitorów przy zapisie układu: %1, obecnie podłączonych: %2.

Pozycje ikon zostały przywrócone, ale mogą być niedokładne.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ Ostrzeżenie: rozdzielczości ekranu nie pasują do zapisanego układu.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>Ostrzeżenie o niezgodności rozdzielczości</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Rozdzielczości ekranu co najmniej jednego monitora nie pasują do zapisanego układu.

Pozycje ikon zostały przywrócone, ale mogą być niedokładne.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Nie znaleziono plików kopii zapasowych do usunięcia.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>Nie znaleziono kopii zapasowych</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>Brak plików kopii zapasowych do usunięcia.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>OSTRZEŻENIE: usuwanie wszystkich kopii zapasowych</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>Czy na pewno chcesz trwale usunąć wszystkie pliki kopii zapasowych ikon pulpitu?

Tej operacji nie można cofnąć!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>Rozpoczynanie usuwania wszystkich plików kopii zapasowych...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>Wszystkie pliki kopii zapasowych zostały usunięte.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>Nie udało się usunąć niektórych plików. Szczegóły znajdziesz w dzienniku aktywności.</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>Nd. (stary format)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Nd.</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>Potwierdź przywracanie — podgląd na żywo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikony</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>zostaną przeniesione</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>już na miejscu</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>nieobecne na pulpicie</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Podgląd układu (zapisane pozycje a bieżące):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ Przywróć</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 Przywracanie układu po zmianie monitorów</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Pytaj</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>Uruchamiaj automatycznie po zalogowaniu</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Tavrino będzie uruchamiany w zasobniku po zalogowaniu (%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Tavrino nie będzie już uruchamiany po zalogowaniu.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ Nie można zmienić wpisu autostartu %1: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>Błąd autostartu</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>Zostanie usunięty %n plik kopii zapasowej.</numerusform>
            <numerusform>Zostaną usunięte %n pliki kopii zapasowych.</numerusform>
            <numerusform>Zostanie usuniętych %n plików kopii zapasowych.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>Proste, ale zaawansowane narzędzie do zapisywania i przywracania pozycji ikon na pulpicie, tutaj w środowisku %1.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 Układ zablokowany: ikony przeniesione przez coś innego są przywracane na miejsce.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>Układ odblokowany: ikony pozostają tam, gdzie zostaną przeniesione.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 Blokada układu</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>Umieszczanie nowych ikon</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>Tam, gdzie umieści je pulpit</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>Wolne pole w lewym górnym rogu</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>Wolne pole w prawym dolnym rogu</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>Brakuje części programu: %1</translation>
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
        <translation>WERSJA</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>OPRACOWANIE</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Ładowanie…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Panel statystyk</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>Łącznie kopii zapasowych</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>Przywrócenia</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Zapisy</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>Użycie dysku</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>Średnio ikon</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>Kopie zapasowe w miesiącach</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>Najczęstsze rozdzielczości</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>Najczęściej przenoszone ikony</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>przeniesiono %1×</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>Za mało danych (potrzeba co najmniej 2 kopii zapasowych)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktywność</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>Pierwsza kopia zapasowa</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Ostatnia kopia zapasowa</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>Mieszania</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>Najczęstsza etykieta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>Plik wersji przekracza %1 KiB.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Sprawdzanie zostało anulowane.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>Serwer odpowiedział kodem stanu %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>Brak odpowiedzi serwera w ciągu %n sekundy.</numerusform>
            <numerusform>Brak odpowiedzi serwera w ciągu %n sekund.</numerusform>
            <numerusform>Brak odpowiedzi serwera w ciągu %n sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>Plik wersji nie jest tekstem UTF-8.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Zainstalowana wersja:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Najnowsza wersja:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Sprawdzanie...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Pobierz aktualizację</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>Nie można przeanalizować numerów wersji.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Dostępna jest nowa wersja!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Używasz najnowszej wersji.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>Używasz wersji przedpremierowej.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznana</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>Nie można sprawdzić aktualizacji:</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ już na miejscu</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ zostaną przeniesione</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ nieobecne na pulpicie</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>Podgląd niedostępny</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>Już na miejscu, nie zostaną przeniesione</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>Zostaną przeniesione  (pomarańczowy = teraz,  czerwony = cel)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>W kopii zapasowej, ale nieobecne na pulpicie</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>Wybierz kopię zapasową do porównania</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>Wybierz drugi plik kopii zapasowej:</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
