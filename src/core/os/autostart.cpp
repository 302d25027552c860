/*
 * Forwards each autostart operation to the Run key functions on Windows and to the desktop entry
 * functions elsewhere, chosen at compile time. `place` is passed on unchanged, so it must be a
 * registry key in the one case and a file path in the other.
 */
#include "core/os/autostart.h"

#include "core/os/autostart_entry.h"
#include "core/settings/config.h"

#ifdef Q_OS_WIN
#include "core/os/autostart_run_key.h"
#endif

namespace tavrino {

QString default_autostart_place()
{
#ifdef Q_OS_WIN
    return default_run_key();
#else
    return autostart_entry_path();
#endif
}

bool autostart_enabled(const QString& place)
{
#ifdef Q_OS_WIN
    return run_key_entry_enabled(place);
#else
    return autostart_entry_enabled(place);
#endif
}

// `error` must point to a string, since the desktop entry functions write to it without testing
// for null.
bool enable_autostart(const QString& place, const QString& program, QString* error)
{
#ifdef Q_OS_WIN
    return write_run_key_entry(place, program, error);
#else
    return write_autostart_entry(place, program, resource_path(QStringLiteral("icon.png")), error);
#endif
}

bool disable_autostart(const QString& place, QString* error)
{
#ifdef Q_OS_WIN
    return remove_run_key_entry(place, error);
#else
    return remove_autostart_entry(place, error);
#endif
}

} // namespace tavrino
