// The main window's geometry, its closing (to the tray or for good) and the
// final clean-up with the automatic save on exit.
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QScreen>
#include <QUrl>

#include "ui/common/main_window_texts.h"
#include "ui/main_window/operation_slot.h"
#include "ui/main_window/preferences.h"
#include "core/settings/config.h"
#include "core/settings/settings_keys.h"
#include "ui/main_window/main_window.h"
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

QRect MainWindow::initial_geometry(const QSettings& settings)
{
    const QVariant stored = settings.value(QLatin1String(SettingsKeys::GEOMETRY));
    const QRect geometry = stored.canConvert<QRect>() ? stored.toRect() : QRect();
    return geometry.isValid() && on_a_screen(geometry) ? geometry : DEFAULT_GEOMETRY;
}

void MainWindow::restore_geometry()
{
    setGeometry(initial_geometry(*settings_));
}

void MainWindow::store_geometry()
{
    settings_->setValue(QLatin1String(SettingsKeys::GEOMETRY), geometry());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    try {
        if (preferences_->actions().action_close_to_tray->isChecked() && !force_quit_ && isVisible() && tray_available()) {
            store_geometry();
            event->ignore();
            hide();
            show_tray_message(QStringLiteral("Tavrino"),
                              MainWindowTexts::tr("Application minimized to tray. Click or double-click to restore."),
                              QSystemTrayIcon::Information, Config::TRAY_NOTIFICATION_DURATION);
            return;
        }
        _run_final_cleanup();
    } catch (const std::exception& failure) {
        get_logger().error(QStringLiteral("Error during final clean-up: %1").arg(QString::fromUtf8(failure.what())));
    }
    event->accept();
    tray_->hide();
    // The console's window is closed only when nobody else uses it: a program
    // started from a terminal must not close the user's terminal.
    close_own_console_window(manager_->shell());
    QCoreApplication::quit();
}

void MainWindow::_run_final_cleanup()
{
    // The save on exit runs after every worker has ended: never two saves at once.
    // A run that ends here is logged and counted, without boxes or tray messages.
    closing_ = true;
    slot_->finish();
    if (isVisible())
        store_geometry();
    if (!preferences_->actions().action_auto_save->isChecked())
        return;
    if (last_manual_backup_time_ && monotonic_now() - *last_manual_backup_time_ <= Config::AUTO_SAVE_SKIP_SECONDS) {
        if (isVisible())
            log(MainWindowTexts::tr("Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.")
                    .arg(Config::AUTO_SAVE_SKIP_SECONDS));
        return;
    }
    if (isVisible())
        log(MainWindowTexts::tr("Auto-Save on Exit enabled. Performing silent backup..."));
    const int limit = read_int_setting(*settings_, SettingsKeys::CLEANUP_LIMIT);
    QProgressDialog progress(MainWindowTexts::tr("Auto-Save icon layout…"), QString(), 0, 0, this);
    progress.setWindowTitle(MainWindowTexts::tr("Please wait"));
    progress.setMinimumDuration(0);
    progress.setValue(0);
    progress.show();
    QCoreApplication::processEvents();
    const QString prefix = MainWindowTexts::tr("Auto-Save Log");
    manager_->save([&prefix](const QString& message) { write_stdout(prefix + QStringLiteral(": ") + message + u'\n'); },
                   {}, MainWindowTexts::tr("Auto-Save on Exit"), limit, current_displays());
    progress.close();
}

} // namespace tavrino
