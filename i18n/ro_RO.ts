<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== REZULTATELE COMPARAȚIEI ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>Pictogramă adăugată: %n</numerusform>
            <numerusform>Pictograme adăugate: %n</numerusform>
            <numerusform>Pictograme adăugate: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>Pictogramă eliminată: %n</numerusform>
            <numerusform>Pictograme eliminate: %n</numerusform>
            <numerusform>Pictograme eliminate: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>Pictogramă mutată: %n</numerusform>
            <numerusform>Pictograme mutate: %n</numerusform>
            <numerusform>Pictograme mutate: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>Pictogramă nemodificată: %n</numerusform>
            <numerusform>Pictograme nemodificate: %n</numerusform>
            <numerusform>Pictograme nemodificate: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- PICTOGRAME ADĂUGATE ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- PICTOGRAME ELIMINATE ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- PICTOGRAME MUTATE ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ Nicio diferență - copiile de rezervă sunt identice!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>fișierul depășește limita de %1 MiB</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>niciuna dintre copiile de rezervă nu mai există</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: nu este un fișier valid de copie de rezervă (lipsește dicționarul &apos;icons&apos;)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: nu este un nume de fișier de copie de rezervă (resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>Fișier ZIP nevalid %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>Nu s-au găsit fișiere .json în: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>copia de rezervă nu este un obiect JSON</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>Selectați o copie de rezervă pentru a vedea detaliile.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>Selectați, restaurați sau ștergeți copia de rezervă</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>Selectați o copie de rezervă de restaurat sau faceți clic dreapta pentru opțiuni.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>Căutați după etichetă, rezoluție sau dată...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Previzualizare aspect (poziții salvate față de cele curente):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>Restaurare aspect selectat</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 Comparare două selectate...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Export copii de rezervă...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>Exportați copiile de rezervă selectate sau pe toate într-un folder sau într-o arhivă ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Import copii de rezervă...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>Importați fișiere de copie de rezervă (.json) sau o arhivă ZIP de la altă instalare</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>Etichetă / Descriere</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rezoluție</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Pictograme</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Dată și oră</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>Faceți dublu clic pentru a edita eticheta/descrierea</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Nu s-au găsit copii de rezervă.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niciuna</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 Restaurare selecție</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 Comparare cu cea mai recentă</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Ștergere selecție</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>Încărcarea fișierului de copie de rezervă nu a reușit:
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
        <translation>Restaurați pozițiile pictogramelor din fișierul de copie de rezervă selectat:

Fișier: %1
Rezoluție: %2
Pictograme: %3
Etichetă: %4
Dată și oră: %5

Sigur doriți să continuați?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Indisponibil</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Confirmare restaurare</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmare ștergere</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>Sigur doriți să ștergeți această copie de rezervă?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>Ștergerea fișierului de copie de rezervă nu a reușit.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succes</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>Copia de rezervă a fost ștearsă.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>Salvarea etichetei nu a reușit: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Nicio selecție</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>Selectați o copie de rezervă pentru comparare.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>Nu s-a găsit cea mai recentă copie de rezervă</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>Aceeași copie de rezervă</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>Ați selectat cea mai recentă copie de rezervă. Nu există nimic de comparat.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>Selectați mai întâi o copie de rezervă.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>Copii de rezervă insuficiente</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>Există o singură copie de rezervă. Nu există nimic cu care să fie comparată.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>Compararea copiilor de rezervă nu a reușit</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>cea mai recentă</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Nicio copie de rezervă</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>Nu există fișiere de copie de rezervă de exportat.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>Toate copiile de rezervă (fișiere: %1)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>Doar copia de rezervă selectată (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>Export copii de rezervă</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>Ce doriți să exportați?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>Arhivă ZIP (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>Folder (copiere fișiere .json)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>Format de export</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>Alegeți formatul de export:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>Salvare arhivă ZIP</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>Arhive ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Exportul nu a reușit</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>Nu s-a putut crea arhiva ZIP:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Export reușit</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>Copii de rezervă exportate: %1. Destinație:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Selectați folderul de destinație</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>Export parțial</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>Fișiere exportate: %1. Erori:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>Import copii de rezervă</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>Fișiere de copie de rezervă (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>Import finalizat.

✓ Importate: %1
⏭ Omise (există deja): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Import reușit</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>Erori:
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Rezultatele importului</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>Rezultatele comparației</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>Se compară copiile de rezervă:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ Închidere</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>%n pictogramă va fi mutată</numerusform>
            <numerusform>%n pictograme vor fi mutate</numerusform>
            <numerusform>%n de pictograme vor fi mutate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n pictogramă este deja la locul ei</numerusform>
            <numerusform>%n pictograme sunt deja la locul lor</numerusform>
            <numerusform>%n de pictograme sunt deja la locul lor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n pictogramă nu este pe desktop</numerusform>
            <numerusform>%n pictograme nu sunt pe desktop</numerusform>
            <numerusform>%n de pictograme nu sunt pe desktop</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>Fișierul sau directorul nu există</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nu este un fișier obișnuit</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>fișierul depășește limita de %1 MiB</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>textul este în UTF-16 sau UTF-32; o copie de rezervă trebuie să fie în UTF-8</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>Efectuează o copie de rezervă</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>Restaurează o anumită copie de rezervă sau pe cea mai recentă</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>Rulează fără a afișa interfața grafică</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[SILENȚIOS]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>Se pornește copierea de rezervă silențioasă...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>Copie de rezervă silențioasă (CLI)</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>Eroare: Nu s-au găsit fișiere de copie de rezervă pentru restaurarea celei mai recente.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>Se pornește restaurarea silențioasă din: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>Setări și jurnal: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>Copii de rezervă: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>Pornește cu fereastra ascunsă în zona de notificare</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>Cu --backup: descrierea copiei de rezervă</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>Restaurează cea mai recentă copie de rezervă cu descrierea TAG</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>La restaurare: afișează ce s-ar face și nu modifică nimic</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>Listează copiile de rezervă, cele mai recente primele: fișier, descriere, rezoluție, pictograme</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>Cu --list: afișează un singur tablou JSON</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>Eroare: Nicio copie de rezervă nu are descrierea &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>Rulare de probă a restaurării din: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>Scalare adaptivă: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>mută %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>la locul ei %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>lipsește  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n pictogramă de mutat, </numerusform>
            <numerusform>%n pictograme de mutat, </numerusform>
            <numerusform>%n de pictograme de mutat, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n pictogramă deja la locul ei, </numerusform>
            <numerusform>%n pictograme deja la locul lor, </numerusform>
            <numerusform>%n de pictograme deja la locul lor, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n pictogramă lipsește; nu s-a modificat nimic.</numerusform>
            <numerusform>%n pictograme lipsesc; nu s-a modificat nimic.</numerusform>
            <numerusform>%n de pictograme lipsesc; nu s-a modificat nimic.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>Fereastra vizualizării desktopului nu a putut fi găsită.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ Pictogramele de pe desktop au fost ascunse.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Pictogramele de pe desktop sunt ascunse</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>Eroare la ascunderea pictogramelor de pe desktop: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ Pictogramele de pe desktop au fost afișate.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>Pictogramele de pe desktop sunt afișate</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>Eroare la afișarea pictogramelor de pe desktop: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>Fereastra desktopului nu a putut fi găsită.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>Eroare la comutarea vizibilității pictogramelor de pe desktop: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>Pictogramele de pe desktop sunt deja vizibile.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>Pictogramele de pe desktop sunt deja ascunse.</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>monitoare necunoscute</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ Eroare la gestionarea schimbării monitoarelor: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ Monitoarele s-au schimbat: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ Schimbarea monitoarelor nu a fost tratată: o altă operațiune este încă în desfășurare.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ Nu a fost salvată nicio copie de rezervă pe aceste monitoare (%1).</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ Aspectul &apos;%1&apos; pentru aceste monitoare nu a fost restaurat: pictogramele de pe desktop sunt ascunse.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>Monitoarele s-au schimbat</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ Aspectul &apos;%1&apos; corespunde acestor monitoare.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>Există un aspect salvat pe aceste monitoare: %1
Faceți clic aici pentru a-l previzualiza și a-l restaura.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>Se restaurează aspectul salvat pe aceste monitoare: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>Înainte de schimbarea monitoarelor</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ Aspectul monitoarelor anterioare a fost salvat ca &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n monitor: %1</numerusform>
            <numerusform>%n monitoare: %1</numerusform>
            <numerusform>%n de monitoare: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Nu s-au găsit fișiere de copie de rezervă de șters.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ A fost șters %n fișier de copie de rezervă.</numerusform>
            <numerusform>✓ Au fost șterse %n fișiere de copie de rezervă.</numerusform>
            <numerusform>✓ Au fost șterse %n de fișiere de copie de rezervă.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ Ștergerea a %n fișier de copie de rezervă nu a reușit.</numerusform>
            <numerusform>✗ Ștergerea a %n fișiere de copie de rezervă nu a reușit.</numerusform>
            <numerusform>✗ Ștergerea a %n de fișiere de copie de rezervă nu a reușit.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>Curățarea automată a fost omisă: max_count este dezactivat (0).</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>Curățare omisă: numărul curent (%n) se încadrează în limită (%1).</numerusform>
            <numerusform>Curățare omisă: numărul curent (%n) se încadrează în limită (%1).</numerusform>
            <numerusform>Curățare omisă: numărul curent (%n) se încadrează în limită (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>Curățare necesară: numărul curent (%1) depășește limita (%2). Se șterge %n fișier, cel mai vechi.</numerusform>
            <numerusform>Curățare necesară: numărul curent (%1) depășește limita (%2). Se șterg cele mai vechi %n fișiere.</numerusform>
            <numerusform>Curățare necesară: numărul curent (%1) depășește limita (%2). Se șterg cele mai vechi %n de fișiere.</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  S-a șters cea mai veche copie de rezervă: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  Ștergerea nu a reușit: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>Curățare finalizată. Total șters: %n fișier.</numerusform>
            <numerusform>Curățare finalizată. Total șters: %n fișiere.</numerusform>
            <numerusform>Curățare finalizată. Total șters: %n de fișiere.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>Controlul ListView al desktopului nu a putut fi găsit. Asigurați-vă că pictogramele de pe desktop sunt vizibile.</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ Eroare la salvare: există deja o copie de rezervă numită &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>Rezoluția monitorului: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>S-a găsit %n pictogramă. Se începe scanarea...</numerusform>
            <numerusform>S-au găsit %n pictograme. Se începe scanarea...</numerusform>
            <numerusform>S-au găsit %n de pictograme. Se începe scanarea...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ Eroare la salvare (I/O): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ S-a salvat %n pictogramă în fișierul de copie de rezervă &apos;%1&apos;</numerusform>
            <numerusform>✓ S-au salvat %n pictograme în fișierul de copie de rezervă &apos;%1&apos;</numerusform>
            <numerusform>✓ S-au salvat %n de pictograme în fișierul de copie de rezervă &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (Descriere: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ Eroare la salvare: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ Eroare: Fișierul de copie de rezervă nu a fost găsit.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>Se încearcă restaurarea din copia de rezervă: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>Rezoluție salvată (din numele fișierului): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ Eroare la citirea fișierului de copie de rezervă (I/O): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ Eroare: Format nevalid al fișierului de copie de rezervă: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ Eroare: Structură nevalidă a copiei de rezervă (lipsește dicționarul &apos;icons&apos;).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>Se restaurează aspectul (salvat: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  Descriere: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ Avertisment: Rezoluțiile nu corespund!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ Scalare adaptivă activată: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ Eroare la restaurare: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ S-a restaurat %n pictogramă</numerusform>
            <numerusform>✓ S-au restaurat %n pictograme</numerusform>
            <numerusform>✓ S-au restaurat %n de pictograme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ S-a omis %n pictogramă (nu a fost găsită pe desktop)</numerusform>
            <numerusform>⚠ S-au omis %n pictograme (nu au fost găsite pe desktop)</numerusform>
            <numerusform>⚠ S-au omis %n de pictograme (nu au fost găsite pe desktop)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>Redesenarea a fost dezactivată pentru amestecare...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>S-a găsit %n pictogramă. Se începe poziționarea aleatorie...</numerusform>
            <numerusform>S-au găsit %n pictograme. Se începe poziționarea aleatorie...</numerusform>
            <numerusform>S-au găsit %n de pictograme. Se începe poziționarea aleatorie...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ Eroare la amestecarea pictogramelor: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ S-a amestecat poziția pentru %n pictogramă.</numerusform>
            <numerusform>✓ S-au amestecat pozițiile pentru %n pictograme.</numerusform>
            <numerusform>✓ S-au amestecat pozițiile pentru %n de pictograme.</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ Desktopul a fost găsit din nou după o repornire a shell-ului.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ Eroare la citirea desktopului: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ Eroare la mutarea pictogramelor: %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>Previzualizare indisponibilă</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ EROARE CRITICĂ: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>Se forțează reîmprospătarea desktopului...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>Semnalul de reîmprospătare a desktopului a fost trimis.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>Avertisment: Trimiterea semnalelor de reîmprospătare a desktopului nu a reușit: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>Se efectuează copia de rezervă rapidă obligatorie înainte de amestecare...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [Copie de rezervă înainte de amestecare] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>Copie de rezervă înainte de amestecare</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ Copia de rezervă dinaintea amestecării nu a reușit. Operațiunea de amestecare este anulată.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>Copia de rezervă dinaintea amestecării s-a finalizat cu succes. Se începe amestecarea...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 Blocarea aspectului a readus la loc %n pictogramă: %1</numerusform>
            <numerusform>🔒 Blocarea aspectului a readus la loc %n pictograme: %1</numerusform>
            <numerusform>🔒 Blocarea aspectului a readus la loc %n de pictograme: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>S-a plasat %n pictogramă nouă în prima celulă liberă: %1</numerusform>
            <numerusform>S-au plasat %n pictograme noi în prima celulă liberă: %1</numerusform>
            <numerusform>S-au plasat %n de pictograme noi în prima celulă liberă: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>Pornirea aplicației nu a reușit:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Eroare critică</translation>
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
        <translation>Aplicația a pornit minimizată în zona de notificare.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minute</numerusform>
            <numerusform>%n de minute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n secundă</numerusform>
            <numerusform>%n secunde</numerusform>
            <numerusform>%n de secunde</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-Hide enabled: icons will be hidden after %1.</source>
        <translation>Ascundere automată activată: pictogramele vor fi ascunse după %1.</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>Ascundere automată dezactivată.</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>Intervalul de ascundere automată a fost setat la %1.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizat...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>Personalizat (%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>Interval personalizat de ascundere automată</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>Ascundeți pictogramele de pe desktop după:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secunde</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>Pictogramele de pe desktop sunt ascunse</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>Ascundere automată în %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ Ascundere automată în %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ Ascundere automată armată (%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Ascundere automată</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>Pictogramele de pe desktop vor fi ascunse în %1.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>Ascundere automată: se creează o copie de rezervă înainte de ascunderea pictogramelor...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>Copie de rezervă pentru ascunderea automată</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>Ascundere automată: se ascund acum pictogramele de pe desktop.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>Salvare rapidă a aspectului curent</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschidere</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>Afișare/ascundere pictograme de pe desktop</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>Deschidere meniu Setări</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>Deschidere manual de utilizare online</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Ieșire din aplicație</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Comenzi rapide de la tastatură</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Comandă rapidă</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acțiune</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>Sfat: Țineți mouse-ul deasupra butoanelor pentru a vedea comenzi rapide suplimentare în sfaturile ecran.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Un instrument simplu, dar puternic, pentru salvarea și restaurarea pozițiilor pictogramelor de pe desktopul Windows.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versiune:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Dezvoltare:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Sprijiniți pe Ko-fi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Salvare rapidă</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>Salvare rapidă (zona de notificare)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>Restaurare cea mai recentă</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>Afișare pictograme de pe desktop</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Ascundere pictograme de pe desktop</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ Temporizator ascundere automată</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Afișare fereastră</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fișier</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>Amestecare pictograme de pe desktop (aleatoriu)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>Așază aleatoriu toate pictogramele de pe desktop, după crearea unei copii de rezervă obligatorii.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ Vizibilitatea pictogramelor de pe desktop</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>Comutați vizibilitatea tuturor pictogramelor de pe desktop (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>Afișare pictograme</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>Ascundere pictograme</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>Ștergere toate copiile de rezervă...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Export copii de rezervă...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>Exportați copiile de rezervă într-un folder sau într-o arhivă ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Import copii de rezervă...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>Importați fișiere de copie de rezervă (.json) sau o arhivă ZIP</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Setări</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>Salvare automată la ieșire</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>Restaurare automată la pornire</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>Căutare actualizări la pornire</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>Activare scalare adaptivă la restaurare</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>Pornire minimizată în zona de notificare</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>Minimizare în zona de notificare la închidere (butonul &apos;X&apos;)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ Limită pentru curățarea automată a copiilor de rezervă</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>Dezactivat (se păstrează toate)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>Se păstrează ultimele 5</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>Se păstrează ultimele 10</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>Se păstrează ultimele 25</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>Se păstrează ultimele 50</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ Ascundere automată pictograme de pe desktop</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>Activare temporizator ascundere automată</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>Ascundere după...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 de secunde</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minut</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minute</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minute</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minute</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minute</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 de minute</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>Copie de rezervă înainte de ascunderea automată</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>Notificare înainte de ascundere (1 min / 10 s)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 Temă</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>Utilizare setare sistem</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luminoasă</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Întunecată</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>Manual de utilizare online</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Tablou de bord cu statistici</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Căutare actualizări...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Despre</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Sprijiniți pe Ko-fi...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>Deschidere meniu Setări</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>Dezactivare ascundere automată</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>Etichetă salvare:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>Opțional: introduceți o etichetă/descriere sugestivă...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>Selectați un profil pentru a completa automat câmpul etichetei</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 SALVARE COPIE DE REZERVĂ RAPIDĂ</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>Salvați pozițiile curente ale pictogramelor de pe desktop într-un fișier nou, folosind eticheta de mai sus.

Comandă rapidă: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ RESTAURARE CEA MAI RECENTĂ</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>Restaurați pozițiile pictogramelor din CEL MAI RECENT fișier de copie de rezervă găsit.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>Deschide o fereastră pentru a selecta un anumit fișier de copie de rezervă de restaurat sau de șters.

Comandă rapidă: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ AFIȘARE/ASCUNDERE PICTOGRAME</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>Afișați sau ascundeți toate pictogramele de pe desktop.

Comandă rapidă: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Jurnal de activitate:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>Rezoluție curentă: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Golire jurnal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>Copie de rezervă rapidă (comandă rapidă)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Serviciu</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Jocuri</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Prezentare</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>Dezvoltare / Programare</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Ședință</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Acasă</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Birou</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Laptop</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>Stație de andocare / Monitor extern</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>Desktop curat</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>Înainte de actualizare</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>Înainte de repornire</translation>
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
        <translation>— Profiluri —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>Se actualizează vizibilitatea pictogramelor de pe desktop...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>Vizibilitatea pictogramelor de pe desktop a fost actualizată.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ Afișarea/ascunderea pictogramelor de pe desktop nu a reușit.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>Se încearcă afișarea pictogramelor de pe desktop...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>Pictogramele de pe desktop sunt acum vizibile.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ Afișarea pictogramelor de pe desktop nu a reușit.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>Se încearcă ascunderea pictogramelor de pe desktop...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>Pictogramele de pe desktop sunt acum ascunse.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ Ascunderea pictogramelor de pe desktop nu a reușit.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>Lista copiilor de rezervă a fost actualizată (element șters).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>Lista copiilor de rezervă a fost actualizată.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>Lista copiilor de rezervă a fost actualizată (import).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>Se deschide manualul de utilizare online în browser...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ Deschiderea URL-ului manualului nu a reușit</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>Manualul online nu a putut fi deschis.

Accesați manual adresa:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>Este disponibilă o versiune nouă! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 Este disponibilă o versiune nouă: %1 (curentă: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>Limita de curățare automată a fost setată la: %n copie de rezervă (0 = dezactivat).</numerusform>
            <numerusform>Limita de curățare automată a fost setată la: %n copii de rezervă (0 = dezactivat).</numerusform>
            <numerusform>Limita de curățare automată a fost setată la: %n de copii de rezervă (0 = dezactivat).</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>Tema a fost schimbată în: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>Aplicația a fost minimizată în zona de notificare. Faceți clic sau dublu clic pentru a o restaura.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>Salvarea automată a fost omisă: o salvare rapidă a fost efectuată acum mai puțin de %1 secunde.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>Salvarea automată la ieșire este activată. Se efectuează o copie de rezervă silențioasă...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>Salvare automată a aspectului pictogramelor…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Așteptați</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>Jurnal salvare automată</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>Copie de rezervă rapidă</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>Se începe o copie de rezervă nouă, marcată cu data și ora...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (Etichetă: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Se salvează...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>Nu s-au găsit fișiere de copie de rezervă de restaurat!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ Restaurarea nu a reușit: Nu s-au găsit fișiere de copie de rezervă.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ Restaurarea din &apos;%1&apos; nu a pornit: o altă operațiune este încă în desfășurare.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>Se începe restaurarea din copia de rezervă &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Se restaurează...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>Confirmare amestecare</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>Sigur doriți să așezați aleatoriu TOATE pictogramele de pe desktop?

**Mai întâi se va crea o copie de rezervă obligatorie**.

Doriți să continuați?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>Se începe amestecarea (aranjarea aleatorie) a pictogramelor de pe desktop...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>Se amestecă pictogramele...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>Operațiune finalizată cu succes</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succes</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>Operațiune finalizată cu succes! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1 reușită!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Operațiunea nu a reușit</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>Operațiunea nu a reușit (%1). Consultați jurnalul pentru detalii.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ Avertisment: Metadatele afișajului lipsesc sau sunt incomplete.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ Avertisment: Salvat (%n monitor) față de curent (monitoare: %1).</numerusform>
            <numerusform>⚠ Avertisment: Salvat (%n monitoare) față de curent (monitoare: %1).</numerusform>
            <numerusform>⚠ Avertisment: Salvat (%n de monitoare) față de curent (monitoare: %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>Avertisment: număr diferit de monitoare</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Monitoare la salvarea aspectului: %1. Monitoare conectate în prezent: %2.

Pozițiile pictogramelor au fost restaurate, dar pot fi inexacte.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ Avertisment: Rezoluțiile ecranului nu corespund aspectului salvat.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>Avertisment: rezoluții diferite</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Rezoluțiile ecranului pentru unul sau mai multe monitoare nu corespund aspectului salvat.

Pozițiile pictogramelor au fost restaurate, dar pot fi inexacte.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Nu s-au găsit fișiere de copie de rezervă de șters.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>Nu s-au găsit copii de rezervă</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>Nu există fișiere de copie de rezervă de șters.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>AVERTISMENT: Ștergere toate copiile de rezervă</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>Sigur doriți să ștergeți definitiv toate fișierele de copie de rezervă ale pictogramelor de pe desktop?

Această acțiune nu poate fi anulată!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>Se începe ștergerea tuturor fișierelor de copie de rezervă...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>Toate fișierele de copie de rezervă au fost șterse.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>Unele fișiere nu au putut fi șterse. Consultați jurnalul de activitate pentru detalii.</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>Indisponibil (format vechi)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Indisponibil</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>Confirmare restaurare — Previzualizare în timp real</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rezoluție</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Pictograme</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Dată și oră</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>vor fi mutate</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>deja la locul lor</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>nu sunt pe desktop</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Previzualizare aspect (poziții salvate față de cele curente):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ Restaurare</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 Restaurare aspect la schimbarea monitoarelor</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Dezactivat</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Întreabă</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>Pornire automată la autentificare</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Tavrino va porni în zona de notificare la autentificare (%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Tavrino nu va mai porni la autentificare.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ Nu s-a putut modifica intrarea de pornire automată %1: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>Eroare la pornirea automată</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>Va fi șters %n fișier de copie de rezervă.</numerusform>
            <numerusform>Vor fi șterse %n fișiere de copie de rezervă.</numerusform>
            <numerusform>Vor fi șterse %n de fișiere de copie de rezervă.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>Un instrument simplu, dar puternic, pentru salvarea și restaurarea pozițiilor pictogramelor de pe desktop, aici pe %1.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 Aspect blocat: pictogramele mutate de altceva sunt readuse la loc.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>Aspect deblocat: pictogramele rămân acolo unde sunt mutate.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 Blocare aspect</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>Plasare pictograme noi</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>Acolo unde le pune desktopul</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>Celula liberă din stânga sus</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>Celula liberă din dreapta jos</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>Lipsește o parte a programului: %1</translation>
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
        <translation>VERSIUNE</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>DEZVOLTARE</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Se încarcă…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Tablou de bord cu statistici</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>Total copii de rezervă</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>Restaurări</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Salvări</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>Spațiu pe disc utilizat</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>Pictograme în medie</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>Copii de rezervă pe lună</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>Rezoluții frecvente</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>Cele mai mutate pictograme</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>mutată: %1×</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>Date insuficiente (sunt necesare cel puțin 2 copii de rezervă)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activitate</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>Prima copie de rezervă</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Ultima copie de rezervă</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>Amestecări</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>Eticheta cea mai folosită</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>Fișierul de versiune depășește %1 KiB.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Verificarea a fost anulată.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>Serverul a răspuns cu starea %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>Niciun răspuns de la server în %n secundă.</numerusform>
            <numerusform>Niciun răspuns de la server în %n secunde.</numerusform>
            <numerusform>Niciun răspuns de la server în %n de secunde.</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>Fișierul de versiune nu este text UTF-8.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Căutare actualizări</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Versiune instalată:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Cea mai recentă versiune:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Se verifică...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Descărcare actualizare</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Verificare din nou</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>Numerele de versiune nu au putut fi analizate.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Este disponibilă o versiune nouă!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Utilizați cea mai recentă versiune.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>Utilizați o versiune preliminară.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscută</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>Nu s-a putut căuta o actualizare:</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ deja la locul lor</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ vor fi mutate</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ nu sunt pe desktop</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>Previzualizare indisponibilă</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>Deja la locul lor, nu vor fi mutate</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>Vor fi mutate  (portocaliu = acum,  roșu = țintă)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>În copia de rezervă, dar nu pe desktop</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>Alegeți copia de rezervă cu care se compară</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>Selectați al doilea fișier de copie de rezervă:</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
</context>
</TS>
