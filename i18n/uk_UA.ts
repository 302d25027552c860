<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== РЕЗУЛЬТАТИ ПОРІВНЯННЯ ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>Додано %n значок</numerusform>
            <numerusform>Додано %n значки</numerusform>
            <numerusform>Додано %n значків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>Видалено %n значок</numerusform>
            <numerusform>Видалено %n значки</numerusform>
            <numerusform>Видалено %n значків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>Переміщено %n значок</numerusform>
            <numerusform>Переміщено %n значки</numerusform>
            <numerusform>Переміщено %n значків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>Без змін %n значок</numerusform>
            <numerusform>Без змін %n значки</numerusform>
            <numerusform>Без змін %n значків</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- ДОДАНІ ЗНАЧКИ ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- ВИДАЛЕНІ ЗНАЧКИ ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- ПЕРЕМІЩЕНІ ЗНАЧКИ ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ Відмінностей немає — резервні копії ідентичні!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>розмір файлу перевищує обмеження в %1 МіБ</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>жодної з резервних копій більше не існує</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: недійсний файл резервної копії (відсутній словник &apos;icons&apos;)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: ім&apos;я файлу не відповідає формату резервної копії (resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>Недійсний ZIP-файл %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>Не знайдено файлів .json у: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>резервна копія не є об&apos;єктом JSON</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>Виберіть резервну копію, щоб переглянути відомості.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>Вибір, відновлення або видалення резервної копії</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>Виберіть резервну копію для відновлення або клацніть правою кнопкою миші для інших дій.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>Пошук за міткою, роздільною здатністю або датою...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Попередній перегляд макета (збережені позиції та поточні):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>Відновити вибраний макет</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 Порівняти дві вибрані...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Експорт резервних копій...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>Експорт вибраних або всіх резервних копій у папку чи ZIP-архів</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Імпорт резервних копій...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>Імпорт файлів резервних копій (.json) або ZIP-архіву з іншої інсталяції</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>Мітка / опис</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Роздільна здатність</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Дата й час</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>Двічі клацніть, щоб змінити мітку/опис</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Резервні копії не знайдено.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 Відновити вибрану</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 Порівняти з останньою</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Видалити вибрану</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>Не вдалося завантажити файл резервної копії:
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
        <translation>Відновити позиції значків із вибраного файлу резервної копії:

Файл: %1
Роздільна здатність: %2
Значків: %3
Мітка: %4
Дата й час: %5

Ви дійсно бажаєте продовжити?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Підтвердження відновлення</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Підтвердження видалення</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>Ви дійсно бажаєте видалити цю резервну копію?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>Не вдалося видалити файл резервної копії.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>Резервну копію успішно видалено.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>Не вдалося зберегти мітку: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Нічого не вибрано</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>Виберіть резервну копію для порівняння.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>Останню резервну копію не знайдено</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>Та сама резервна копія</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>Вибрано останню резервну копію. Немає з чим порівнювати.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>Спочатку виберіть резервну копію.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>Недостатньо резервних копій</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>Є лише одна резервна копія. Немає з чим порівнювати.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>Не вдалося порівняти резервні копії</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>остання</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Немає резервних копій</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>Немає файлів резервних копій для експорту.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>Усі резервні копії (файлів: %1)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>Лише вибрана резервна копія (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>Експорт резервних копій</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>Що потрібно експортувати?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>ZIP-архів (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>Папка (копіювання файлів .json)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>Формат експорту</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>Виберіть формат експорту:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>Зберегти ZIP-архів</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>ZIP-архіви (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>Не вдалося створити ZIP-архів:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Експорт виконано</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>Резервні копії (%1) експортовано до:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Виберіть папку призначення</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>Експорт виконано частково</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>Експортовано файлів: %1. Помилки:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>Імпорт резервних копій</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>Файли резервних копій (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>Імпорт завершено.

✓ Імпортовано: %1
⏭ Пропущено (вже існують): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Імпорт виконано</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>Помилки:
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Результати імпорту</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>Результати порівняння</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>Порівняння резервних копій:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ Закрити</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>%n значок буде переміщено</numerusform>
            <numerusform>%n значки буде переміщено</numerusform>
            <numerusform>%n значків буде переміщено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n значок уже на місці</numerusform>
            <numerusform>%n значки вже на місці</numerusform>
            <numerusform>%n значків уже на місці</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n значок відсутній на робочому столі</numerusform>
            <numerusform>%n значки відсутні на робочому столі</numerusform>
            <numerusform>%n значків відсутні на робочому столі</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>Немає такого файлу або папки</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не є звичайним файлом</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>розмір файлу перевищує обмеження в %1 МіБ</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>текст у кодуванні UTF-16 або UTF-32; резервна копія має бути в UTF-8</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>Створити резервну копію</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>Відновити вказану або останню резервну копію</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>Запустити без графічного інтерфейсу</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[ТИХИЙ РЕЖИМ]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>Запуск резервного копіювання в тихому режимі...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>Резервна копія з командного рядка (тихий режим)</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>Помилка: не знайдено файлів резервних копій для відновлення останньої.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>Запуск відновлення в тихому режимі з: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>Налаштування та журнал: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>Резервні копії: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>Запустити з вікном, прихованим в області сповіщень</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>З --backup: опис резервної копії</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>Відновити останню резервну копію з описом TAG</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>Під час відновлення: показати, що буде зроблено, нічого не змінюючи</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>Вивести список резервних копій, спочатку новіші: файл, опис, роздільна здатність, значки</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>З --list: вивести один масив JSON</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>Помилка: немає резервної копії з описом &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>Пробний запуск відновлення з: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>Адаптивне масштабування: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>перемістити %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>на місці %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>відсутній  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n значок до переміщення, </numerusform>
            <numerusform>%n значки до переміщення, </numerusform>
            <numerusform>%n значків до переміщення, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n значок уже на місці, </numerusform>
            <numerusform>%n значки вже на місці, </numerusform>
            <numerusform>%n значків уже на місці, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n значок відсутній; нічого не змінено.</numerusform>
            <numerusform>%n значки відсутні; нічого не змінено.</numerusform>
            <numerusform>%n значків відсутні; нічого не змінено.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>Не вдалося знайти вікно подання робочого столу.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ Значки робочого столу успішно приховано.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Значки робочого столу приховано</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>Помилка приховування значків робочого столу: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ Значки робочого столу успішно відображено.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>Значки робочого столу відображено</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>Помилка відображення значків робочого столу: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>Не вдалося знайти вікно робочого столу.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>Помилка перемикання видимості значків робочого столу: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>Значки робочого столу вже відображаються.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>Значки робочого столу вже приховано.</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>невідомі монітори</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ Помилка під час обробки зміни моніторів: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ Монітори змінилися: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ Зміну моніторів не оброблено: виконується інша операція.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ На цих моніторах не було збережено жодної резервної копії (%1).</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ Макет &apos;%1&apos; для цих моніторів не відновлено: значки робочого столу приховано.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>Монітори змінилися</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ Макет &apos;%1&apos; відповідає цим моніторам.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>Є макет, збережений на цих моніторах: %1
Клацніть тут, щоб переглянути й відновити його.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>Відновлення макета, збереженого на цих моніторах: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>Перед зміною моніторів</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ Макет попередніх моніторів збережено як &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n монітор: %1</numerusform>
            <numerusform>%n монітори: %1</numerusform>
            <numerusform>%n моніторів: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Не знайдено файлів резервних копій для видалення.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ Успішно видалено %n файл резервної копії.</numerusform>
            <numerusform>✓ Успішно видалено %n файли резервних копій.</numerusform>
            <numerusform>✓ Успішно видалено %n файлів резервних копій.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ Не вдалося видалити %n файл резервної копії.</numerusform>
            <numerusform>✗ Не вдалося видалити %n файли резервних копій.</numerusform>
            <numerusform>✗ Не вдалося видалити %n файлів резервних копій.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>Автоматичне очищення пропущено: max_count вимкнено (0).</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>Очищення пропущено: поточна кількість (%n) не перевищує ліміт (%1).</numerusform>
            <numerusform>Очищення пропущено: поточна кількість (%n) не перевищує ліміт (%1).</numerusform>
            <numerusform>Очищення пропущено: поточна кількість (%n) не перевищує ліміт (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>Потрібне очищення: поточна кількість (%1) перевищує ліміт (%2). Буде видалено %n найстаріший файл.</numerusform>
            <numerusform>Потрібне очищення: поточна кількість (%1) перевищує ліміт (%2). Буде видалено %n найстаріші файли.</numerusform>
            <numerusform>Потрібне очищення: поточна кількість (%1) перевищує ліміт (%2). Буде видалено %n найстаріших файлів.</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  Видалено найстарішу резервну копію: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  Не вдалося видалити: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>Очищення завершено. Усього видалено %n файл.</numerusform>
            <numerusform>Очищення завершено. Усього видалено %n файли.</numerusform>
            <numerusform>Очищення завершено. Усього видалено %n файлів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>Не вдалося знайти елемент керування ListView робочого столу. Переконайтеся, що значки робочого столу відображаються.</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ Помилка збереження: резервна копія з іменем &apos;%1&apos; вже існує.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>Роздільна здатність монітора: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>Знайдено %n значок. Розпочинається сканування...</numerusform>
            <numerusform>Знайдено %n значки. Розпочинається сканування...</numerusform>
            <numerusform>Знайдено %n значків. Розпочинається сканування...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ Помилка збереження (введення-виведення): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ Збережено %n значок у файл резервної копії &apos;%1&apos;</numerusform>
            <numerusform>✓ Збережено %n значки у файл резервної копії &apos;%1&apos;</numerusform>
            <numerusform>✓ Збережено %n значків у файл резервної копії &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (Опис: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ Помилка збереження: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ Помилка: файл резервної копії не знайдено.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>Спроба відновлення з резервної копії: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>Збережена роздільна здатність (з імені файлу): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ Помилка читання файлу резервної копії (введення-виведення): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ Помилка: недійсний формат файлу резервної копії: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ Помилка: недійсна структура резервної копії (відсутній словник &apos;icons&apos;).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>Відновлення макета (збережено: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  Опис: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ Попередження: роздільна здатність не збігається!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ Адаптивне масштабування ввімкнено: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ Помилка відновлення: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ Відновлено %n значок</numerusform>
            <numerusform>✓ Відновлено %n значки</numerusform>
            <numerusform>✓ Відновлено %n значків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ Пропущено %n значок (не знайдено на робочому столі)</numerusform>
            <numerusform>⚠ Пропущено %n значки (не знайдено на робочому столі)</numerusform>
            <numerusform>⚠ Пропущено %n значків (не знайдено на робочому столі)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>Перемальовування вимкнено на час перемішування...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>Знайдено %n значок. Розпочинається випадкове розміщення...</numerusform>
            <numerusform>Знайдено %n значки. Розпочинається випадкове розміщення...</numerusform>
            <numerusform>Знайдено %n значків. Розпочинається випадкове розміщення...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ Помилка перемішування значків: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ Перемішано позиції %n значка.</numerusform>
            <numerusform>✓ Перемішано позиції %n значків.</numerusform>
            <numerusform>✓ Перемішано позиції %n значків.</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ Робочий стіл знову знайдено після перезапуску оболонки.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ Помилка читання робочого столу: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ Помилка переміщення значків: %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>Попередній перегляд недоступний</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ КРИТИЧНА ПОМИЛКА: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>Примусове оновлення робочого столу...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>Сигнал оновлення робочого столу успішно надіслано.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>Попередження: не вдалося надіслати сигнали оновлення робочого столу: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>Створення обов&apos;язкової швидкої резервної копії перед перемішуванням...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [Резервна копія перед перемішуванням] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>Резервна копія перед перемішуванням</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ Не вдалося створити резервну копію перед перемішуванням. Перемішування скасовано.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>Резервну копію перед перемішуванням успішно створено. Розпочинається перемішування...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 Блокування макета повернуло на місце %n значок: %1</numerusform>
            <numerusform>🔒 Блокування макета повернуло на місце %n значки: %1</numerusform>
            <numerusform>🔒 Блокування макета повернуло на місце %n значків: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>У першу вільну комірку розміщено %n новий значок: %1</numerusform>
            <numerusform>У першу вільну комірку розміщено %n нові значки: %1</numerusform>
            <numerusform>У першу вільну комірку розміщено %n нових значків: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>Не вдалося запустити програму:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Критична помилка</translation>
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
        <translation>Програму запущено згорнутою в область сповіщень.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-Hide enabled: icons will be hidden after %1.</source>
        <translation>Автоприховування ввімкнено: затримка перед приховуванням значків — %1.</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>Автоприховування вимкнено.</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>Інтервал автоприховування: %1.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Інший...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>Інший (%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>Інший інтервал автоприховування</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>Приховувати значки робочого столу через:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>хвилини</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунди</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>Значки робочого столу приховано</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>До автоприховування: %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ До автоприховування: %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ Автоприховування активне (%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Автоприховування</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>До приховування значків робочого столу: %1.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>Автоприховування: створення резервної копії перед приховуванням значків...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>Резервна копія перед автоприховуванням</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>Автоприховування: значки робочого столу приховуються.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>Швидко зберегти поточний макет</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>Показати/приховати значки робочого столу</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>Відкрити меню «Налаштування»</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>Відкрити онлайн-посібник користувача</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Вийти з програми</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сполучення клавіш</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Сполучення клавіш</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>Порада: наведіть вказівник на кнопки, щоб побачити в підказках додаткові сполучення клавіш.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Простий, але потужний інструмент для збереження та відновлення позицій значків робочого столу Windows.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версія:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Розробка:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Підтримати на Ko-fi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Швидке збереження</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>Швидке збереження (область сповіщень)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>Відновити останню</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>Показати значки робочого столу</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Приховати значки робочого столу</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ Таймер автоприховування</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Показати вікно</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>Перемішати значки робочого столу (випадково)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>Випадково розміщує всі значки робочого столу після обов&apos;язкового створення резервної копії.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ Видимість значків робочого столу</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>Перемкнути видимість усіх значків робочого столу (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>Показати значки</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>Приховати значки</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>Видалити всі резервні копії...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Експорт резервних копій...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>Експорт резервних копій у папку чи ZIP-архів</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Імпорт резервних копій...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>Імпорт файлів резервних копій (.json) або ZIP-архіву</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ихід</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>Автозбереження під час виходу</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>Автовідновлення під час запуску</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>Перевіряти оновлення під час запуску</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>Адаптивне масштабування під час відновлення</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>Запускати згорнутою в область сповіщень</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>Згортати в область сповіщень під час закриття (кнопка «X»)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ Ліміт автоматичного очищення резервних копій</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>Вимкнено (зберігати всі)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>Зберігати останні 5</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>Зберігати останні 10</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>Зберігати останні 25</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>Зберігати останні 50</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ Автоприховування значків робочого столу</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>Увімкнути таймер автоприховування</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>Приховувати через...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 секунд</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 хвилина</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 хвилини</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 хвилин</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 хвилин</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 хвилин</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 хвилин</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>Резервна копія перед автоприховуванням</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>Сповіщати перед приховуванням (за 1 хв / 10 с)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 Тема</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>Онлайн-посібник користувача</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Панель статистики</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Перевірити оновлення...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Підтримати на Ko-fi...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>Відкрити меню «Налаштування»</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>Вимкнути автоприховування</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>Мітка:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>Необов&apos;язково: введіть мітку або опис...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>Виберіть профіль, щоб автоматично заповнити поле мітки</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 ШВИДКА РЕЗЕРВНА КОПІЯ</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>Зберегти поточні позиції значків робочого столу в новий файл із зазначеною вище міткою.

Сполучення клавіш: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ ВІДНОВИТИ ОСТАННЮ</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>Відновити позиції значків з ОСТАННЬОГО знайденого файлу резервної копії.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>Відкриває вікно для вибору файлу резервної копії, який потрібно відновити або видалити.

Сполучення клавіш: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ ПОКАЗАТИ/ПРИХОВАТИ ЗНАЧКИ</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>Показати або приховати всі значки робочого столу.

Сполучення клавіш: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Журнал дій:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>Поточна роздільна здатність: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Очистити журнал</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>Швидка резервна копія (сполучення клавіш)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Робота</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Ігри</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Презентація</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>Розробка / програмування</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Зустріч</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Дім</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Офіс</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Ноутбук</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>Док-станція / зовнішній монітор</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>Чистий робочий стіл</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>Перед оновленням</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>Перед перезавантаженням</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Улюблене</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>— Profiles —</source>
        <translation>— Профілі —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>Оновлення видимості значків робочого столу...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>Видимість значків робочого столу оновлено.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ Не вдалося показати/приховати значки робочого столу.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>Спроба показати значки робочого столу...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>Значки робочого столу тепер відображаються.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ Не вдалося показати значки робочого столу.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>Спроба приховати значки робочого столу...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>Значки робочого столу тепер приховано.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ Не вдалося приховати значки робочого столу.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>Список резервних копій оновлено (елемент видалено).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>Список резервних копій оновлено.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>Список резервних копій оновлено (імпорт).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>Відкриття посібника користувача в браузері...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ Не вдалося відкрити адресу посібника</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>Не вдалося відкрити онлайн-посібник.

Відкрийте його вручну:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>Доступна нова версія! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 Доступна нова версія: %1 (поточна: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>Ліміт автоматичного очищення: %n резервна копія (0 = вимкнено).</numerusform>
            <numerusform>Ліміт автоматичного очищення: %n резервні копії (0 = вимкнено).</numerusform>
            <numerusform>Ліміт автоматичного очищення: %n резервних копій (0 = вимкнено).</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системна</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>Тему змінено на: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>Програму згорнуто в область сповіщень. Клацніть або двічі клацніть значок, щоб відновити вікно.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>Автозбереження пропущено: швидке збереження виконувалося менше %1 с тому.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>Автозбереження під час виходу ввімкнено. Виконується резервне копіювання в тихому режимі...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>Автозбереження макета значків…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Зачекайте</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>Журнал автозбереження</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>Швидка резервна копія</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>Створення нової резервної копії з позначкою часу...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (Мітка: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Збереження...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>Не знайдено файлів резервних копій для відновлення!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ Помилка відновлення: файли резервних копій не знайдено.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ Відновлення &apos;%1&apos; не розпочато: виконується інша операція.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>Запуск відновлення з резервної копії &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Відновлення...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>Підтвердження перемішування</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>Ви дійсно бажаєте випадково переставити ВСІ значки робочого столу?

**Спочатку буде створено обов&apos;язкову резервну копію**.

Продовжити?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>Запуск перемішування значків робочого столу (випадкове розміщення)...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>Перемішування значків...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>Операцію успішно завершено</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>Операцію успішно завершено! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1: виконано успішно!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Помилка операції</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>Помилка операції (%1). Докладніше див. у журналі.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ Попередження: метадані дисплея відсутні або неповні.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ Попередження: макет збережено з %n монітором, а зараз моніторів: %1.</numerusform>
            <numerusform>⚠ Попередження: макет збережено з %n моніторами, а зараз моніторів: %1.</numerusform>
            <numerusform>⚠ Попередження: макет збережено з %n моніторами, а зараз моніторів: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>Невідповідність моніторів</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Моніторів під час збереження макета: %1, зараз підключено: %2.

Позиції значків відновлено, але вони можуть бути неточними.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ Попередження: роздільна здатність екрана не збігається зі збереженим макетом.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>Невідповідність роздільної здатності</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Роздільна здатність одного або кількох моніторів не збігається зі збереженим макетом.

Позиції значків відновлено, але вони можуть бути неточними.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Не знайдено файлів резервних копій для видалення.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>Резервні копії не знайдено</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>Немає файлів резервних копій для видалення.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>УВАГА: видалення всіх резервних копій</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>Ви дійсно бажаєте остаточно видалити всі файли резервних копій значків робочого столу?

Цю дію неможливо скасувати!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>Початок видалення всіх файлів резервних копій...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>Усі файли резервних копій успішно видалено.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>Деякі файли не вдалося видалити. Докладніше див. у журналі дій.</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>Н/Д (старий формат)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>Підтвердження відновлення — попередній перегляд</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Роздільна здатність</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Мітка</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Дата й час</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>буде переміщено</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>уже на місці</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>немає на робочому столі</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Попередній перегляд макета (збережені позиції та поточні):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ Відновити</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 Відновлювати макет у разі зміни моніторів</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Запитувати</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>Запускати автоматично під час входу в систему</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Tavrino запускатиметься в області сповіщень під час входу в систему (%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Tavrino більше не запускатиметься під час входу в систему.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ Не вдалося змінити елемент автозапуску %1: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>Помилка автозапуску</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>Буде видалено %n файл резервної копії.</numerusform>
            <numerusform>Буде видалено %n файли резервних копій.</numerusform>
            <numerusform>Буде видалено %n файлів резервних копій.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>Простий, але потужний інструмент для збереження та відновлення позицій значків робочого столу, тут у середовищі %1.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 Макет заблоковано: значки, переміщені ззовні, повертаються на місце.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>Макет розблоковано: значки залишаються там, куди їх перемістили.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 Блокувати макет</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>Розміщення нових значків</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>Там, куди їх розміщує робочий стіл</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>Вільна комірка в лівому верхньому куті</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>Вільна комірка в правому нижньому куті</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>Бракує частини програми: %1</translation>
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
        <translation>ВЕРСІЯ</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>РОЗРОБКА</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Завантаження…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Панель статистики</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>Усього резервних копій</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>Відновлення</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Збереження</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>Місце на диску</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>Значків у середньому</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>Резервні копії за місяцями</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>Найчастіші роздільні здатності</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>Найчастіше переміщувані значки</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>переміщено %1×</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>Недостатньо даних (потрібно щонайменше 2 резервні копії)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Активність</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>Перша резервна копія</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Остання резервна копія</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>Перемішування</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>Найчастіша мітка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>Розмір файлу версії перевищує %1 КіБ.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Перевірку скасовано.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>Сервер повернув стан %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>Немає відповіді від сервера протягом %n секунди.</numerusform>
            <numerusform>Немає відповіді від сервера протягом %n секунд.</numerusform>
            <numerusform>Немає відповіді від сервера протягом %n секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>Файл версії не є текстом у кодуванні UTF-8.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Перевірка оновлень</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Установлена версія:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Остання версія:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Перевірка...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Завантажити оновлення</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Перевірити знову</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>Не вдалося розібрати номери версій.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Доступна нова версія!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Ви використовуєте останню версію.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>Ви використовуєте передрелізну версію.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>Не вдалося перевірити оновлення:</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ уже на місці</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ буде переміщено</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ немає на робочому столі</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>Попередній перегляд недоступний</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>Уже на місці, не буде переміщено</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>Буде переміщено  (помаранчевий = зараз,  червоний = ціль)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>У резервній копії, але немає на робочому столі</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>Вибір резервної копії для порівняння</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>Виберіть другий файл резервної копії:</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Порівняти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
</TS>
