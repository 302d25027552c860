#pragma once
// Auto-hide of the desktop icons: a countdown that starts whenever the
// program shows the icons, is shown in the window's status row and the tray
// tooltip, announces itself before the end, takes a backup and then hides the
// icons. Free functions on the main window, whose fields hold all state.
#include <QString>

#include "core/engine/icon_worker.h"

class QSettings;

namespace tavrino {

class MainWindow;

inline constexpr int NOTIFY_THRESHOLDS[] = {60, 10};
// The longest interval a timer can hold, in seconds (milliseconds in an int).
inline constexpr int AUTOHIDE_MAX_SECONDS = 2147483;

// `autohide_seconds` from the settings, clamped to 1 ... AUTOHIDE_MAX_SECONDS.
int read_autohide_seconds(const QSettings& settings);

QString format_duration(int seconds);
// Minutes, ":" and two-digit seconds: 4:59, 0:07.
QString countdown_text(int seconds);

void toggle_autohide(MainWindow& window, bool checked);
void set_autohide_seconds(MainWindow& window, int seconds);
void update_autohide_time_menu_check(MainWindow& window, int seconds);
void ask_custom_autohide_time(MainWindow& window);
void start_autohide_timer(MainWindow& window);
void stop_autohide_timer(MainWindow& window);
void on_autohide_tick(MainWindow& window);
void update_tray_autohide_tooltip(MainWindow& window);
void update_statusbar_countdown(MainWindow& window);
void maybe_notify_threshold(MainWindow& window);
void on_autohide_timeout(MainWindow& window);
void on_autohide_backup_done(MainWindow& window, bool success, const MaybeMetadata& metadata);
void do_autohide_icons(MainWindow& window);
void restart_autohide_if_icons_visible(MainWindow& window);

// Starts the pre-hide backup now (the operation slot must be idle).
void start_autohide_backup(MainWindow& window);

} // namespace tavrino
