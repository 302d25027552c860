<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== РЕЗУЛЬТАТЫ СРАВНЕНИЯ ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>Добавлен %n значок</numerusform>
            <numerusform>Добавлено %n значка</numerusform>
            <numerusform>Добавлено %n значков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>Удалён %n значок</numerusform>
            <numerusform>Удалено %n значка</numerusform>
            <numerusform>Удалено %n значков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>Перемещён %n значок</numerusform>
            <numerusform>Перемещено %n значка</numerusform>
            <numerusform>Перемещено %n значков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>Не изменён %n значок</numerusform>
            <numerusform>Не изменено %n значка</numerusform>
            <numerusform>Не изменено %n значков</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- ДОБАВЛЕННЫЕ ЗНАЧКИ ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- УДАЛЁННЫЕ ЗНАЧКИ ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- ПЕРЕМЕЩЁННЫЕ ЗНАЧКИ ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ Различий нет — резервные копии идентичны!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>размер файла превышает ограничение в %1 МиБ</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>ни одной из резервных копий больше не существует</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: недопустимый файл резервной копии (отсутствует словарь &apos;icons&apos;)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: имя файла не соответствует формату резервной копии (resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>Недопустимый ZIP-файл %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>Не найдено файлов .json в: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>резервная копия не является объектом JSON</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>Выберите резервную копию, чтобы просмотреть сведения.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>Выбор, восстановление или удаление резервной копии</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>Выберите резервную копию для восстановления или щёлкните правой кнопкой мыши для других действий.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>Поиск по метке, разрешению или дате...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Предпросмотр макета (сохранённые позиции и текущие):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>Восстановить выбранный макет</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 Сравнить две выбранные...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Экспорт резервных копий...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>Экспорт выбранных или всех резервных копий в папку или ZIP-архив</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Импорт резервных копий...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>Импорт файлов резервных копий (.json) или ZIP-архива с другой установки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>Метка / описание</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>Дважды щёлкните, чтобы изменить метку/описание</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Резервные копии не найдены.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 Восстановить выбранную</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 Сравнить с последней</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Удалить выбранную</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>Не удалось загрузить файл резервной копии:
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
        <translation>Восстановить позиции значков из выбранного файла резервной копии:

Файл: %1
Разрешение: %2
Значков: %3
Метка: %4
Дата и время: %5

Вы действительно хотите продолжить?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Подтверждение восстановления</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>Вы действительно хотите удалить эту резервную копию?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>Не удалось удалить файл резервной копии.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>Резервная копия успешно удалена.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>Не удалось сохранить метку: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Ничего не выбрано</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>Выберите резервную копию для сравнения.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>Последняя резервная копия не найдена</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>Та же резервная копия</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>Выбрана последняя резервная копия. Сравнивать не с чем.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>Сначала выберите резервную копию.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>Недостаточно резервных копий</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>Есть только одна резервная копия. Сравнивать не с чем.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>Не удалось сравнить резервные копии</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>последняя</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Нет резервных копий</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>Нет файлов резервных копий для экспорта.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>Все резервные копии (файлов: %1)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>Только выбранная резервная копия (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>Экспорт резервных копий</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>Что вы хотите экспортировать?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>ZIP-архив (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>Папка (копирование файлов .json)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>Формат экспорта</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>Выберите формат экспорта:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>Сохранить ZIP-архив</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>ZIP-архивы (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>Не удалось создать ZIP-архив:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Экспорт выполнен</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>Резервные копии (%1) экспортированы в:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Выберите папку назначения</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>Экспорт выполнен частично</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>Экспортировано файлов: %1. Ошибки:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>Импорт резервных копий</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>Файлы резервных копий (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>Импорт завершён.

✓ Импортировано: %1
⏭ Пропущено (уже существуют): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Импорт выполнен</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>Ошибки:
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Результаты импорта</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>Результаты сравнения</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>Сравнение резервных копий:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ Закрыть</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>%n значок будет перемещён</numerusform>
            <numerusform>%n значка будут перемещены</numerusform>
            <numerusform>%n значков будут перемещены</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n значок уже на месте</numerusform>
            <numerusform>%n значка уже на месте</numerusform>
            <numerusform>%n значков уже на месте</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n значок отсутствует на рабочем столе</numerusform>
            <numerusform>%n значка отсутствуют на рабочем столе</numerusform>
            <numerusform>%n значков отсутствуют на рабочем столе</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>Нет такого файла или папки</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не является обычным файлом</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>размер файла превышает ограничение в %1 МиБ</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>текст в кодировке UTF-16 или UTF-32; резервная копия должна быть в UTF-8</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>Создать резервную копию</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>Восстановить указанную или последнюю резервную копию</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>Запустить без графического интерфейса</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[ТИХИЙ РЕЖИМ]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>Запуск резервного копирования в тихом режиме...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>Резервная копия из командной строки (тихий режим)</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>Ошибка: не найдено файлов резервных копий для восстановления последней.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>Запуск восстановления в тихом режиме из: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>Настройки и журнал: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>Резервные копии: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>Запустить с окном, скрытым в области уведомлений</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>С --backup: описание резервной копии</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>Восстановить последнюю резервную копию с описанием TAG</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>При восстановлении: показать, что будет сделано, ничего не меняя</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>Вывести список резервных копий, сначала новые: файл, описание, разрешение, значки</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>С --list: вывести один массив JSON</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>Ошибка: нет резервной копии с описанием &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>Пробный запуск восстановления из: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>Адаптивное масштабирование: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>переместить %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>на месте %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>отсутствует  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n значок к перемещению, </numerusform>
            <numerusform>%n значка к перемещению, </numerusform>
            <numerusform>%n значков к перемещению, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n значок уже на месте, </numerusform>
            <numerusform>%n значка уже на месте, </numerusform>
            <numerusform>%n значков уже на месте, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n значок отсутствует; ничего не изменено.</numerusform>
            <numerusform>%n значка отсутствуют; ничего не изменено.</numerusform>
            <numerusform>%n значков отсутствуют; ничего не изменено.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>Не удалось найти окно представления рабочего стола.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ Значки рабочего стола успешно скрыты.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Значки рабочего стола скрыты</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>Ошибка при скрытии значков рабочего стола: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ Значки рабочего стола успешно показаны.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>Значки рабочего стола показаны</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>Ошибка при показе значков рабочего стола: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>Не удалось найти окно рабочего стола.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>Ошибка при переключении видимости значков рабочего стола: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>Значки рабочего стола уже отображаются.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>Значки рабочего стола уже скрыты.</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>неизвестные мониторы</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ Ошибка при обработке смены мониторов: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ Мониторы изменились: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ Смена мониторов не обработана: выполняется другая операция.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ На этих мониторах не было сохранено ни одной резервной копии (%1).</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ Макет &apos;%1&apos; для этих мониторов не восстановлен: значки рабочего стола скрыты.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>Мониторы изменились</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ Макет &apos;%1&apos; соответствует этим мониторам.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>Есть макет, сохранённый на этих мониторах: %1
Щёлкните здесь, чтобы просмотреть и восстановить его.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>Восстановление макета, сохранённого на этих мониторах: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>Перед сменой мониторов</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ Макет прежних мониторов сохранён как &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n монитор: %1</numerusform>
            <numerusform>%n монитора: %1</numerusform>
            <numerusform>%n мониторов: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Не найдено файлов резервных копий для удаления.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ Успешно удалён %n файл резервной копии.</numerusform>
            <numerusform>✓ Успешно удалено %n файла резервных копий.</numerusform>
            <numerusform>✓ Успешно удалено %n файлов резервных копий.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ Не удалось удалить %n файл резервной копии.</numerusform>
            <numerusform>✗ Не удалось удалить %n файла резервных копий.</numerusform>
            <numerusform>✗ Не удалось удалить %n файлов резервных копий.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>Автоматическая очистка пропущена: max_count отключён (0).</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>Очистка пропущена: текущее количество (%n) не превышает лимит (%1).</numerusform>
            <numerusform>Очистка пропущена: текущее количество (%n) не превышает лимит (%1).</numerusform>
            <numerusform>Очистка пропущена: текущее количество (%n) не превышает лимит (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>Требуется очистка: текущее количество (%1) превышает лимит (%2). Будет удалён %n самый старый файл.</numerusform>
            <numerusform>Требуется очистка: текущее количество (%1) превышает лимит (%2). Будут удалены %n самых старых файла.</numerusform>
            <numerusform>Требуется очистка: текущее количество (%1) превышает лимит (%2). Будут удалены %n самых старых файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  Удалена самая старая резервная копия: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  Не удалось удалить: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>Очистка завершена. Всего удалён %n файл.</numerusform>
            <numerusform>Очистка завершена. Всего удалено %n файла.</numerusform>
            <numerusform>Очистка завершена. Всего удалено %n файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>Не удалось найти элемент управления ListView рабочего стола. Убедитесь, что значки рабочего стола отображаются.</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ Ошибка сохранения: резервная копия с именем &apos;%1&apos; уже существует.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>Разрешение монитора: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>Найден %n значок. Начинается сканирование...</numerusform>
            <numerusform>Найдено %n значка. Начинается сканирование...</numerusform>
            <numerusform>Найдено %n значков. Начинается сканирование...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ Ошибка сохранения (ввод-вывод): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ %n значок сохранён в файл резервной копии &apos;%1&apos;</numerusform>
            <numerusform>✓ %n значка сохранено в файл резервной копии &apos;%1&apos;</numerusform>
            <numerusform>✓ %n значков сохранено в файл резервной копии &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (Описание: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ Ошибка сохранения: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ Ошибка: файл резервной копии не найден.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>Попытка восстановления из резервной копии: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>Сохранённое разрешение (из имени файла): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ Ошибка чтения файла резервной копии (ввод-вывод): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ Ошибка: недопустимый формат файла резервной копии: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ Ошибка: недопустимая структура резервной копии (отсутствует словарь &apos;icons&apos;).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>Восстановление макета (сохранён: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  Описание: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ Предупреждение: разрешение не совпадает!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ Адаптивное масштабирование включено: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ Ошибка восстановления: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ Восстановлен %n значок</numerusform>
            <numerusform>✓ Восстановлено %n значка</numerusform>
            <numerusform>✓ Восстановлено %n значков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ Пропущен %n значок (не найден на рабочем столе)</numerusform>
            <numerusform>⚠ Пропущено %n значка (не найдены на рабочем столе)</numerusform>
            <numerusform>⚠ Пропущено %n значков (не найдены на рабочем столе)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>Перерисовка отключена на время перемешивания...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>Найден %n значок. Начинается случайное размещение...</numerusform>
            <numerusform>Найдено %n значка. Начинается случайное размещение...</numerusform>
            <numerusform>Найдено %n значков. Начинается случайное размещение...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ Ошибка при перемешивании значков: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ Перемешаны позиции %n значка.</numerusform>
            <numerusform>✓ Перемешаны позиции %n значков.</numerusform>
            <numerusform>✓ Перемешаны позиции %n значков.</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ Рабочий стол снова найден после перезапуска оболочки.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ Ошибка чтения рабочего стола: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ Ошибка перемещения значков: %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>Предпросмотр недоступен</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ КРИТИЧЕСКАЯ ОШИБКА: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>Принудительное обновление рабочего стола...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>Сигнал обновления рабочего стола успешно отправлен.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>Предупреждение: не удалось отправить сигналы обновления рабочего стола: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>Создание обязательной быстрой резервной копии перед перемешиванием...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [Резервная копия перед перемешиванием] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>Резервная копия перед перемешиванием</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ Не удалось создать резервную копию перед перемешиванием. Перемешивание отменено.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>Резервная копия перед перемешиванием успешно создана. Начинается перемешивание...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 Блокировка макета вернула на место %n значок: %1</numerusform>
            <numerusform>🔒 Блокировка макета вернула на место %n значка: %1</numerusform>
            <numerusform>🔒 Блокировка макета вернула на место %n значков: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>В первую свободную ячейку помещён %n новый значок: %1</numerusform>
            <numerusform>В первую свободную ячейку помещены %n новых значка: %1</numerusform>
            <numerusform>В первую свободную ячейку помещено %n новых значков: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>Не удалось запустить приложение:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Критическая ошибка</translation>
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
        <translation>Приложение запущено свёрнутым в область уведомлений.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-Hide enabled: icons will be hidden after %1.</source>
        <translation>Автоскрытие включено: задержка перед скрытием значков — %1.</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>Автоскрытие отключено.</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>Интервал автоскрытия: %1.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Другой...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>Другой (%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>Другой интервал автоскрытия</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>Скрывать значки рабочего стола через:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минуты</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунды</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>Значки рабочего стола скрыты</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>До автоскрытия: %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ До автоскрытия: %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ Автоскрытие включено (%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Автоскрытие</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>До скрытия значков рабочего стола: %1.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>Автоскрытие: создание резервной копии перед скрытием значков...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>Резервная копия перед автоскрытием</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>Автоскрытие: значки рабочего стола скрываются.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>Быстро сохранить текущий макет</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>Показать/скрыть значки рабочего стола</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>Открыть меню «Настройки»</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>Открыть руководство пользователя в Интернете</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Выйти из приложения</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>Совет: наведите указатель на кнопки, чтобы увидеть во всплывающих подсказках дополнительные сочетания клавиш.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Простой, но мощный инструмент для сохранения и восстановления позиций значков рабочего стола Windows.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Разработка:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Поддержать на Ko-fi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Быстрое сохранение</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>Быстрое сохранение (область уведомлений)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>Восстановить последнюю</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>Показать значки рабочего стола</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Скрыть значки рабочего стола</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ Таймер автоскрытия</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Показать окно</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>Перемешать значки рабочего стола (случайно)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>Случайным образом размещает все значки рабочего стола после обязательного создания резервной копии.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ Видимость значков рабочего стола</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>Переключить видимость всех значков рабочего стола (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>Показать значки</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>Скрыть значки</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>Удалить все резервные копии...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Экспорт резервных копий...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>Экспорт резервных копий в папку или ZIP-архив</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Импорт резервных копий...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>Импорт файлов резервных копий (.json) или ZIP-архива</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>Автосохранение при выходе</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>Автовосстановление при запуске</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>Проверять обновления при запуске</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>Адаптивное масштабирование при восстановлении</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>Запускать свёрнутым в область уведомлений</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>Сворачивать в область уведомлений при закрытии (кнопка «X»)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ Лимит автоматической очистки резервных копий</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>Отключено (хранить все)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>Хранить последние 5</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>Хранить последние 10</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>Хранить последние 25</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>Хранить последние 50</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ Автоскрытие значков рабочего стола</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>Включить таймер автоскрытия</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>Скрывать через...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 секунд</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минута</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 минуты</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 минут</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 минут</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 минут</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 минут</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>Резервная копия перед автоскрытием</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>Уведомлять перед скрытием (за 1 мин / 10 с)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 Тема</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>Руководство пользователя в Интернете</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Панель статистики</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Проверить обновления...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Поддержать на Ko-fi...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>Открыть меню «Настройки»</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>Отключить автоскрытие</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>Метка:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>Необязательно: введите метку или описание...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>Выберите профиль, чтобы автоматически заполнить поле метки</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 БЫСТРАЯ РЕЗЕРВНАЯ КОПИЯ</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>Сохранить текущие позиции значков рабочего стола в новый файл с указанной выше меткой.

Сочетание клавиш: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ ВОССТАНОВИТЬ ПОСЛЕДНЮЮ</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>Восстановить позиции значков из ПОСЛЕДНЕГО найденного файла резервной копии.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>Открывает окно для выбора файла резервной копии, который нужно восстановить или удалить.

Сочетание клавиш: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ ПОКАЗАТЬ/СКРЫТЬ ЗНАЧКИ</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>Показать или скрыть все значки рабочего стола.

Сочетание клавиш: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Журнал действий:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>Текущее разрешение: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Очистить журнал</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>Быстрая резервная копия (сочетание клавиш)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Презентация</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>Разработка / программирование</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Встреча</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Дом</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Офис</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Ноутбук</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>Док-станция / внешний монитор</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>Чистый рабочий стол</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>Перед обновлением</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>Перед перезагрузкой</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>— Profiles —</source>
        <translation>— Профили —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>Обновление видимости значков рабочего стола...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>Видимость значков рабочего стола обновлена.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ Не удалось показать/скрыть значки рабочего стола.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>Попытка показать значки рабочего стола...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>Значки рабочего стола теперь отображаются.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ Не удалось показать значки рабочего стола.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>Попытка скрыть значки рабочего стола...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>Значки рабочего стола теперь скрыты.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ Не удалось скрыть значки рабочего стола.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>Список резервных копий обновлён (элемент удалён).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>Список резервных копий обновлён.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>Список резервных копий обновлён (импорт).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>Открытие руководства пользователя в браузере...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ Не удалось открыть адрес руководства</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>Не удалось открыть руководство пользователя в Интернете.

Откройте его вручную:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>Доступна новая версия! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 Доступна новая версия: %1 (текущая: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>Лимит автоматической очистки: %n резервная копия (0 = отключено).</numerusform>
            <numerusform>Лимит автоматической очистки: %n резервные копии (0 = отключено).</numerusform>
            <numerusform>Лимит автоматической очистки: %n резервных копий (0 = отключено).</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системная</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>Тема изменена: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>Приложение свёрнуто в область уведомлений. Щёлкните или дважды щёлкните значок, чтобы восстановить окно.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>Автосохранение пропущено: быстрое сохранение выполнялось менее %1 с назад.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>Автосохранение при выходе включено. Выполняется резервное копирование в тихом режиме...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>Автосохранение макета значков…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>Журнал автосохранения</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>Быстрая резервная копия</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>Создание новой резервной копии с отметкой времени...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (Метка: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Сохранение...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>Не найдено файлов резервных копий для восстановления!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ Ошибка восстановления: файлы резервных копий не найдены.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ Восстановление &apos;%1&apos; не запущено: выполняется другая операция.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>Запуск восстановления из резервной копии &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Восстановление...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>Подтверждение перемешивания</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>Вы действительно хотите случайным образом переставить ВСЕ значки рабочего стола?

**Сначала будет создана обязательная резервная копия**.

Продолжить?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>Запуск перемешивания значков рабочего стола (случайное размещение)...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>Перемешивание значков...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>Операция успешно завершена</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>Операция успешно завершена! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1: выполнено успешно!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Ошибка операции</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>Ошибка операции (%1). Подробности см. в журнале.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ Предупреждение: метаданные дисплея отсутствуют или неполны.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ Предупреждение: макет сохранён с %n монитором, а сейчас мониторов: %1.</numerusform>
            <numerusform>⚠ Предупреждение: макет сохранён с %n мониторами, а сейчас мониторов: %1.</numerusform>
            <numerusform>⚠ Предупреждение: макет сохранён с %n мониторами, а сейчас мониторов: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>Несоответствие мониторов</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Мониторов при сохранении макета: %1, сейчас подключено: %2.

Позиции значков восстановлены, но могут быть неточными.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ Предупреждение: разрешение экрана не совпадает с сохранённым макетом.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>Несоответствие разрешения</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Разрешение одного или нескольких мониторов не совпадает с сохранённым макетом.

Позиции значков восстановлены, но могут быть неточными.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Не найдено файлов резервных копий для удаления.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>Резервные копии не найдены</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>Нет файлов резервных копий для удаления.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>ВНИМАНИЕ: удаление всех резервных копий</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>Вы действительно хотите безвозвратно удалить все файлы резервных копий значков рабочего стола?

Это действие нельзя отменить!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>Начало удаления всех файлов резервных копий...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>Все файлы резервных копий успешно удалены.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>Некоторые файлы не удалось удалить. Подробности см. в журнале действий.</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>Н/Д (старый формат)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>Подтверждение восстановления — предпросмотр</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>будут перемещены</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>уже на месте</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>нет на рабочем столе</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Предпросмотр макета (сохранённые позиции и текущие):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ Восстановить</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 Восстанавливать макет при смене мониторов</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Спрашивать</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>Запускать автоматически при входе в систему</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Tavrino будет запускаться в области уведомлений при входе в систему (%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Tavrino больше не будет запускаться при входе в систему.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ Не удалось изменить элемент автозапуска %1: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>Ошибка автозапуска</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>Будет удалён %n файл резервной копии.</numerusform>
            <numerusform>Будут удалены %n файла резервных копий.</numerusform>
            <numerusform>Будет удалено %n файлов резервных копий.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>Простой, но мощный инструмент для сохранения и восстановления позиций значков рабочего стола, здесь в среде %1.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 Макет заблокирован: значки, перемещённые извне, возвращаются на место.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>Макет разблокирован: значки остаются там, куда их переместили.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 Блокировать макет</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>Размещение новых значков</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>Там, куда их помещает рабочий стол</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>Свободная ячейка в левом верхнем углу</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>Свободная ячейка в правом нижнем углу</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>Отсутствует часть программы: %1</translation>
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
        <translation>ВЕРСИЯ</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>РАЗРАБОТКА</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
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
        <translation>Всего резервных копий</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>Восстановления</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Сохранения</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>Место на диске</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>Значков в среднем</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>Резервные копии по месяцам</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>Популярные разрешения</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>Чаще всего перемещаемые значки</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>перемещён %1×</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>Недостаточно данных (нужно не менее 2 резервных копий)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Активность</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>Первая резервная копия</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Последняя резервная копия</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>Перемешивания</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>Самая частая метка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>Размер файла версии превышает %1 КиБ.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Проверка отменена.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>Сервер вернул состояние %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>Нет ответа от сервера в течение %n секунды.</numerusform>
            <numerusform>Нет ответа от сервера в течение %n секунд.</numerusform>
            <numerusform>Нет ответа от сервера в течение %n секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>Файл версии не является текстом в UTF-8.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Установленная версия:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Последняя версия:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Скачать обновление</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>Не удалось разобрать номера версий.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Доступна новая версия!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Вы используете последнюю версию.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>Вы используете предварительную версию.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>Не удалось проверить обновления:</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ уже на месте</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ будут перемещены</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ нет на рабочем столе</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>Предпросмотр недоступен</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>Уже на месте, не будут перемещены</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>Будут перемещены  (оранжевый = сейчас,  красный = цель)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>В резервной копии, но нет на рабочем столе</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>Выбор резервной копии для сравнения</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>Выберите второй файл резервной копии:</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
