/*
 * Counts down to hiding the desktop icons with two timers: a single-shot one decides when the time
 * is up, and a one-second one only drives the display and the notices. Menu, tray and stop button
 * lead to toggle or set_seconds, which write the settings first and then start or stop the
 * countdown from them. At the end on_timeout hides the icons directly or starts a save beside the
 * operation slot, whose finish signal then hides them. If the slot is busy the save waits for
 * after_operation. The settings are read anew at each use, so no copy of them can go stale.
 */
#include "ui/autohide/autohide.h"

#include <QAction>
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

#include "core/engine/desktop_visibility.h"
#include "core/settings/settings_keys.h"
#include "ui/autohide/autohide_icons.h"
#include "ui/common/user_interaction.h"
#include "ui/common/main_window_texts.h"
#include "ui/main_window/operation_slot.h"
#include "ui/tray/tray_presence.h"

namespace tavrino {

// A missing or non-numeric value gives 300; a number is clamped, so 0 becomes 1 and 3000000
// becomes 2147483. Reading 64 bits first lets a value too large for an int reach the clamp intact.
int read_autohide_seconds(const QSettings& settings)
{
    const QVariant stored = settings.value(QLatin1String(SettingsKeys::AUTOHIDE_SECONDS), 300);
    bool ok = false;
    const qlonglong seconds = stored.toLongLong(&ok);
    if (!ok)
        return 300;
    return static_cast<int>(std::clamp<qlonglong>(seconds, 1, AUTOHIDE_MAX_SECONDS));
}

// A zero part is dropped unless both are zero: 90 gives minutes and seconds, 120 only minutes, 0
// the seconds text. Hours are not split off, so 7200 reads as 120 minutes.
QString format_duration(int seconds)
{
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    const QString minute_text = MainWindowTexts::tr("%n minute(s)", "duration", minutes);
    const QString second_text = MainWindowTexts::tr("%n second(s)", "duration", rest);
    if (minutes > 0 && rest > 0)
        return minute_text + QLatin1Char(' ') + second_text;
    if (minutes > 0)
        return minute_text;
    return second_text;
}

// Minutes are not folded into hours: 3700 gives 61:40.
QString countdown_text(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

AutoHide::AutoHide(AutoHideHost host, QObject* parent) : QObject(parent), host_(std::move(host))
{
    timer_.setSingleShot(true);
    // An exception must not escape into Qt's event loop, so a failure at the end of the countdown
    // is logged instead.
    connect(&timer_, &QTimer::timeout, this, [this] {
        try {
            on_timeout();
        } catch (const std::exception& failure) {
            host_.log(QStringLiteral("✗ Auto-Hide: %1").arg(QString::fromUtf8(failure.what())));
        }
    });
    tick_timer_.setInterval(1000);
    connect(&tick_timer_, &QTimer::timeout, this, &AutoHide::tick);
    connect(&host_.slot, &OperationSlot::side_log_line, this,
            [this](const QString& line) { host_.log(QStringLiteral("  ") + line); });
    // The signal also comes for side work started by others, and backup_running_ tells whether it
    // was the pre-hide save. The result is ignored: the icons are hidden whether or not the save
    // succeeded.
    connect(&host_.slot, &OperationSlot::side_finished, this, [this](bool) {
        if (!backup_running_)
            return;
        backup_running_ = false;
        hide_icons_now();
    });
    // triggered fires on a user's click but not on setChecked, so set_enabled_marks can update the
    // marks without calling toggle again.
    connect(host_.tray.actions().autohide, &QAction::triggered, this, [this](bool checked) { toggle(checked); });
}

bool AutoHide::enabled() const
{
    return read_bool_setting(host_.settings, SettingsKeys::AUTOHIDE_ENABLED);
}

// A state that cannot be told counts as hidden.
bool AutoHide::icons_visible() const
{
    return host_.visibility.get_current_visibility_state() == std::optional<bool>(true);
}

// Null when no pre-hide save is running, even if the slot has a side worker for something else.
IconWorker* AutoHide::backup_worker() const
{
    return backup_running_ ? host_.slot.side_worker() : nullptr;
}

void AutoHide::set_enabled_marks(bool checked)
{
    // The menu entry is null until attach_menu has run; the tray's entry is kept in step
    // regardless.
    for (QAction* action : {menu_.enabled, host_.tray.actions().autohide})
        if (action)
            action->setChecked(checked);
}

// The frame is returned without a parent, so the caller must place it in a layout or otherwise own
// it. The pointers kept here are used on each later refresh, so the row has to stay alive as long
// as the countdown can run. It starts hidden until update_status_row shows it.
QWidget* AutoHide::build_status_row(const QColor& stop_icon_colour)
{
    status_frame_ = new QFrame;
    status_frame_->setObjectName(QStringLiteral("autohideStatusFrame"));
    status_frame_->setStyleSheet(QStringLiteral(
        "QFrame#autohideStatusFrame { background-color: rgba(0, 120, 215, 180); border: 1px solid #0078D7; "
        "border-radius: 6px;}"));
    auto* row = new QHBoxLayout(status_frame_);
    row->setContentsMargins(10, 6, 6, 6);
    row->setSpacing(10);
    status_label_ = new QLabel;
    status_label_->setTextFormat(Qt::PlainText);
    status_label_->setStyleSheet(QStringLiteral(
        "QLabel { color: palette(window-text); font-weight: 600; background: transparent; border: none; }"));
    status_bar_ = new QProgressBar;
    status_bar_->setTextVisible(false);
    status_bar_->setFixedHeight(8);
    status_bar_->setMinimumWidth(160);
    status_bar_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    status_bar_->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid rgba(255, 255, 255, 60); border-radius: 4px; background-color: rgba(0, "
        "0, 0, 60); }QProgressBar::chunk { background-color: palette(window-text); border-radius: 3px; }"));
    stop_button_ = new QToolButton;
    stop_button_->setIcon(make_stop_icon(18, stop_icon_colour));
    stop_button_->setIconSize(QSize(18, 18));
    stop_button_->setFixedSize(26, 26);
    stop_button_->setAutoRaise(true);
    stop_button_->setCursor(Qt::PointingHandCursor);
    stop_button_->setToolTip(MainWindowTexts::tr("Disable Auto-Hide"));
    stop_button_->setStyleSheet(QStringLiteral(
        "QToolButton { border: none; background: transparent; border-radius: 13px; padding: 0; }"
        "QToolButton:hover { background: %1; }").arg(STOP_HOVER_RED.name()));
    connect(stop_button_, &QToolButton::clicked, this, [this] { toggle(false); });
    row->addWidget(status_label_);
    row->addWidget(status_bar_, 1);
    row->addWidget(stop_button_);
    status_frame_->hide();
    return status_frame_;
}

void AutoHide::attach_menu(const AutoHideMenu& menu)
{
    menu_ = menu;
    connect(menu_.enabled, &QAction::triggered, this, [this](bool checked) { toggle(checked); });
    // Each entry gets its own copy of its seconds, because the loop variables are gone by the time
    // it is clicked.
    for (const auto& [seconds, action] : menu_.times)
        connect(action, &QAction::triggered, this, [this, seconds = seconds] { set_seconds(seconds); });
    connect(menu_.custom, &QAction::triggered, this, [this] { ask_custom_time(); });
    set_enabled_marks(enabled());
    update_time_menu_check(read_autohide_seconds(host_.settings));
}

void AutoHide::toggle(bool checked)
{
    // The setting is written before anything else because start, the tooltip and the status row
    // all ask enabled(), which reads it back.
    host_.settings.setValue(QLatin1String(SettingsKeys::AUTOHIDE_ENABLED), checked);
    set_enabled_marks(checked);
    if (checked) {
        host_.log(MainWindowTexts::tr("Auto-Hide enabled: icons will be hidden after %1.")
                      .arg(format_duration(read_autohide_seconds(host_.settings))));
        start();
    } else {
        stop();
        host_.log(MainWindowTexts::tr("Auto-Hide disabled."));
    }
}

void AutoHide::set_seconds(int seconds)
{
    host_.settings.setValue(QLatin1String(SettingsKeys::AUTOHIDE_SECONDS), seconds);
    update_time_menu_check(seconds);
    host_.log(MainWindowTexts::tr("Auto-Hide interval set to %1.").arg(format_duration(seconds)));
    // A running countdown begins again with the full new interval: with 40 seconds left, choosing
    // 300 restarts at 5:00. Otherwise only the interval named in the status row changes.
    if (enabled() && icons_visible())
        start();
    else
        update_status_row();
}

// Clicking a checkable entry flips its own mark, so all marks are set again from the value. With
// presets of 60 and 300, a value of 90 checks the custom entry and names the duration in its text.
// Before attach_menu there are no entries and nothing happens.
void AutoHide::update_time_menu_check(int seconds)
{
    bool preset = false;
    for (const auto& [value, action] : menu_.times) {
        action->setChecked(value == seconds);
        preset = preset || value == seconds;
    }
    if (!menu_.custom)
        return;
    menu_.custom->setChecked(!preset);
    menu_.custom->setText(preset ? MainWindowTexts::tr("Custom...")
                                 : MainWindowTexts::tr("Custom (%1)").arg(format_duration(seconds)));
}

void AutoHide::ask_custom_time()
{
    const int stored = read_autohide_seconds(host_.settings);
    QDialog dialog(host_.dialog_parent);
    dialog.setWindowTitle(MainWindowTexts::tr("Custom Auto-Hide Interval"));
    dialog.setFixedWidth(320);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setSpacing(12);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(new QLabel(MainWindowTexts::tr("Hide desktop icons after:")));
    auto* row = new QHBoxLayout;
    auto* minutes = new QSpinBox;
    minutes->setObjectName(QStringLiteral("minutes"));
    minutes->setRange(0, 60);
    // The dialog shows at most 60 minutes, so a stored 7265 seconds appears as 60 minutes and 5
    // seconds.
    minutes->setValue(std::min(stored / 60, 60));
    minutes->setSuffix(QStringLiteral("  ") + MainWindowTexts::tr("minutes"));
    minutes->setMinimumWidth(110);
    auto* seconds = new QSpinBox;
    seconds->setObjectName(QStringLiteral("seconds"));
    seconds->setRange(0, 59);
    seconds->setValue(stored % 60);
    seconds->setSuffix(QStringLiteral("  ") + MainWindowTexts::tr("seconds"));
    seconds->setMinimumWidth(90);
    row->addWidget(minutes);
    row->addWidget(seconds);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    if (host_.interaction.run_dialog(dialog) == QDialog::Accepted) {
        // The shortest interval from this dialog is 10 seconds: 0 minutes and 5 seconds is stored
        // as 10. The longest is 60 * 60 + 59 = 3659.
        set_seconds(std::max(10, minutes->value() * 60 + seconds->value()));
    } else {
        // Clicking "Custom..." toggled its mark; put the marks back as stored.
        update_time_menu_check(read_autohide_seconds(host_.settings));
    }
}

// Also restarts a countdown already under way. Clearing notified_ lets each threshold be announced
// again in the new run.
void AutoHide::start()
{
    if (!enabled())
        return;
    const int seconds = read_autohide_seconds(host_.settings);
    remaining_sec_ = seconds;
    total_sec_ = seconds;
    notified_.clear();
    // The clamp in read_autohide_seconds keeps this product within an int: 2147483 * 1000 is just
    // below the limit of 2147483647.
    timer_.start(seconds * 1000);
    tick_timer_.start();
    update_tray_tooltip();
    update_status_row();
}

void AutoHide::stop()
{
    timer_.stop();
    tick_timer_.stop();
    remaining_sec_ = 0;
    total_sec_ = 0;
    notified_.clear();
    update_tray_tooltip();
    update_status_row();
}

void AutoHide::tick()
{
    // The two timers are independent, so a tick may come when the count is already 0; it must not
    // go negative.
    if (remaining_sec_ > 0)
        --remaining_sec_;
    update_tray_tooltip();
    update_status_row();
    maybe_notify_threshold();
}

void AutoHide::update_tray_tooltip()
{
    QString tooltip = QStringLiteral("Tavrino");
    if (enabled()) {
        // Hidden icons take precedence over a remaining count. Visible icons without a countdown
        // leave just the program's name.
        if (!icons_visible())
            tooltip += QLatin1Char('\n') + MainWindowTexts::tr("Desktop icons are hidden");
        else if (remaining_sec_ > 0)
            tooltip += QLatin1Char('\n') + MainWindowTexts::tr("Auto-Hide in %1").arg(countdown_text(remaining_sec_));
    }
    host_.tray.set_tooltip(tooltip);
}

void AutoHide::update_status_row()
{
    // The countdown works without a status row, so this may be called before build_status_row.
    if (!status_frame_)
        return;
    if (!enabled()) {
        status_frame_->hide();
        return;
    }
    status_frame_->show();
    stop_button_->show();
    if (remaining_sec_ > 0 && total_sec_ > 0) {
        status_label_->setText(MainWindowTexts::tr("⏱ Auto-Hide in %1").arg(countdown_text(remaining_sec_)));
        // The maximum is set before the value because QProgressBar ignores a value outside its
        // range. The bar shrinks as time passes: 270 of 300 seconds fills 90 percent.
        status_bar_->setMaximum(total_sec_);
        status_bar_->setValue(remaining_sec_);
        status_bar_->show();
    } else {
        status_label_->setText(
            MainWindowTexts::tr("⏱ Auto-Hide armed (%1)").arg(format_duration(read_autohide_seconds(host_.settings))));
        status_bar_->hide();
    }
}

void AutoHide::maybe_notify_threshold()
{
    if (!read_bool_setting(host_.settings, SettingsKeys::AUTOHIDE_NOTIFY_ENABLED) || !enabled() || !icons_visible())
        return;
    for (const int threshold : NOTIFY_THRESHOLDS) {
        // Only an exact match announces, and tick counts down before asking. An interval of 60 is
        // therefore first seen here as 59 and gets just the 10-second notice. The set stops a
        // repeat at the same count.
        if (remaining_sec_ != threshold || notified_.contains(threshold))
            continue;
        notified_.insert(threshold);
        // 60 is written as 1:00 and 10 as 10s.
        const QString when = threshold >= 60 ? countdown_text(threshold) : QStringLiteral("%1s").arg(threshold);
        host_.tray.notify(MainWindowTexts::tr("Auto-Hide"), MainWindowTexts::tr("Desktop icons will be hidden in %1.").arg(when),
                          QSystemTrayIcon::Information, 4000);
    }
}

void AutoHide::on_timeout()
{
    // With the count at 0 the status row falls back to its armed text while a save runs or waits.
    tick_timer_.stop();
    remaining_sec_ = 0;
    if (!read_bool_setting(host_.settings, SettingsKeys::AUTOHIDE_BACKUP_BEFORE_HIDE)) {
        hide_icons_now();
        return;
    }
    host_.log(MainWindowTexts::tr("Auto-Hide: creating backup before hiding icons..."));
    // One save at a time: two saves in the same second would share a file
    // name. A previous pre-hide backup still running hides the icons itself.
    if (backup_running_)
        return;
    // The icons stay visible until the slot is free; after_operation then starts the save, and its
    // finish hides them.
    if (host_.slot.busy()) {
        backup_pending_ = true;
        return;
    }
    start_backup();
}

void AutoHide::start_backup()
{
    // Cleared first, so one waiting request starts one save.
    backup_pending_ = false;
    IconWorkerTask task{QStringLiteral("save"), {}, MainWindowTexts::tr("Auto-Hide Backup"),
                        read_int_setting(host_.settings, SettingsKeys::CLEANUP_LIMIT), false, host_.displays()};
    // Set only when a worker was really started, since the finish handler hides the icons on the
    // strength of this flag.
    backup_running_ = host_.slot.start_side(std::move(task)) != nullptr;
}

// To be called once the slot is idle again; without a waiting save it does nothing.
void AutoHide::after_operation()
{
    if (backup_pending_)
        start_backup();
}

void AutoHide::hide_icons_now()
{
    host_.log(MainWindowTexts::tr("Auto-Hide: hiding desktop icons now."));
    host_.visibility.hide_icons([this](const QString& line) { host_.log(line); });
    // Refreshed after the hiding, because the tooltip asks for the visibility state anew.
    update_tray_tooltip();
    update_status_row();
}

// Hidden icons, or a state that cannot be told, end the countdown and clear its remaining time;
// visible ones begin a full interval.
void AutoHide::restart_if_icons_visible()
{
    if (!enabled())
        return;
    if (icons_visible())
        start();
    else
        stop();
}

} // namespace tavrino
