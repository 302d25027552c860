#pragma once
// Auto-hide of the desktop icons: a countdown that starts whenever the
// program shows the icons, is shown in the window's status row and the tray
// tooltip, announces itself before the end, takes a backup (beside the
// window's operation slot) and then hides the icons. AutoHide owns the
// timers, the countdown state and the status row; the window hands it what
// it works with.
#include <QColor>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>

#include "core/display/display_record.h"

class QAction;
class QFrame;
class QLabel;
class QProgressBar;
class QSettings;
class QToolButton;
class QWidget;

namespace tavrino {

class DesktopVisibilityManager;
class IconWorker;
class OperationSlot;
class TrayPresence;
class UserInteraction;

inline constexpr int NOTIFY_THRESHOLDS[] = {60, 10};
// The longest interval a timer can hold, in seconds (milliseconds in an int).
inline constexpr int AUTOHIDE_MAX_SECONDS = 2147483;

// `autohide_seconds` from the settings, clamped to 1 ... AUTOHIDE_MAX_SECONDS.
int read_autohide_seconds(const QSettings& settings);

QString format_duration(int seconds);
// Minutes, ":" and two-digit seconds: 4:59, 0:07.
QString countdown_text(int seconds);

// What auto-hide works with; all of it outlives the AutoHide.
struct AutoHideHost {
    QSettings& settings;
    DesktopVisibilityManager& visibility;
    OperationSlot& slot;
    TrayPresence& tray;
    UserInteraction& interaction;
    QWidget* dialog_parent;
    std::function<void(const QString&)> log;
    std::function<DisplayRecord()> displays;  // GUI thread, for the pre-hide backup
};

// The Settings menu's auto-hide entries (the preferences make them).
struct AutoHideMenu {
    QAction* enabled = nullptr;
    std::map<int, QAction*> times;  // by seconds
    QAction* custom = nullptr;
};

class AutoHide : public QObject {
    Q_OBJECT

public:
    explicit AutoHide(AutoHideHost host, QObject* parent = nullptr);

    // The status row above the progress bar; the stop button in `stop_icon_colour`.
    QWidget* build_status_row(const QColor& stop_icon_colour);
    // Follows and keeps the check marks of the menu's entries and the tray's.
    void attach_menu(const AutoHideMenu& menu);

    QTimer* timer() { return &timer_; }
    QTimer* tick_timer() { return &tick_timer_; }
    int remaining_seconds() const { return remaining_sec_; }
    int total_seconds() const { return total_sec_; }
    // The countdown ended while the operation slot was busy: its backup
    // starts once the slot's worker has finished.
    bool backup_pending() const { return backup_pending_; }
    IconWorker* backup_worker() const;
    QFrame* status_frame() const { return status_frame_; }
    QLabel* status_label() const { return status_label_; }
    QProgressBar* status_bar() const { return status_bar_; }
    QToolButton* stop_button() const { return stop_button_; }

    void toggle(bool checked);
    void set_seconds(int seconds);
    void update_time_menu_check(int seconds);
    void ask_custom_time();
    void start();
    void stop();
    void tick();
    void update_tray_tooltip();
    void update_status_row();
    void maybe_notify_threshold();
    void on_timeout();
    // Starts the pre-hide backup now (the operation slot must be idle).
    void start_backup();
    void hide_icons_now();
    void restart_if_icons_visible();
    // The operation slot is free again: a pending backup starts.
    void after_operation();

private:
    bool enabled() const;
    bool icons_visible() const;
    void set_enabled_marks(bool checked);

    AutoHideHost host_;
    AutoHideMenu menu_;
    QTimer timer_;
    QTimer tick_timer_;
    int remaining_sec_ = 0;
    int total_sec_ = 0;
    QSet<int> notified_;
    bool backup_pending_ = false;
    bool backup_running_ = false;
    QFrame* status_frame_ = nullptr;
    QLabel* status_label_ = nullptr;
    QProgressBar* status_bar_ = nullptr;
    QToolButton* stop_button_ = nullptr;
};

} // namespace tavrino
