// The operation slot of the main window: starting a save, restore or
// scramble on a worker, one at a time, and everything that happens when it
// finishes; and removing all backups.
#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QStatusBar>

#include "ui/autohide/autohide.h"
#include "core/settings/settings_keys.h"
#include "ui/main_window/main_window.h"
#include "ui/common/main_window_texts.h"
#include "ui/main_window/operation_slot.h"
#include "core/lock/layout_lock.h"
#include "ui/preview/restore_preview_dialog.h"
#include "core/backup/backup_names.h"

namespace tavrino {
namespace {

// "save" -> "Save": the mode name as the result texts show it, never translated.
QString mode_title(const QString& mode)
{
    // An empty mode stays empty. For "restore", left(1) gives "r", which becomes "R", and mid(1)
    // adds "estore".
    return mode.isEmpty() ? mode : mode.left(1).toUpper() + mode.mid(1);
}

// A member of a display record, read only when it has the expected type:
// backups may come from anywhere, and a wrong type counts as missing.
// Width and height of a screen entry; anything else compares as missing.
std::pair<std::optional<long long>, std::optional<long long>> screen_size(const DisplayRecord::Screen& screen)
{
    // The pairs are compared as optionals: two missing values are equal, while a missing value
    // differs from any present one. A saved 1920 x missing against a current 1920 x 1080 therefore
    // counts as a mismatch.
    return {screen.width.value, screen.height.value};
}

} // namespace

// A tag of blanks only is trimmed to nothing and falls back to the "Quick Backup" text, so a
// backup made this way always passes a non-empty description.
void MainWindow::quick_save_with_tag()
{
    const QString tag = widgets_.save_tag_input->text().trimmed();
    start_save(tag.isEmpty() ? MainWindowTexts::tr("Quick Backup") : tag);
}

// Does nothing, without a log line, while another operation holds the slot. No description and an
// empty one are treated alike: no tag line is logged and the worker gets an empty string.
void MainWindow::start_save(const std::optional<QString>& description)
{
    if (is_busy())
        return;
    log(MainWindowTexts::tr("Starting new timestamped backup..."));
    if (description && !description->isEmpty())
        log(MainWindowTexts::tr("  (Tag: %1)").arg(*description));
    // The window is put into its busy state before the worker starts. on_operation_finished undoes
    // the buttons and the progress bar for every mode, whether the run succeeded or failed.
    toggle_buttons(false);
    show_progress(true);
    statusBar()->showMessage(MainWindowTexts::tr("Saving..."));
    start_worker(QStringLiteral("save"), {}, description.value_or(QString()));
}

void MainWindow::start_restore_latest()
{
    if (is_busy())
        return;
    // The name is looked up once and used for both the preview and the restore, so a newer backup
    // appearing while the preview is open does not change what the user confirmed.
    const auto latest = manager_->get_latest_backup_filename();
    if (!latest) {
        show_message(MessageIcon::Warning, MainWindowTexts::tr("Error"), MainWindowTexts::tr("No backup files found to restore!"));
        log(MainWindowTexts::tr("✗ Restore failed: No backup files found."));
        return;
    }
    if (_show_restore_preview_dialog(*latest))
        _start_restore(*latest);
}

void MainWindow::start_restore_specific(const QString& filename)
{
    if (is_busy()) {
        // Confirmed in the backup manager while another operation ran: say so
        // instead of dropping the user's request without a trace.
        log(MainWindowTexts::tr("⚠ Restore of '%1' not started: another operation is still running.").arg(filename));
        return;
    }
    _start_restore(filename);
}

// The common end of the restore paths: the callers have already obtained the user's consent, so
// nothing is asked here.
void MainWindow::_start_restore(const QString& filename)
{
    // Checked again: another operation may have started while a question was open.
    if (is_busy())
        return;
    log(MainWindowTexts::tr("Starting restore from backup '%1'...").arg(filename));
    toggle_buttons(false);
    show_progress(true);
    statusBar()->showMessage(MainWindowTexts::tr("Restoring..."));
    start_worker(QStringLiteral("restore"), filename, {});
}

void MainWindow::start_scramble()
{
    if (is_busy())
        return;
    QuestionStyle emphasised;
    emphasised.emphasis = true;
    const bool confirmed =
        interaction_->ask(this, MainWindowTexts::tr("Confirm Scramble"),
                          MainWindowTexts::tr("Are you sure you want to randomize the positions of ALL desktop icons?\n\n**A "
                                "mandatory backup will be created first**.\n\nDo you want to proceed?"),
                          MainWindowTexts::tr("Yes"), MainWindowTexts::tr("No"), emphasised);
    // Busy is tested a second time because the question can stay open for a while, and another
    // operation may have taken the slot since the first test.
    if (!confirmed || is_busy())
        return;
    log(MainWindowTexts::tr("Starting desktop icon scrambling (randomization)..."));
    toggle_buttons(false);
    show_progress(true);
    statusBar()->showMessage(MainWindowTexts::tr("Scrambling icons..."));
    start_worker(QStringLiteral("scramble"), {}, {});
}

// Gathers everything the worker needs here on the GUI thread, because the displays must be read
// there. The settings are read at each start, so a changed preference applies from the next
// operation on.
void MainWindow::start_worker(const QString& mode, const QString& filename, const QString& description)
{
    const int limit = read_int_setting(*settings_, SettingsKeys::CLEANUP_LIMIT);
    const bool scaling = read_bool_setting(*settings_, SettingsKeys::ADAPTIVE_SCALING_ENABLED);
    // The cleanup limit goes only to a save and the scaling flag only to a restore. With a limit
    // of 10 and scaling on, a save gets 10 and false, a restore 0 and true, a scramble 0 and
    // false.
    slot_->start(IconWorkerTask{mode, filename, description, mode == QLatin1String("save") ? limit : 0,
                                mode == QLatin1String("restore") && scaling, current_displays()});
}

void MainWindow::on_operation_finished(const QString& mode, bool success, const MaybeMetadata& saved_metadata)
{
    if (success && mode == QLatin1String("restore") && !closing_)
        _check_display_metadata(saved_metadata);
    // The slot has counted the operation.
    if (success && mode == QLatin1String("save"))
        last_manual_backup_time_ = monotonic_now();
    // Arranged through the program: the lock keeps the layout as it is now.
    if (success)
        layout_lock_->retake();
    toggle_buttons(true);
    show_progress(false);

    // The program is closing: the log line and the count are all that is left to do.
    if (closing_) {
        emit operation_completed(mode, success);
        return;
    }
    const QString title = mode_title(mode);
    if (success) {
        statusBar()->showMessage(MainWindowTexts::tr("Operation completed successfully"), 3000);
        if (mode != QLatin1String("save"))
            show_message(MessageIcon::Information, MainWindowTexts::tr("Success"),
                         MainWindowTexts::tr("Operation completed successfully! (%1)").arg(title));
        if (!isVisible())
            show_tray_message(QStringLiteral("Tavrino"), MainWindowTexts::tr("%1 successful!").arg(title),
                              QSystemTrayIcon::Information, 2000);
        if (mode != QLatin1String("save"))
            restart_autohide_if_icons_visible();
    } else {
        statusBar()->showMessage(MainWindowTexts::tr("Operation failed"), 3000);
        show_message(MessageIcon::Warning, MainWindowTexts::tr("Error"),
                     MainWindowTexts::tr("Operation failed (%1). Check the log for details.").arg(title));
    }
    // A countdown that ended meanwhile takes its backup now that the slot is free.
    autohide_->after_operation();
    emit operation_completed(mode, success);
}

// Compares the displays stored with the backup to the present ones after a restore. It only warns:
// the icons have already been placed. Absent or empty metadata ends the check silently, while
// metadata without a monitor count logs a warning.
void MainWindow::_check_display_metadata(const MaybeMetadata& saved_metadata)
{
    if (!saved_metadata || saved_metadata->empty)
        return;
    const DisplayRecord current = current_displays();
    const std::optional<long long> saved_count = saved_metadata->monitor_count.value;
    const std::optional<long long> current_count = current.monitor_count.value;
    if (!saved_count || !current_count) {
        log(MainWindowTexts::tr("⚠ Warning: Display metadata missing or incomplete."));
        return;
    }
    if (*saved_count != *current_count) {
        // The number selects the plural form and fills %n; the current count then fills %1.
        const int saved_monitors = static_cast<int>(*saved_count);
        log(MainWindowTexts::tr("⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).",
                                        nullptr, saved_monitors)
                .arg(*current_count));
        show_message(MessageIcon::Warning, MainWindowTexts::tr("Monitor Mismatch Warning"),
                     MainWindowTexts::tr("The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) "
                           "connected.\n\nIcon positions have been restored, but they may be inaccurate.")
                         .arg(*saved_count)
                         .arg(*current_count));
        // One warning is enough: with different monitor counts the sizes are not compared.
        return;
    }
    const std::vector<DisplayRecord::Screen>& saved_screens = saved_metadata->screens;
    const std::vector<DisplayRecord::Screen>& current_screens = current.screens;
    // The screen lists can differ in length although the counts agree, for example a count of 2
    // with only one screen listed. The entries cannot then be paired, and the loop below relies on
    // equal lengths for its index.
    if (saved_screens.size() != current_screens.size())
        return;
    // Screens are paired by position, so 1920x1080 and 2560x1440 saved in that order do not match
    // the same two screens listed the other way round. The first difference ends the check, giving
    // at most one box.
    for (std::size_t i = 0; i < saved_screens.size(); ++i) {
        if (screen_size(saved_screens[i]) != screen_size(current_screens[i])) {
            log(MainWindowTexts::tr("⚠ Warning: Screen resolutions do not match the saved layout."));
            show_message(MessageIcon::Warning, MainWindowTexts::tr("Resolution Mismatch Warning"),
                         MainWindowTexts::tr("The screen resolutions for one or more monitors do not match the saved "
                               "layout.\n\nIcon positions have been restored, but they may be inaccurate."));
            return;
        }
    }
}

// Deletes directly in this call instead of through the operation slot, so the buttons are switched
// off and on again here and no completion signal follows. The count serves the early exit and the
// question's text.
void MainWindow::confirm_and_delete_all_backups()
{
    const qsizetype count = manager_->get_all_backup_filenames().size();
    if (count == 0) {
        log(MainWindowTexts::tr("No backup files found to delete."));
        show_message(MessageIcon::Information, MainWindowTexts::tr("No Backups Found"), MainWindowTexts::tr("There are no backup files to delete."));
        return;
    }
    QuestionStyle destructive;
    destructive.destructive = true;
    const bool confirmed = interaction_->ask(this, MainWindowTexts::tr("WARNING: Delete All Backups"),
                                             MainWindowTexts::tr("Are you absolutely sure you want to permanently delete all "
                                                   "desktop icon backup files?\n\nThis action cannot be undone!")
                                                 + QStringLiteral("\n\n")
                                                 + MainWindowTexts::tr("%n backup file(s) will be deleted.", "", int(count)),
                                             MainWindowTexts::tr("Yes"), MainWindowTexts::tr("No"), destructive);
    if (!confirmed)
        return;
    log(MainWindowTexts::tr("Starting deletion of all backup files..."));
    toggle_buttons(false);
    const bool all_deleted = manager_->delete_all_backups([this](const QString& line) { log(line); });
    toggle_buttons(true);
    if (all_deleted)
        show_message(MessageIcon::Information, MainWindowTexts::tr("Success"), MainWindowTexts::tr("All backup files have been successfully deleted."));
    else
        show_message(MessageIcon::Critical, MainWindowTexts::tr("Error"),
                     MainWindowTexts::tr("Some files could not be deleted. Check the Activity Log for details."));
}

// Unlike start_restore_latest, a refusal because of a running operation is logged, so the user's
// choice of a particular backup does not vanish silently.
void MainWindow::preview_and_restore(const QString& filename)
{
    if (is_busy()) {
        log(MainWindowTexts::tr("⚠ Restore of '%1' not started: another operation is still running.").arg(filename));
        return;
    }
    if (_show_restore_preview_dialog(filename))
        _start_restore(filename);
}

// The dialog lives on the stack, so run_dialog has to return its final result before this method
// ends. The preview uses the scaling preference and displays as they are when it opens;
// start_worker reads both again after the confirmation.
bool MainWindow::_show_restore_preview_dialog(const QString& filename)
{
    RestorePreviewDialog dialog(filename, *manager_, restore_settings(), this);
    return interaction_->run_dialog(dialog) == QDialog::Accepted;
}

} // namespace tavrino
