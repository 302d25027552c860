/*
 * Finds out which Linux desktop draws the icons by asking the X server for windows of the desktop
 * type, reading the owner's pid from them and matching that process's name and arguments. When no
 * window leads to a known process, detection falls back step by step: to processes running on this
 * display, then to the session's name combined with whether a desktop window was seen. Each query
 * opens its own connection to the display and closes it on return, so nothing is kept between
 * calls. Without DISPLAY or a reachable server the queries return nothing.
 */
#include "platform/linux/desktop_detection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>

#include "platform/linux/desktop_process.h"
#include "platform/linux/gnome_extensions.h"

namespace tavrino::platform {
namespace {

std::string lower(std::string text)
{
    // std::tolower accepts only the values of an unsigned char (and EOF), so a byte above 127 must
    // not reach it as a negative char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Lets unique_ptr close the connection on every way out of a function. It is not called for a null
// pointer, so a failed XOpenDisplay needs no special care.
struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// Ignores the BadWindow of a window that went away between two calls.
int ignore_x_error(Display*, XErrorEvent*)
{
    // Xlib ignores the value; what counts is that the handler returns, since the default one ends
    // the program. The failed request then yields no data.
    return 0;
}

// Reads a property made of 32-bit items, at most 4096 of them. The list is empty when the property
// is missing, has another type or format, or the window is gone, so callers need no separate error
// path.
std::vector<unsigned long> window_property(Display* display, Window window, Atom property, Atom type)
{
    Atom actual_type = None;
    int actual_format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actual_type, &actual_format, &count,
                           &remaining, &data)
            == Success
        && data) {
        if (actual_format == 32) {
            // Xlib hands over format 32 data as an array of long, 8 bytes each on 64-bit Linux, so
            // it must not be read as 32-bit integers.
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            values.assign(items, items + count);
        }
        // Stands outside the format test because Xlib allocates a buffer for the other formats
        // too.
        XFree(data);
    }
    return values;
}

// Top-level windows: the window manager's client list and the root's
// children (a desktop started without a window manager is in no list).
std::vector<Window> candidate_windows(Display* display, Window root)
{
    // A window can appear twice, as a client and as a child of the root. Callers drop the repeats
    // themselves: detect_linux_desktop() by window, desktop_window_processes() by pid.
    std::vector<Window> windows;
    for (unsigned long client : window_property(display, root, XInternAtom(display, "_NET_CLIENT_LIST", False),
                                                XA_WINDOW))
        windows.push_back(static_cast<Window>(client));
    Window root_return = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, root, &root_return, &parent, &children, &count) && children) {
        windows.insert(windows.end(), children, children + count);
        XFree(children);
    }
    return windows;
}

} // namespace

std::string desktop_title(LinuxDesktop desktop)
{
    switch (desktop) {
    case LinuxDesktop::Caja:
        return "MATE (caja)";
    case LinuxDesktop::Nemo:
        return "Cinnamon (nemo-desktop)";
    case LinuxDesktop::GnomeDesktopIcons:
        return "GNOME (desktop-icons extension)";
    case LinuxDesktop::Xfdesktop:
        return "Xfce (xfdesktop)";
    case LinuxDesktop::Pcmanfm:
        return "LXDE (pcmanfm)";
    case LinuxDesktop::PcmanfmQt:
        return "LXQt (pcmanfm-qt)";
    case LinuxDesktop::Plasma:
        return "KDE Plasma (plasmashell)";
    }
    return "unknown";
}

// Compares the whole name, case included, so "pcmanfm-qt" is not taken for "pcmanfm". The name gjs
// alone proves nothing, as it runs other programs too; one of the arguments must point to the
// extension.
std::optional<LinuxDesktop> desktop_of_process(const std::string& name, const std::vector<std::string>& command)
{
    if (name == "caja")
        return LinuxDesktop::Caja;
    if (name == "nemo-desktop")
        return LinuxDesktop::Nemo;
    if (name == "xfdesktop")
        return LinuxDesktop::Xfdesktop;
    if (name == "pcmanfm")
        return LinuxDesktop::Pcmanfm;
    if (name == "pcmanfm-qt")
        return LinuxDesktop::PcmanfmQt;
    if (name == "plasmashell")
        return LinuxDesktop::Plasma;
    if (name == "gjs" || name == "gjs-console") {
        // The extension runs its desktop as a gjs program from its own folder.
        for (const auto& argument : command) {
            const std::string text = lower(argument);
            if (text.find("ding") != std::string::npos || text.find("desktop-icons") != std::string::npos)
                return LinuxDesktop::GnomeDesktopIcons;
        }
    }
    return std::nullopt;
}

// Splits the value at its colons and takes the first part it knows, in any letter case.
// "ubuntu:GNOME" gives "ubuntu", which matches nothing, and then "gnome", which returns
// GnomeDesktopIcons.
std::optional<LinuxDesktop> desktop_of_session(const std::string& current_desktop)
{
    std::stringstream parts(current_desktop);
    std::string part;
    while (std::getline(parts, part, ':')) {
        const std::string name = lower(part);
        if (name == "mate")
            return LinuxDesktop::Caja;
        if (name == "x-cinnamon" || name == "cinnamon")
            return LinuxDesktop::Nemo;
        if (name == "xfce")
            return LinuxDesktop::Xfdesktop;
        if (name == "gnome")
            return LinuxDesktop::GnomeDesktopIcons;
        if (name == "lxde")
            return LinuxDesktop::Pcmanfm;
        if (name == "lxqt")
            return LinuxDesktop::PcmanfmQt;
        if (name == "kde")
            return LinuxDesktop::Plasma;
    }
    return std::nullopt;
}

// Returns each pid once, in the order found, whether or not its process is a desktop this program
// knows.
std::vector<std::uint32_t> desktop_window_processes()
{
    std::vector<std::uint32_t> owners;
    const char* display_name = std::getenv("DISPLAY");
    if (!display_name || !*display_name)
        return owners;
    std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display)
        return owners;
    // The handler applies to the whole process, not to this connection, so the previous one is put
    // back at the end. The requests in between wait for their replies, so their errors arrive
    // while this handler is still set.
    const auto previous_handler = XSetErrorHandler(ignore_x_error);
    const Atom type_atom = XInternAtom(display.get(), "_NET_WM_WINDOW_TYPE", False);
    const Atom desktop_type = XInternAtom(display.get(), "_NET_WM_WINDOW_TYPE_DESKTOP", False);
    const Atom pid_atom = XInternAtom(display.get(), "_NET_WM_PID", False);
    for (Window window : candidate_windows(display.get(), DefaultRootWindow(display.get()))) {
        const auto types = window_property(display.get(), window, type_atom, XA_ATOM);
        // The property is a list, since a window may name several types in order of preference;
        // the desktop type counts at any place in it.
        if (std::find(types.begin(), types.end(), desktop_type) == types.end())
            continue;
        for (unsigned long pid : window_property(display.get(), window, pid_atom, XA_CARDINAL)) {
            if (std::find(owners.begin(), owners.end(), pid) == owners.end())
                owners.push_back(static_cast<std::uint32_t>(pid));
        }
    }
    XSetErrorHandler(previous_handler);
    return owners;
}

std::optional<WorkArea> x11_workarea()
{
    const char* display_name = std::getenv("DISPLAY");
    if (!display_name || !*display_name)
        return std::nullopt;
    std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display)
        return std::nullopt;
    const auto values = window_property(display.get(), DefaultRootWindow(display.get()),
                                        XInternAtom(display.get(), "_NET_WORKAREA", False), XA_CARDINAL);
    // The property holds x, y, width and height for each workspace in turn. For example 0, 27,
    // 1920, 1053 is a 1920x1080 screen with a 27 pixel panel at the top.
    if (values.size() < 4)
        return std::nullopt;
    return WorkArea{static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                    static_cast<int>(values[3])};
}

std::optional<WorkArea> x11_screen()
{
    const char* display_name = std::getenv("DISPLAY");
    if (!display_name || !*display_name)
        return std::nullopt;
    std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display)
        return std::nullopt;
    const int screen = DefaultScreen(display.get());
    return WorkArea{0, 0, DisplayWidth(display.get(), screen), DisplayHeight(display.get(), screen)};
}

// Tries the evidence from strongest to weakest and returns at the first that decides: a desktop
// window with a known process, a known process without a window, then the session's name. Where
// the result has pid 0 no running process was identified, and its command is empty too.
std::optional<DetectedDesktop> detect_linux_desktop(std::string* notes)
{
    // Appends to what the caller's string already holds, so two notes "a" and "b" read "a; b". A
    // null `notes` turns this off.
    auto note = [&](const std::string& text) {
        if (notes)
            *notes += (notes->empty() ? "" : "; ") + text;
    };
    const char* display_name = std::getenv("DISPLAY");
    if (!display_name || !*display_name) {
        note("no X display");
        return std::nullopt;
    }
    std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display) {
        note(std::string("cannot open X display ") + display_name);
        return std::nullopt;
    }
    const auto previous_handler = XSetErrorHandler(ignore_x_error);
    const Window root = DefaultRootWindow(display.get());
    const Atom type_atom = XInternAtom(display.get(), "_NET_WM_WINDOW_TYPE", False);
    const Atom desktop_type = XInternAtom(display.get(), "_NET_WM_WINDOW_TYPE_DESKTOP", False);
    const Atom pid_atom = XInternAtom(display.get(), "_NET_WM_PID", False);
    const char* session = std::getenv("XDG_CURRENT_DESKTOP");
    // getenv gives null for an unset variable, which must not be turned into a std::string.
    const auto hinted = desktop_of_session(session ? session : "");

    std::optional<DetectedDesktop> found;
    // Kept apart from `found`: a desktop window whose process stays unknown rules out the
    // hidden-icon cases below, yet lets the session's name decide.
    bool saw_desktop_window = false;
    std::set<Window> seen;
    for (Window window : candidate_windows(display.get(), root)) {
        if (!seen.insert(window).second)
            continue;
        const auto types = window_property(display.get(), window, type_atom, XA_ATOM);
        if (std::find(types.begin(), types.end(), desktop_type) == types.end())
            continue;
        saw_desktop_window = true;
        const auto pids = window_property(display.get(), window, pid_atom, XA_CARDINAL);
        if (pids.empty()) {
            note("a desktop window without _NET_WM_PID");
            continue;
        }
        const auto pid = static_cast<std::uint32_t>(pids.front());
        const std::string name = process_name(pid);
        const auto command = process_command(pid);
        if (const auto desktop = desktop_of_process(name, command)) {
            found = DetectedDesktop{*desktop, pid, command};
            break;
        }
        note("desktop window of an unsupported process '" + name + "' (pid " + std::to_string(pid) + ")");
    }
    XSetErrorHandler(previous_handler);
    if (found)
        return found;
    if (!saw_desktop_window) {
        // caja draws no desktop window at all while its icons are hidden:
        // its process on this display still tells which desktop it is.
        for (const char* name : {"caja", "nemo-desktop", "xfdesktop"}) {
            const std::uint32_t pid = find_process(name);
            // The same user may run a desktop on another display, which must not be mistaken for
            // the one on this display.
            if (pid == 0 || process_display(pid) != display_name)
                continue;
            const auto command = process_command(pid);
            if (const auto desktop = desktop_of_process(name, command)) {
                note(std::string(name) + " runs without a desktop window (its icons are hidden)");
                return DetectedDesktop{*desktop, pid, command};
            }
        }
    }
    // A desktop window of a process that does not say who it is, or MATE
    // while its icons are hidden (caja has then ended): the session's name decides.
    if (hinted && (*hinted == LinuxDesktop::Pcmanfm || *hinted == LinuxDesktop::PcmanfmQt) && !saw_desktop_window) {
        // pcmanfm ends with its desktop when nothing else is open.
        const std::string name = *hinted == LinuxDesktop::Pcmanfm ? "pcmanfm" : "pcmanfm-qt";
        // Gives 0 when the program has ended. The hint is then returned alone, and there is no
        // command line to read.
        const std::uint32_t pid = find_process(name);
        note(name + " draws no desktop window (its icons are hidden)");
        return DetectedDesktop{*hinted, pid, pid ? process_command(pid) : std::vector<std::string>{}};
    }
    if (hinted && *hinted == LinuxDesktop::GnomeDesktopIcons && !saw_desktop_window) {
        // The extension switched off (its icons hidden) draws nothing; the shell still knows it.
        std::string ignored;
        // Only whether there is an answer counts, not what it says, because an extension that is
        // switched off must pass here as well.
        if (gnome_extension_enabled(kGnomeDesktopIconsExtension, &ignored).has_value()) {
            note("the desktop-icons extension draws no desktop window (its icons are hidden)");
            return DetectedDesktop{*hinted, 0, {}};
        }
    }
    // With a desktop window any known session name is accepted, without one only MATE's. So "KDE"
    // and a window of an unknown process give Plasma, while "XFCE" with neither a window nor an
    // xfdesktop process ends without a result.
    if (hinted && (saw_desktop_window || *hinted == LinuxDesktop::Caja)) {
        note("XDG_CURRENT_DESKTOP names " + desktop_title(*hinted));
        return DetectedDesktop{*hinted, 0, {}};
    }
    if (!saw_desktop_window)
        note("no desktop window on the X display");
    return std::nullopt;
}

} // namespace tavrino::platform
