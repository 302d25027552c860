#pragma once
// The desktop session's autostart entry: $XDG_CONFIG_HOME/autostart/tavrino.desktop
// (by default ~/.config/autostart) starts the program minimised to the tray
// when the user logs in. Its presence is the setting; nothing else records it.
#include <QString>

namespace tavrino {

// The option that starts the program with its window hidden in the tray.
inline constexpr const char* MINIMIZED_OPTION = "--minimized";

// $XDG_CONFIG_HOME/autostart/tavrino.desktop by the XDG rules (a relative
// variable counts as unset), or empty when no home directory is known.
QString autostart_entry_path_for(const QString& xdg_config_home, const QString& home);
QString autostart_entry_path();

// The Exec value that starts `program` with MINIMIZED_OPTION, quoted and
// escaped as the desktop entry format asks, ready to be written after "Exec=".
QString autostart_exec_value(const QString& program);

// The whole entry for `program`, its icon taken from `icon`.
QByteArray autostart_entry_text(const QString& program, const QString& icon);

// True when the file exists and the session would run it: neither
// Hidden=true nor X-GNOME-Autostart-enabled=false, which the session's own
// settings write to switch an entry off.
bool autostart_entry_enabled(const QString& path);

// Writes the entry (creating the directory privately) or removes it. Removing
// an absent entry succeeds. On failure `error` holds the system's message.
bool write_autostart_entry(const QString& path, const QString& program, const QString& icon, QString* error);
bool remove_autostart_entry(const QString& path, QString* error);

} // namespace tavrino
