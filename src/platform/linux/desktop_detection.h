#pragma once
// Which Linux desktop draws the icons: the X11 window of type
// _NET_WM_WINDOW_TYPE_DESKTOP and the process that owns it (_NET_WM_PID),
// with XDG_CURRENT_DESKTOP as the hint when the window names no process.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/linux/desktop_process.h"  // the processes detection looks at

namespace tavrino::platform {

enum class LinuxDesktop {
    Caja,               // MATE
    Nemo,               // Cinnamon's nemo-desktop
    GnomeDesktopIcons,  // GNOME's desktop-icons extension (a gjs process)
    Xfdesktop,          // Xfce
    Pcmanfm,            // LXDE's pcmanfm --desktop
    PcmanfmQt,          // LXQt's pcmanfm-qt --desktop
    Plasma,             // KDE Plasma's plasmashell (its folder view)
};

struct DetectedDesktop {
    LinuxDesktop desktop = LinuxDesktop::Caja;
    std::uint32_t pid = 0;              // 0 when only the hint told
    std::vector<std::string> command;   // the process's command line, to start it again
};

// "MATE (caja)", "Xfce (xfdesktop)" ...
std::string desktop_title(LinuxDesktop desktop);

// The desktop a process draws, from its name (/proc/PID/comm) and command line.
std::optional<LinuxDesktop> desktop_of_process(const std::string& name, const std::vector<std::string>& command);
// The desktop XDG_CURRENT_DESKTOP names ("ubuntu:GNOME", "X-Cinnamon" ...).
std::optional<LinuxDesktop> desktop_of_session(const std::string& current_desktop);

// Looks at the X display; nothing without one or without a desktop window.
// `notes` tells what was seen, for the log.
std::optional<DetectedDesktop> detect_linux_desktop(std::string* notes);

// The processes that own a window of type desktop on the X display now.
std::vector<std::uint32_t> desktop_window_processes();

struct WorkArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
// _NET_WORKAREA of the first workspace: the screen less panels.
std::optional<WorkArea> x11_workarea();
// The whole first screen, for a desktop without a window manager to set a work area.
std::optional<WorkArea> x11_screen();


} // namespace tavrino::platform
