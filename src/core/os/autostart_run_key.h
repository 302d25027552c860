#pragma once
// Windows' own autostart: a value named "Tavrino" under the user's Run key
// (HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run) holding
// the command that starts the program minimised to the tray at login. The
// value's presence is the setting; the uninstaller removes it.
#include <QString>

namespace tavrino {

// The user's Run key, as QSettings names registry keys.
QString default_run_key();

// The value's name under the Run key.
inline constexpr const char* RUN_VALUE_NAME = "Tavrino";

// The command stored: the program in double quotes (its path may hold
// spaces), with Windows' separators, then the option that starts minimised.
QString run_key_command(const QString& program);

// Whether the Run key holds the value (any command counts: the user or
// another copy may have written it).
bool run_key_entry_enabled(const QString& key);

// Writes or removes the value; removing an absent value succeeds. On failure
// `error` says why.
bool write_run_key_entry(const QString& key, const QString& program, QString* error);
bool remove_run_key_entry(const QString& key, QString* error);

} // namespace tavrino
