/*
 * Keeps the autostart setting as a single registry value, accessed through QSettings in its native
 * format. Writing and removing both change the value and then call settle, which pushes the change
 * to the registry and turns the resulting status into the return value and message.
 */
#include "core/os/autostart_run_key.h"

#include <QDir>
#include <QSettings>

#include "core/os/autostart_entry.h"

namespace tavrino {
namespace {

bool settle(QSettings& registry, QString* error)
{
    // setValue and remove return nothing, so the status is read only after sync() has carried out
    // the change.
    registry.sync();
    if (registry.status() == QSettings::NoError)
        return true;
    if (error)
        *error = QStringLiteral("the registry key could not be written");
    return false;
}

} // namespace

QString default_run_key()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
}

QString run_key_command(const QString& program)
{
    // For C:/My Apps/tavrino.exe this gives "C:\My Apps\tavrino.exe" --minimized.
    return QStringLiteral("\"%1\" %2").arg(QDir::toNativeSeparators(program), QLatin1String(MINIMIZED_OPTION));
}

bool run_key_entry_enabled(const QString& key)
{
    const QSettings registry(key, QSettings::NativeFormat);
    return registry.contains(QLatin1String(RUN_VALUE_NAME));
}

bool write_run_key_entry(const QString& key, const QString& program, QString* error)
{
    QSettings registry(key, QSettings::NativeFormat);
    registry.setValue(QLatin1String(RUN_VALUE_NAME), run_key_command(program));
    return settle(registry, error);
}

bool remove_run_key_entry(const QString& key, QString* error)
{
    QSettings registry(key, QSettings::NativeFormat);
    registry.remove(QLatin1String(RUN_VALUE_NAME));
    return settle(registry, error);
}

} // namespace tavrino
