// The main window's preferences, its closing (to the tray or for good) and
// the final clean-up with the automatic save on exit.
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QScreen>
#include <QUrl>

#include "ui/autohide/autohide.h"
#include "ui/display/display_change_response.h"
#include "core/settings/config.h"
#include "core/settings/settings_keys.h"
#include "ui/main_window/main_window.h"
#include "ui/common/theme.h"
#include "core/backup/backup_names.h"
#include "core/logging/logging_config.h"

namespace tavrino {
namespace {

// A stored geometry is used only when some part of it lies on a present screen.
bool on_a_screen(const QRect& geometry)
{
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(geometry))
            return true;
    return false;
}

void write_stdout(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace

void MainWindow::connect_preferences()
{
    const std::pair<QAction*, const char*> toggles[] = {
        {action_auto_save, SettingsKeys::AUTO_SAVE_ON_EXIT},
        {action_auto_restore, SettingsKeys::AUTO_RESTORE_ON_STARTUP},
        {action_check_updates_on_startup, SettingsKeys::CHECK_UPDATES_ON_STARTUP},
        {action_adaptive_scaling, SettingsKeys::ADAPTIVE_SCALING_ENABLED},
        {action_start_minimized, SettingsKeys::START_MINIMIZED},
        {action_close_to_tray, SettingsKeys::CLOSE_TO_TRAY},
        {action_autohide_backup, SettingsKeys::AUTOHIDE_BACKUP_BEFORE_HIDE},
        {action_autohide_notify, SettingsKeys::AUTOHIDE_NOTIFY_ENABLED},
    };
    // `triggered` comes only from the user, so setting a mark from code writes nothing.
    for (const auto& [action, key] : toggles) {
        const QString name = QString::fromLatin1(key);
        connect(action, &QAction::triggered, this, [this, name](bool checked) { settings_->setValue(name, checked); });
    }
    for (const auto& [limit, action] : cleanup_actions)
        connect(action, &QAction::triggered, this, [this, limit = limit] { _set_cleanup_limit(limit); });
    for (const auto& [mode, action] : _theme_actions)
        connect(action, &QAction::triggered, this, [this, mode = mode] { _set_theme_mode(mode); });
    for (const auto& [mode, action] : display_change_actions) {
        connect(action, &QAction::triggered, this, [this, mode = mode] {
            display_change_->set_mode(display_change_mode_from(mode));
            _update_display_change_menu_check(mode);
        });
    }
    connect(action_autohide_enabled, &QAction::triggered, this, [this](bool checked) { toggle_autohide(*this, checked); });
    for (const auto& [seconds, action] : autohide_time_actions)
        connect(action, &QAction::triggered, this, [this, seconds = seconds] { set_autohide_seconds(*this, seconds); });
    connect(action_autohide_custom, &QAction::triggered, this, [this] { ask_custom_autohide_time(*this); });
}

void MainWindow::load_settings()
{
    action_start_minimized->setChecked(read_bool_setting(*settings_, SettingsKeys::START_MINIMIZED));
    action_auto_save->setChecked(read_bool_setting(*settings_, SettingsKeys::AUTO_SAVE_ON_EXIT));
    action_auto_restore->setChecked(read_bool_setting(*settings_, SettingsKeys::AUTO_RESTORE_ON_STARTUP));
    action_adaptive_scaling->setChecked(read_bool_setting(*settings_, SettingsKeys::ADAPTIVE_SCALING_ENABLED));
    action_close_to_tray->setChecked(read_bool_setting(*settings_, SettingsKeys::CLOSE_TO_TRAY));
    action_check_updates_on_startup->setChecked(read_bool_setting(*settings_, SettingsKeys::CHECK_UPDATES_ON_STARTUP));
    _update_cleanup_menu_check(read_int_setting(*settings_, SettingsKeys::CLEANUP_LIMIT));
    _update_theme_menu_check(read_text_setting(*settings_, SettingsKeys::THEME_MODE));
    _update_display_change_menu_check(display_change_mode_name(
        display_change_mode_from(read_text_setting(*settings_, SettingsKeys::RESTORE_ON_DISPLAY_CHANGE))));
    const bool autohide = read_bool_setting(*settings_, SettingsKeys::AUTOHIDE_ENABLED);
    action_autohide_enabled->setChecked(autohide);
    action_tray_autohide->setChecked(autohide);
    update_autohide_time_menu_check(*this, read_autohide_seconds(*settings_));
    action_autohide_backup->setChecked(read_bool_setting(*settings_, SettingsKeys::AUTOHIDE_BACKUP_BEFORE_HIDE));
    action_autohide_notify->setChecked(read_bool_setting(*settings_, SettingsKeys::AUTOHIDE_NOTIFY_ENABLED));

    const QVariant stored = settings_->value(QLatin1String(SettingsKeys::GEOMETRY));
    const QRect geometry = stored.canConvert<QRect>() ? stored.toRect() : QRect();
    setGeometry(geometry.isValid() && on_a_screen(geometry) ? geometry : DEFAULT_GEOMETRY);
}

void MainWindow::_set_cleanup_limit(int limit)
{
    settings_->setValue(QLatin1String(SettingsKeys::CLEANUP_LIMIT), limit);
    _update_cleanup_menu_check(limit);
    log(QCoreApplication::translate("MainWindow", "Automatic cleanup limit set to: %n backup(s) (0 = Disabled).", nullptr, limit));
}

void MainWindow::_update_cleanup_menu_check(int current_limit)
{
    for (const auto& [limit, action] : cleanup_actions)
        action->setChecked(limit == current_limit);
}

void MainWindow::_set_theme_mode(const QString& mode)
{
    settings_->setValue(QLatin1String(SettingsKeys::THEME_MODE), mode);
    _update_theme_menu_check(mode);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        apply_theme(*app, mode);
    const QString name = mode == QLatin1String("dark")    ? QCoreApplication::translate("MainWindow", "Dark")
                         : mode == QLatin1String("light") ? QCoreApplication::translate("MainWindow", "Light")
                                                          : QCoreApplication::translate("MainWindow", "System");
    log(QCoreApplication::translate("MainWindow", "Theme changed to: %1").arg(name));
}

void MainWindow::_update_theme_menu_check(const QString& current_mode)
{
    for (const auto& [mode, action] : _theme_actions)
        action->setChecked(mode == current_mode);
}

void MainWindow::_update_display_change_menu_check(const QString& current_mode)
{
    for (const auto& [mode, action] : display_change_actions)
        action->setChecked(mode == current_mode);
}

void MainWindow::store_geometry()
{
    settings_->setValue(QLatin1String(SettingsKeys::GEOMETRY), geometry());
}

void MainWindow::wait_for_workers()
{
    // A running restore cannot be cut off halfway (it holds the list view's
    // redraw off), and no thread may be destroyed while it runs.
    if (worker_)
        worker_->wait();
    if (_autohide_worker)
        _autohide_worker->wait();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    try {
        if (action_close_to_tray->isChecked() && !_force_quit && isVisible() && tray_available()) {
            store_geometry();
            event->ignore();
            hide();
            show_tray_message(QStringLiteral("Tavrino"),
                              QCoreApplication::translate("MainWindow", "Application minimized to tray. Click or double-click to restore."),
                              QSystemTrayIcon::Information, Config::TRAY_NOTIFICATION_DURATION);
            return;
        }
        _run_final_cleanup();
    } catch (const std::exception& failure) {
        get_logger().error(QStringLiteral("Error during final clean-up: %1").arg(QString::fromUtf8(failure.what())));
    }
    event->accept();
    if (tray_icon)
        tray_icon->hide();
    // The console's window is closed only when nobody else uses it: a program
    // started from a terminal must not close the user's terminal.
    close_own_console_window(manager_->shell());
    QCoreApplication::quit();
}

void MainWindow::_run_final_cleanup()
{
    // The save on exit runs after every worker has ended: never two saves at once.
    wait_for_workers();
    if (isVisible())
        store_geometry();
    if (!action_auto_save->isChecked())
        return;
    if (last_manual_backup_time_ && monotonic_now() - *last_manual_backup_time_ <= Config::AUTO_SAVE_SKIP_SECONDS) {
        if (isVisible())
            log(QCoreApplication::translate("MainWindow", "Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.")
                    .arg(Config::AUTO_SAVE_SKIP_SECONDS));
        return;
    }
    if (isVisible())
        log(QCoreApplication::translate("MainWindow", "Auto-Save on Exit enabled. Performing silent backup..."));
    const int limit = read_int_setting(*settings_, SettingsKeys::CLEANUP_LIMIT);
    QProgressDialog progress(QCoreApplication::translate("MainWindow", "Auto-Save icon layout…"), QString(), 0, 0, this);
    progress.setWindowTitle(QCoreApplication::translate("MainWindow", "Please wait"));
    progress.setMinimumDuration(0);
    progress.setValue(0);
    progress.show();
    QCoreApplication::processEvents();
    const QString prefix = QCoreApplication::translate("MainWindow", "Auto-Save Log");
    manager_->save([&prefix](const QString& message) { write_stdout(prefix + QStringLiteral(": ") + message + u'\n'); },
                   {}, QCoreApplication::translate("MainWindow", "Auto-Save on Exit"), limit, current_displays());
    progress.close();
}

void MainWindow::_on_tray_message_clicked()
{
    if (!_tray_message_is_update) {
        guarded("display change offer", [this] { display_change_->open_offer(); });
        return;
    }
    _tray_message_is_update = false;
    QDesktopServices::openUrl(QUrl(releases_url_));
}

} // namespace tavrino
