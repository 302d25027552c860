#include "ui/autohide/autohide.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/settings/settings_keys.h"
#include "ui/main_window/main_window.h"

namespace tavrino {
namespace {

bool enabled(MainWindow& window)
{
    return read_bool_setting(window.settings(), SettingsKeys::AUTOHIDE_ENABLED);
}

// A state that cannot be told counts as hidden.
bool icons_visible(MainWindow& window)
{
    return window.visibility_manager().get_current_visibility_state() == std::optional<bool>(true);
}

void set_enabled_marks(MainWindow& window, bool checked)
{
    for (QAction* action : {window.action_autohide_enabled, window.action_tray_autohide})
        if (action)
            action->setChecked(checked);
}

} // namespace

int read_autohide_seconds(const QSettings& settings)
{
    const QVariant stored = settings.value(QLatin1String(SettingsKeys::AUTOHIDE_SECONDS), 300);
    bool ok = false;
    const qlonglong seconds = stored.toLongLong(&ok);
    if (!ok)
        return 300;
    return static_cast<int>(std::clamp<qlonglong>(seconds, 1, AUTOHIDE_MAX_SECONDS));
}

QString format_duration(int seconds)
{
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    const QString minute_text = QCoreApplication::translate("MainWindow", "%n minute(s)", "duration", minutes);
    const QString second_text = QCoreApplication::translate("MainWindow", "%n second(s)", "duration", rest);
    if (minutes > 0 && rest > 0)
        return minute_text + QLatin1Char(' ') + second_text;
    if (minutes > 0)
        return minute_text;
    return second_text;
}

QString countdown_text(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void toggle_autohide(MainWindow& window, bool checked)
{
    window.settings().setValue(QLatin1String(SettingsKeys::AUTOHIDE_ENABLED), checked);
    set_enabled_marks(window, checked);
    if (checked) {
        window.log(QCoreApplication::translate("MainWindow", "Auto-Hide enabled: icons will be hidden after %1.")
                       .arg(format_duration(read_autohide_seconds(window.settings()))));
        start_autohide_timer(window);
    } else {
        stop_autohide_timer(window);
        window.log(QCoreApplication::translate("MainWindow", "Auto-Hide disabled."));
    }
}

void set_autohide_seconds(MainWindow& window, int seconds)
{
    window.settings().setValue(QLatin1String(SettingsKeys::AUTOHIDE_SECONDS), seconds);
    update_autohide_time_menu_check(window, seconds);
    window.log(QCoreApplication::translate("MainWindow", "Auto-Hide interval set to %1.").arg(format_duration(seconds)));
    if (enabled(window) && icons_visible(window))
        start_autohide_timer(window);
    else
        update_statusbar_countdown(window);
}

void update_autohide_time_menu_check(MainWindow& window, int seconds)
{
    bool preset = false;
    for (const auto& [value, action] : window.autohide_time_actions) {
        action->setChecked(value == seconds);
        preset = preset || value == seconds;
    }
    if (!window.action_autohide_custom)
        return;
    window.action_autohide_custom->setChecked(!preset);
    window.action_autohide_custom->setText(preset ? QCoreApplication::translate("MainWindow", "Custom...")
                                                  : QCoreApplication::translate("MainWindow", "Custom (%1)").arg(format_duration(seconds)));
}

void ask_custom_autohide_time(MainWindow& window)
{
    const int stored = read_autohide_seconds(window.settings());
    QDialog dialog(&window);
    dialog.setWindowTitle(QCoreApplication::translate("MainWindow", "Custom Auto-Hide Interval"));
    dialog.setFixedWidth(320);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setSpacing(12);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(new QLabel(QCoreApplication::translate("MainWindow", "Hide desktop icons after:")));
    auto* row = new QHBoxLayout;
    auto* minutes = new QSpinBox;
    minutes->setObjectName(QStringLiteral("minutes"));
    minutes->setRange(0, 60);
    minutes->setValue(std::min(stored / 60, 60));
    minutes->setSuffix(QStringLiteral("  ") + QCoreApplication::translate("MainWindow", "minutes"));
    minutes->setMinimumWidth(110);
    auto* seconds = new QSpinBox;
    seconds->setObjectName(QStringLiteral("seconds"));
    seconds->setRange(0, 59);
    seconds->setValue(stored % 60);
    seconds->setSuffix(QStringLiteral("  ") + QCoreApplication::translate("MainWindow", "seconds"));
    seconds->setMinimumWidth(90);
    row->addWidget(minutes);
    row->addWidget(seconds);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    if (window.interaction().run_dialog(dialog) == QDialog::Accepted) {
        set_autohide_seconds(window, std::max(10, minutes->value() * 60 + seconds->value()));
    } else {
        // Clicking "Custom..." toggled its mark; put the marks back as stored.
        update_autohide_time_menu_check(window, read_autohide_seconds(window.settings()));
    }
}

void start_autohide_timer(MainWindow& window)
{
    if (!enabled(window))
        return;
    const int seconds = read_autohide_seconds(window.settings());
    window._autohide_remaining_sec = seconds;
    window._autohide_total_sec = seconds;
    window._autohide_notified.clear();
    window.autohide_timer->start(seconds * 1000);
    window.autohide_tick_timer->start();
    update_tray_autohide_tooltip(window);
    update_statusbar_countdown(window);
}

void stop_autohide_timer(MainWindow& window)
{
    window.autohide_timer->stop();
    window.autohide_tick_timer->stop();
    window._autohide_remaining_sec = 0;
    window._autohide_total_sec = 0;
    window._autohide_notified.clear();
    update_tray_autohide_tooltip(window);
    update_statusbar_countdown(window);
}

void on_autohide_tick(MainWindow& window)
{
    if (window._autohide_remaining_sec > 0)
        --window._autohide_remaining_sec;
    update_tray_autohide_tooltip(window);
    update_statusbar_countdown(window);
    maybe_notify_threshold(window);
}

void update_tray_autohide_tooltip(MainWindow& window)
{
    if (!window.tray_icon)
        return;
    QString tooltip = QStringLiteral("Tavrino");
    if (enabled(window)) {
        if (!icons_visible(window))
            tooltip += QLatin1Char('\n') + QCoreApplication::translate("MainWindow", "Desktop icons are hidden");
        else if (window._autohide_remaining_sec > 0)
            tooltip += QLatin1Char('\n') + QCoreApplication::translate("MainWindow", "Auto-Hide in %1").arg(countdown_text(window._autohide_remaining_sec));
    }
    window.tray_icon->setToolTip(tooltip);
}

void update_statusbar_countdown(MainWindow& window)
{
    if (!window.autohide_status_frame || !window.autohide_status_label || !window.autohide_status_bar
        || !window.autohide_status_stop_btn)
        return;
    if (!enabled(window)) {
        window.autohide_status_frame->hide();
        return;
    }
    window.autohide_status_frame->show();
    window.autohide_status_stop_btn->show();
    if (window._autohide_remaining_sec > 0 && window._autohide_total_sec > 0) {
        window.autohide_status_label->setText(
            QCoreApplication::translate("MainWindow", "⏱ Auto-Hide in %1").arg(countdown_text(window._autohide_remaining_sec)));
        window.autohide_status_bar->setMaximum(window._autohide_total_sec);
        window.autohide_status_bar->setValue(window._autohide_remaining_sec);
        window.autohide_status_bar->show();
    } else {
        window.autohide_status_label->setText(
            QCoreApplication::translate("MainWindow", "⏱ Auto-Hide armed (%1)").arg(format_duration(read_autohide_seconds(window.settings()))));
        window.autohide_status_bar->hide();
    }
}

void maybe_notify_threshold(MainWindow& window)
{
    if (!read_bool_setting(window.settings(), SettingsKeys::AUTOHIDE_NOTIFY_ENABLED) || !enabled(window)
        || !icons_visible(window))
        return;
    for (const int threshold : NOTIFY_THRESHOLDS) {
        if (window._autohide_remaining_sec != threshold || window._autohide_notified.contains(threshold))
            continue;
        window._autohide_notified.insert(threshold);
        const QString when = threshold >= 60 ? countdown_text(threshold) : QStringLiteral("%1s").arg(threshold);
        window.show_tray_message(QCoreApplication::translate("MainWindow", "Auto-Hide"), QCoreApplication::translate("MainWindow", "Desktop icons will be hidden in %1.").arg(when),
                                 QSystemTrayIcon::Information, 4000);
    }
}

void on_autohide_timeout(MainWindow& window)
{
    window.autohide_tick_timer->stop();
    window._autohide_remaining_sec = 0;
    if (!read_bool_setting(window.settings(), SettingsKeys::AUTOHIDE_BACKUP_BEFORE_HIDE)) {
        do_autohide_icons(window);
        return;
    }
    window.log(QCoreApplication::translate("MainWindow", "Auto-Hide: creating backup before hiding icons..."));
    // One save at a time: two saves in the same second would share a file
    // name. A previous pre-hide backup still running hides the icons itself.
    if (window._autohide_worker)
        return;
    if (window.is_busy()) {
        window._autohide_backup_pending = true;
        return;
    }
    start_autohide_backup(window);
}

void start_autohide_backup(MainWindow& window)
{
    window._autohide_backup_pending = false;
    IconWorkerTask task{QStringLiteral("save"), {}, QCoreApplication::translate("MainWindow", "Auto-Hide Backup"),
                        read_int_setting(window.settings(), SettingsKeys::CLEANUP_LIMIT), false, window.current_displays()};
    auto* worker = new IconWorker(window.manager(), std::move(task));
    QObject::connect(worker, &IconWorker::log_signal, &window,
                     [&window](const QString& line) { window.log(QStringLiteral("  ") + line); });
    QObject::connect(worker, &IconWorker::finished_signal, &window,
                     [&window, worker](bool success, const MaybeMetadata& metadata) {
                         if (window._autohide_worker.data() == worker)
                             on_autohide_backup_done(window, success, metadata);
                     });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    window._autohide_worker = worker;
    worker->start();
}

void on_autohide_backup_done(MainWindow& window, bool, const MaybeMetadata&)
{
    window._autohide_worker = nullptr;
    do_autohide_icons(window);
}

void do_autohide_icons(MainWindow& window)
{
    window.log(QCoreApplication::translate("MainWindow", "Auto-Hide: hiding desktop icons now."));
    window.visibility_manager().hide_icons([&window](const QString& line) { window.log(line); });
    update_tray_autohide_tooltip(window);
    update_statusbar_countdown(window);
}

void restart_autohide_if_icons_visible(MainWindow& window)
{
    if (!enabled(window))
        return;
    if (icons_visible(window))
        start_autohide_timer(window);
    else
        stop_autohide_timer(window);
}

} // namespace tavrino
