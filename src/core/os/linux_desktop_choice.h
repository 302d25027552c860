#pragma once
// On Linux the list view the engine talks to is either the simulated desktop
// or a real desktop's icons (caja, nemo-desktop, GNOME's desktop-icons,
// xfdesktop), chosen once at start.
#include <QString>

#include "platform/emulated/emulated_shell.h"

namespace tavrino {

// The environment variable, and its value, that keep the simulated desktop
// even when a supported desktop runs; --simulated-desktop sets it.
inline constexpr const char* kDesktopVariable = "TAVRINO_DESKTOP";
inline constexpr const char* kSimulatedDesktopValue = "simulated";

// Puts the running desktop's icons behind `shell` and says so in the log.
// False, with the log untouched, when none is found: the caller then keeps
// the simulated desktop as before.
// `title`, when given, receives the desktop's name ("caja", "xfdesktop", ...).
bool attach_running_desktop(platform::EmulatedShell& shell, QString* title = nullptr);

} // namespace tavrino
