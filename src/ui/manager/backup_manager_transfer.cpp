// The backup manager's export (ZIP archive or folder) and import (.json
// files and ZIP archives): the questions and the reports; the file work is
// in core/backup_export and core/backup_import.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include "core/backup/backup_export.h"
#include "core/backup/backup_import.h"
#include "core/engine/icon_layout_manager.h"
#include "ui/manager/backup_manager_window.h"
#include "ui/manager/backup_manager_texts.h"
#include "ui/common/user_interaction.h"

namespace tavrino {

// The documents folder is used only when Qt reports one and it also exists on disk; otherwise the
// home folder is. Both file dialogs and the folder dialog start from this result.
QString BackupManagerWindow::start_directory() const
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void BackupManagerWindow::export_backups()
{
    guarded([this] { export_flow(); });
}

void BackupManagerWindow::import_backups()
{
    guarded([this] { import_flow(); });
}

// The selection is read once, before any dialog opens, and that copy serves both the list of
// choices and the final set of names. Cancelling either question ends the export with nothing
// written.
void BackupManagerWindow::export_flow()
{
    const auto selected = selected_filename();
    const QStringList all = manager_.get_all_backup_filenames();
    if (all.isEmpty()) {
        interaction_.message(this, MessageIcon::Information, BackupManagerTexts::tr("No Backups"),
                             BackupManagerTexts::tr("There are no backup files to export."));
        return;
    }
    // The first entry is there in every case, the second only with a selected backup. With 12
    // files and no selection the list is just "All backups (12 files)".
    QStringList scopes = {BackupManagerTexts::tr("All backups (%1 files)").arg(all.size())};
    if (selected)
        scopes << BackupManagerTexts::tr("Selected backup only (%1)").arg(*selected);
    const auto scope = interaction_.get_item(this, BackupManagerTexts::tr("Export Backups"),
                                             BackupManagerTexts::tr("What do you want to export?"), scopes, 0);
    if (!scope)
        return;
    // The answer is matched by its text against the second entry, so the text must come back
    // exactly as offered. Testing selected first means *selected is never read when empty.
    const QStringList names = selected && *scope == scopes.value(1) ? QStringList{*selected} : all;

    const QStringList formats = {BackupManagerTexts::tr("ZIP archive (.zip)"),
                                 BackupManagerTexts::tr("Folder (copy .json files)")};
    const auto format = interaction_.get_item(this, BackupManagerTexts::tr("Export Format"),
                                              BackupManagerTexts::tr("Choose export format:"), formats, 0);
    if (!format)
        return;
    // Compared with the same translated string that was offered, so the choice works in any
    // language. Any other answer means the folder export.
    if (*format == formats.at(0))
        export_to_zip(names);
    else
        export_to_folder(names);
}

void BackupManagerWindow::export_to_zip(const QStringList& names)
{
    const QString proposed = QDir(start_directory()).filePath(default_archive_name(QDateTime::currentDateTime()));
    const auto archive = interaction_.save_file_name(this, BackupManagerTexts::tr("Save ZIP Archive"), proposed,
                                                     BackupManagerTexts::tr("ZIP Archives (*.zip)"));
    if (!archive)
        return;
    const ArchiveExportResult result = export_backups_to_zip(manager_.backup_dir(), names, *archive);
    if (!result.success) {
        interaction_.message(this, MessageIcon::Critical, BackupManagerTexts::tr("Export Failed"),
                             BackupManagerTexts::tr("Could not create ZIP archive:\n%1").arg(result.error));
        return;
    }
    // The path is put in last, so a "%1" or "%2" inside a folder name is not taken for a
    // placeholder. The count is the one the export reports, not the number of names asked for.
    interaction_.message(this, MessageIcon::Information, BackupManagerTexts::tr("Export Successful"),
                         BackupManagerTexts::tr("Exported %1 backup(s) to:\n%2").arg(result.written).arg(*archive));
}

void BackupManagerWindow::export_to_folder(const QStringList& names)
{
    const auto folder = interaction_.existing_directory(this, BackupManagerTexts::tr("Select Destination Folder"),
                                                        start_directory());
    if (!folder)
        return;
    const FolderExportResult result = export_backups_to_folder(manager_.backup_dir(), names, *folder);
    // The list of errors decides which report is shown, not the count: 5 names with 3 copied and 2
    // errors give the warning with "3 file(s)".
    if (!result.errors.isEmpty()) {
        interaction_.message(this, MessageIcon::Warning, BackupManagerTexts::tr("Export Partial"),
                             BackupManagerTexts::tr("Exported %1 file(s). Errors:\n%2")
                                 .arg(result.copied)
                                 .arg(result.errors.join(u'\n')));
        return;
    }
    interaction_.message(this, MessageIcon::Information, BackupManagerTexts::tr("Export Successful"),
                         BackupManagerTexts::tr("Exported %1 backup(s) to:\n%2").arg(result.copied).arg(*folder));
}

void BackupManagerWindow::import_flow()
{
    const QStringList sources = interaction_.open_file_names(this, BackupManagerTexts::tr("Import Backups"),
                                                             start_directory(),
                                                             BackupManagerTexts::tr("Backup files (*.json *.zip)"));
    if (sources.isEmpty())
        return;
    // The files land directly in the manager's own backup folder, so the table has to be read
    // again afterwards. That happens even when there are errors, because some sources may have
    // been imported before or after the one that failed.
    const ImportResult result = import_backup_sources(sources, manager_.backup_dir());
    fill_table();
    // Sent before the report is shown, so listeners need not wait for the user to close the
    // message.
    emit list_changed_signal();

    QString summary = BackupManagerTexts::tr("Import complete.\n\n✓ Imported: %1\n⏭ Skipped (already exist): %2")
                          .arg(result.imported)
                          .arg(result.skipped);
    if (result.errors.isEmpty()) {
        interaction_.message(this, MessageIcon::Information, BackupManagerTexts::tr("Import Successful"), summary);
        return;
    }
    // The counts stay at the top and the errors follow, one to a line, so a partly successful
    // import still tells how much arrived.
    summary += QStringLiteral("\n\n") + BackupManagerTexts::tr("Errors:\n%1").arg(result.errors.join(u'\n'));
    interaction_.message(this, MessageIcon::Warning, BackupManagerTexts::tr("Import Results"), summary);
}

} // namespace tavrino
