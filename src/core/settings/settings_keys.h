#pragma once
// Every key of settings.ini with its type and default. Readers always pass
// the default from here; nothing caches a setting.
#include <QRect>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <vector>

namespace tavrino {

namespace SettingsKeys {
inline constexpr const char* LANGUAGE = "language";
inline constexpr const char* THEME_MODE = "theme_mode";
inline constexpr const char* CLEANUP_LIMIT = "cleanup_limit";
inline constexpr const char* ADAPTIVE_SCALING_ENABLED = "adaptive_scaling_enabled";
inline constexpr const char* START_MINIMIZED = "start_minimized";
inline constexpr const char* AUTO_SAVE_ON_EXIT = "auto_save_on_exit";
inline constexpr const char* AUTO_RESTORE_ON_STARTUP = "auto_restore_on_startup";
inline constexpr const char* CHECK_UPDATES_ON_STARTUP = "check_updates_on_startup";
inline constexpr const char* CLOSE_TO_TRAY = "close_to_tray";
inline constexpr const char* AUTOHIDE_ENABLED = "autohide_enabled";
inline constexpr const char* AUTOHIDE_SECONDS = "autohide_seconds";
inline constexpr const char* AUTOHIDE_BACKUP_BEFORE_HIDE = "autohide_backup_before_hide";
inline constexpr const char* AUTOHIDE_NOTIFY_ENABLED = "autohide_notify_enabled";
inline constexpr const char* RESTORE_ON_DISPLAY_CHANGE = "restore_on_display_change";  // off, ask, auto
inline constexpr const char* LOCK_LAYOUT = "lock_layout";
inline constexpr const char* NEW_ICON_PLACEMENT = "new_icon_placement";  // leave, top_left, bottom_right
inline constexpr const char* GEOMETRY = "geometry";
inline constexpr const char* STATS_TOTAL_SAVES = "stats/total_saves_performed";
inline constexpr const char* STATS_TOTAL_RESTORES = "stats/total_restores_performed";
inline constexpr const char* STATS_TOTAL_SCRAMBLES = "stats/total_scrambles";
} // namespace SettingsKeys

struct SettingDefinition {
    const char* key;
    QMetaType::Type type;
    QVariant default_value;  // invalid for `language`, which has no default
};

const std::vector<SettingDefinition>& all_settings();
QVariant setting_default(const char* key);

// Typed reads with the table's default; a stored value of the wrong type
// yields the default as well.
bool read_bool_setting(const QSettings& settings, const char* key);
int read_int_setting(const QSettings& settings, const char* key);
QString read_text_setting(const QSettings& settings, const char* key);

// settings.ini in the application directory, in INI format.
QString settings_file_path();

} // namespace tavrino
