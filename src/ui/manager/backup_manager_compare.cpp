// The backup manager's comparisons: the selected backup against the newest
// one, or against one picked from the list.
#include <QCoreApplication>
#include <QDir>

#include "core/backup/comparator.h"
#include "core/engine/icon_layout_manager.h"
#include "ui/manager/backup_manager_window.h"
#include "ui/manager/backup_manager_texts.h"
#include "ui/manager/comparison_dialogs.h"
#include "ui/common/user_interaction.h"

namespace tavrino {

void BackupManagerWindow::compare_with_latest()
{
    guarded([this] { compare_with_newest(); });
}

void BackupManagerWindow::compare_selected_pair()
{
    guarded([this] { compare_with_picked(); });
}

// The selection is checked first and each dead end has its own message, so the comparison runs
// only with two different file names.
void BackupManagerWindow::compare_with_newest()
{
    const auto selected = selected_filename();
    if (!selected) {
        interaction_.message(this, MessageIcon::Warning, BackupManagerTexts::tr("No Selection"),
                             BackupManagerTexts::tr("Please select a backup to compare."));
        return;
    }
    const auto latest = manager_.get_latest_backup_filename();
    if (!latest) {
        interaction_.message(this, MessageIcon::Warning, BackupManagerTexts::tr("Error"),
                             BackupManagerTexts::tr("No latest backup found"));
        return;
    }
    // Equal names mean the same file, which would only be compared with itself.
    if (*latest == *selected) {
        interaction_.message(this, MessageIcon::Information, BackupManagerTexts::tr("Same Backup"),
                             BackupManagerTexts::tr("You selected the latest backup. Nothing to compare."));
        return;
    }
    _show_comparison_dialog(*selected, *latest, true);
}

void BackupManagerWindow::compare_with_picked()
{
    const auto selected = selected_filename();
    if (!selected) {
        interaction_.message(this, MessageIcon::Warning, BackupManagerTexts::tr("No Selection"),
                             BackupManagerTexts::tr("Please select a backup first."));
        return;
    }
    QStringList others = manager_.get_all_backup_filenames();
    // The selected backup must not be offered as its own counterpart. If it was the only one, the
    // list is now empty and the picker is not opened.
    others.removeAll(*selected);
    if (others.isEmpty()) {
        interaction_.message(this, MessageIcon::Information, BackupManagerTexts::tr("Not Enough Backups"),
                             BackupManagerTexts::tr("There is only one backup. Nothing to compare against."));
        return;
    }
    PickBackupDialog picker(others, this, tags_by_filename());
    // Cancelling ends quietly. A picked backup is passed with false, so it gets no "latest" mark
    // even if it happens to be the newest.
    if (interaction_.run_dialog(picker) == QDialog::Accepted && picker.chosen)
        _show_comparison_dialog(*selected, *picker.chosen, false);
}

// Takes bare file names, which path_of turns into paths. file_a is the selected backup in both
// callers.
void BackupManagerWindow::_show_comparison_dialog(const QString& file_a, const QString& file_b, bool is_latest)
{
    const auto report = BackupComparator::compare(path_of(file_a), path_of(file_b));
    if (!report) {
        interaction_.message(this, MessageIcon::Critical, BackupManagerTexts::tr("Error"),
                             BackupManagerTexts::tr("Failed to compare backups"));
        return;
    }
    // The suffix goes on a copy used for display only, for example "b.json (latest)"; the
    // comparison above needed the plain name.
    QString label_b = file_b;
    if (is_latest)
        label_b += QStringLiteral(" (%1)").arg(BackupManagerTexts::tr("latest"));
    // The report is declared before the dialog and so outlives it, whether or not the dialog keeps
    // a reference to it.
    ComparisonDialog dialog(file_a, label_b, *report, this);
    interaction_.run_dialog(dialog);
}

} // namespace tavrino
