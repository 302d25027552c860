#pragma once
// Starting the program at login, the same way on every system: a desktop
// file in the session's autostart folder on Linux, a value under the user's
// Run key on Windows. `place` names that file or key.
#include <QString>

namespace tavrino {

// The user's own autostart file or Run key.
QString default_autostart_place();
bool autostart_enabled(const QString& place);
// Makes the session start `program` minimized to the tray.
bool enable_autostart(const QString& place, const QString& program, QString* error);
bool disable_autostart(const QString& place, QString* error);

} // namespace tavrino
