/*
 * Holds the table of settings and reads single values from a QSettings that the caller supplies.
 * The typed readers take their fallback from setting_default, which searches the table, so a
 * default changed there reaches them all. No range is checked here: a stored negative number or
 * unknown mode word is returned as it stands.
 */
#include "core/settings/settings_keys.h"

#include <QDir>

#include "core/settings/config.h"
#include "core/os/file_locations.h"

namespace tavrino {

const std::vector<SettingDefinition>& all_settings()
{
    using namespace SettingsKeys;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<SettingDefinition> table = {
        {LANGUAGE, QMetaType::QString, QVariant()},
        {THEME_MODE, QMetaType::QString, QString::fromLatin1(Config::THEME_MODE_DEFAULT)},
        {CLEANUP_LIMIT, QMetaType::Int, 0},
        {ADAPTIVE_SCALING_ENABLED, QMetaType::Bool, false},
        {START_MINIMIZED, QMetaType::Bool, false},
        {AUTO_SAVE_ON_EXIT, QMetaType::Bool, false},
        {AUTO_RESTORE_ON_STARTUP, QMetaType::Bool, false},
        {CHECK_UPDATES_ON_STARTUP, QMetaType::Bool, true},
        {CLOSE_TO_TRAY, QMetaType::Bool, false},
        {AUTOHIDE_ENABLED, QMetaType::Bool, false},
        {AUTOHIDE_SECONDS, QMetaType::Int, 300},
        {AUTOHIDE_BACKUP_BEFORE_HIDE, QMetaType::Bool, true},
        {AUTOHIDE_NOTIFY_ENABLED, QMetaType::Bool, true},
        {RESTORE_ON_DISPLAY_CHANGE, QMetaType::QString, QStringLiteral("off")},
        {LOCK_LAYOUT, QMetaType::Bool, false},
        {NEW_ICON_PLACEMENT, QMetaType::QString, QStringLiteral("leave")},
        {GEOMETRY, QMetaType::QRect, QRect(100, 100, 800, 650)},
        {STATS_TOTAL_SAVES, QMetaType::Int, 0},
        {STATS_TOTAL_RESTORES, QMetaType::Int, 0},
        {STATS_TOTAL_SCRAMBLES, QMetaType::Int, 0},
    };
    return table;
}

QVariant setting_default(const char* key)
{
    for (const auto& definition : all_settings()) {
        // Compares the text, not the pointers, so a key held in another buffer matches too.
        if (qstrcmp(definition.key, key) == 0)
            return definition.default_value;
    }
    // With assertions off, an unknown key yields an invalid QVariant, which the readers turn into
    // false, 0 or an empty string.
    Q_ASSERT_X(false, "setting_default", key);
    return {};
}

bool read_bool_setting(const QSettings& settings, const char* key)
{
    const bool fallback = setting_default(key).toBool();
    const QVariant value = settings.value(QLatin1String(key));
    if (!value.isValid())
        return fallback;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Values from an INI file arrive as text, and QVariant::toBool would take "no" for true. Here
    // " TRUE " gives true, while "no" ends at the default.
    const QString text = value.toString().trimmed().toLower();
    if (text == u"true" || text == u"1")
        return true;
    if (text == u"false" || text == u"0")
        return false;
    return fallback;
}

int read_int_setting(const QSettings& settings, const char* key)
{
    const int fallback = setting_default(key).toInt();
    const QVariant value = settings.value(QLatin1String(key));
    if (!value.isValid())
        return fallback;
    bool ok = false;
    // The whole text must be an integer: " 42 " gives 42, but "42s" and "3.5" give the default.
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : fallback;
}

QString read_text_setting(const QSettings& settings, const char* key)
{
    // With nothing stored, `language` comes back as an empty string.
    return settings.value(QLatin1String(key), setting_default(key)).toString();
}

QString settings_file_path()
{
    return QDir(file_locations().settings_directory).filePath(QStringLiteral("settings.ini"));
}

} // namespace tavrino
