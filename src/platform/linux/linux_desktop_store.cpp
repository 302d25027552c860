/*
 * Turns a detected desktop into the store that reads and writes its icons. For caja, nemo and
 * GNOME it fills in traits for one shared store; the others get a store of their own and a
 * description of their folders and, where needed, the screen area. Work that needs the running
 * desktop goes in as callbacks. These outlive the function that builds them, so they capture by
 * value, and state that changes, such as the pid, is shared through a shared_ptr. For pcmanfm and
 * plasmashell, stop records how the process ran and start uses that record to bring it back the
 * same way.
 */
#include "platform/linux/linux_desktop_store.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/linux/desktop_process.h"
#include "platform/linux/glib_handles.h"
#include "platform/linux/gnome_extensions.h"
#include "platform/linux/gvfs_icon_store.h"
#include "platform/linux/pcmanfm_icon_store.h"
#include "platform/linux/plasma_icon_store.h"
#include "platform/linux/plasma_shell.h"
#include "platform/linux/xfdesktop_icon_store.h"

namespace tavrino::platform {
namespace {

std::string config_folder()
{
    return g_get_user_config_dir();
}

// The desktop's process is started again with the command line it had.
std::shared_ptr<DetectedDesktop> running(const DetectedDesktop& detected)
{
    // A shared copy, because a std::function may be copied: all copies then see the pid of the
    // latest restart.
    return std::make_shared<DetectedDesktop>(detected);
}

// Desktops that read positions only when they start apply a restore by
// quitting (`NAME -q`) and starting again with `start`.
auto restart_to_apply(std::shared_ptr<DetectedDesktop> process, const std::string& name,
                      std::vector<std::string> start)
{
    // The list of changed files is not needed, since a fresh process reads every position.
    return [process, name, start = std::move(start)](const std::vector<std::string>&, std::string* error) {
        DesktopRestart restart;
        restart.pid = process->pid;
        restart.process_name = name;
        restart.quit_command = {name, "-q"};
        restart.start_command = start;
        const std::uint32_t pid = restart_desktop(restart, error);
        if (pid == 0)
            return false;
        // The next restore must end the process started now, not the one found at detection. On
        // failure the old pid stays.
        process->pid = pid;
        return true;
    };
}

GvfsDesktopTraits caja_traits(const DetectedDesktop& detected)
{
    GvfsDesktopTraits traits;
    traits.title = desktop_title(detected.desktop);
    traits.metadata_key = "caja-icon-position";
    traits.special_metadata_file = config_folder() + "/caja/desktop-metadata";
    traits.special_icons = {{"computer", "Computer/"}, {"home", "Home/"}, {"trash", "Trash/"}};
    traits.visibility_schema = "org.mate.background";
    traits.visibility_key = "show-desktop-icons";
    auto process = running(detected);
    // Without a known command line, a default one that draws the desktop is used.
    const std::vector<std::string> start = detected.command.empty()
        ? std::vector<std::string>{"caja", "-n", "--force-desktop"}
        : detected.command;
    // caja quits when its desktop is switched off and nothing else is open.
    traits.after_shown = [process, start](std::string* error) {
        // A caja that still runs, for instance for an open folder window, must not be joined by a
        // second one. Only when none is left is it started, and this returns without waiting for
        // the desktop to appear.
        if (find_process("caja") != 0)
            return true;
        return spawn_detached(start, error);
    };
    traits.apply = restart_to_apply(process, "caja", start);
    return traits;
}

GvfsDesktopTraits nemo_traits(const DetectedDesktop& detected)
{
    GvfsDesktopTraits traits;
    traits.title = desktop_title(detected.desktop);
    traits.metadata_key = "nemo-icon-position";
    traits.special_metadata_file = config_folder() + "/nemo/desktop-metadata";
    traits.special_icons = {{"computer", "Computer/"}, {"home", "Home/"}, {"trash", "Trash/"}};
    traits.auto_layout_key = "nemo-icon-view-auto-layout";
    traits.visibility_schema = "org.nemo.desktop";
    traits.visibility_key = "desktop-layout";
    traits.visibility_is_nemo_layout = true;
    auto process = running(detected);
    // Cinnamon's desktop is a process apart from the file manager, so the name here is
    // "nemo-desktop" and open nemo windows are not the target of the restart.
    traits.apply = restart_to_apply(
        process, "nemo-desktop",
        process->command.empty() ? std::vector<std::string>{"nemo-desktop"} : process->command);
    return traits;
}

// The extension draws the desktop window from a gjs process of its own.
bool gnome_desktop_drawn()
{
    // The process name alone would not do, since other programs can run in gjs too. Only owners of
    // a desktop window are looked at, and name and command line together decide whether one is the
    // extension.
    for (const std::uint32_t pid : desktop_window_processes()) {
        if (desktop_of_process(process_name(pid), process_command(pid)) == LinuxDesktop::GnomeDesktopIcons)
            return true;
    }
    return false;
}

GvfsDesktopTraits gnome_traits(const DetectedDesktop& detected)
{
    constexpr const char* kExtension = kGnomeDesktopIconsExtension;
    constexpr const char* kSettings = "org.gnome.shell.extensions.ding";
    GvfsDesktopTraits traits;
    traits.title = desktop_title(detected.desktop);
    traits.metadata_key = "nautilus-icon-position";
    // Its Home and Trash icons keep their places on the folders themselves.
    traits.special_files = {{"Home/", g_get_home_dir(), "show-home"}, {"Trash/", "trash:///", "show-trash"}};
    traits.special_files_schema = kSettings;
    traits.arranging_schema = kSettings;
    traits.arranging_key = "keep-arranged";
    // Switched off, the extension takes its window away and keeps every
    // position; switched on, it draws them again.
    traits.read_visible = [](std::string* error) { return gnome_extension_enabled(kExtension, error); };
    traits.set_visible = [](bool visible, std::string* error) {
        if (!set_gnome_extension_enabled(kExtension, visible, error))
            return false;
        // The shell's yes only says that it took the request; the window comes or goes a little
        // later. Success is reported once the screen matches, so the steps that follow find the
        // desktop in the requested state.
        if (wait_until([visible] { return gnome_desktop_drawn() == visible; }, 5000))
            return true;
        if (error)
            *error = std::string("the desktop-icons extension did not ") + (visible ? "show" : "hide")
                     + " its icons within 5 seconds";
        return false;
    };
    // The extension reads positions again when a file of the folder changes:
    // setting a file's times to what they are raises that event and changes nothing.
    traits.apply = [](const std::vector<std::string>& changed_files, std::string* error) {
        for (const auto& path : changed_files) {
            struct stat info {};
            // A file that has gone since the save has no icon to refresh, so it is skipped and the
            // others still get their event.
            if (stat(path.c_str(), &info) != 0)
                continue;
            // utimensat expects the access time first and the modification time second. Both keep
            // their nanoseconds, so the times come out exactly as they were.
            const struct timespec times[2] = {info.st_atim, info.st_mtim};
            if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
                if (error)
                    *error = "cannot touch " + path + ": " + std::strerror(errno);
                return false;
            }
        }
        return true;
    };
    return traits;
}

// The profile pcmanfm(-qt) runs with: --profile NAME, --profile=NAME or -p NAME.
std::string pcmanfm_profile(const std::vector<std::string>& command)
{
    // Begins after the program name. The first match wins, and an option in last place without a
    // value is passed over.
    for (std::size_t i = 1; i < command.size(); ++i) {
        const std::string& argument = command[i];
        if ((argument == "--profile" || argument == "-p") && i + 1 < command.size())
            return command[i + 1];
        // The prefix is 10 characters long, so "--profile=lxqt" gives "lxqt".
        if (argument.rfind("--profile=", 0) == 0)
            return argument.substr(10);
    }
    return {};
}

// Without a running desktop to ask (its icons hidden, it ended): the profile
// whose layout file changed last, else the one the session starts.
std::string pcmanfm_profile_on_disk(const std::string& folder, const std::string& session_profile)
{
    namespace fs = std::filesystem;
    std::string newest;
    fs::file_time_type newest_time{};
    std::error_code code;
    // With an error code instead of exceptions, a folder that does not exist gives an empty loop
    // and the session's profile is used.
    for (const auto& profile : fs::directory_iterator(folder, code)) {
        const auto time = fs::last_write_time(pcmanfm_items_file(profile.path().string(), 0), code);
        // A profile without a layout file sets the code and is skipped. The first one found is
        // taken without comparing times, because the starting value of newest_time is the clock's
        // epoch, which need not lie before the time of a real file.
        if (!code && (newest.empty() || time > newest_time)) {
            newest = profile.path().filename().string();
            newest_time = time;
        }
    }
    return newest.empty() ? session_profile : newest;
}

// The process named `name` that draws the desktop now, 0 when none does.
std::uint32_t drawing_desktop(const std::string& name)
{
    // Looks at the owners of desktop windows, not at all processes: a file manager of the same
    // name can run with folder windows only and draw no desktop.
    for (const std::uint32_t pid : desktop_window_processes()) {
        if (process_name(pid) == name)
            return pid;
    }
    return 0;
}


std::unique_ptr<DesktopStore> make_pcmanfm_store(const DetectedDesktop& detected)
{
    const bool qt = detected.desktop == LinuxDesktop::PcmanfmQt;
    const std::string name = qt ? "pcmanfm-qt" : "pcmanfm";
    const std::string folder = config_folder() + "/" + name;
    std::string profile = pcmanfm_profile(detected.command);
    // A running desktop that names no profile uses "default". One that is not running gives no
    // hint, so the files on disk decide.
    if (profile.empty())
        profile = detected.command.empty() ? pcmanfm_profile_on_disk(folder, qt ? "lxqt" : "LXDE") : "default";
    // Taken from the running command where possible, so that a program started by its full path is
    // started by that path again.
    const std::string program = detected.command.empty() ? name : detected.command.front();

    PcmanfmPlace place;
    place.flavour = qt ? PcmanfmFlavour::Qt : PcmanfmFlavour::Gtk;
    place.program = name;
    place.profile_folder = folder + "/" + profile;
    place.settings_file = place.profile_folder + "/settings.conf";
    place.desktop_folder = user_desktop_folder();
    place.libfm_config = config_folder() + "/libfm/libfm.conf";
    // The work area leaves out panels, so it goes first. An empty one falls back to the whole
    // screen, and with neither the area keeps its defaults.
    if (const auto area = x11_workarea(); area && area->width > 0 && area->height > 0)
        place.area = {area->x, area->y, area->width, area->height};
    else if (const auto screen = x11_screen())
        place.area = {screen->x, screen->y, screen->width, screen->height};

    // The desktop starts again as it ran: same program, profile and environment.
    struct Running {
        std::uint32_t pid = 0;
        std::vector<std::string> environment;
    };
    // Holds what detection found until stop meets a newer process; the environment is copied now
    // because it cannot be read once the process has ended.
    auto running = std::make_shared<Running>(Running{detected.pid, process_environment(detected.pid)});
    auto showing = [name] { return drawing_desktop(name) != 0; };
    PcmanfmDesktopControl control;
    control.showing = showing;
    control.stop = [running, program, profile, name, qt, showing](std::string* error) {
        // The desktop may have been started again since detection, so pid and environment are read
        // afresh. When none draws now, the earlier record is kept for start.
        if (const std::uint32_t pid = drawing_desktop(name)) {
            running->pid = pid;
            running->environment = process_environment(pid);
        }
        if (!qt) {
            std::string ignored;
            // The result of the command is ignored: what counts is whether the desktop window goes
            // away, which is checked next.
            run_command({program, "--desktop-off", "--profile", profile}, 5000, &ignored);
            if (wait_until([showing] { return !showing(); }, 5000))
                return true;
        }
        // pcmanfm-qt writes its places when it ends; pcmanfm that does not
        // answer on its socket is asked the same way.
        if (running->pid && process_alive(running->pid)) {
            kill(static_cast<pid_t>(running->pid), SIGTERM);
            wait_for_exit(running->pid, 5000);
        }
        // Asks the screen, not the process, so this also succeeds when no desktop was drawn to
        // begin with.
        if (wait_until([showing] { return !showing(); }, 1000))
            return true;
        if (error)
            *error = name + " does not take its desktop off the screen";
        return false;
    };
    control.start = [running, program, profile, name, qt, showing](std::string* error) {
        // The two programs get the profile in different forms: one argument for Qt, two for GTK.
        // pcmanfm_profile reads both, so a desktop started here is recognized by a later
        // detection.
        const std::vector<std::string> start = qt ? std::vector<std::string>{program, "--desktop", "--profile=" + profile}
                                                  : std::vector<std::string>{program, "--desktop", "--profile", profile};
        // An unknown environment is passed as null, which lets the new process inherit this
        // program's; an empty list would leave it with no variables, not even DISPLAY.
        if (!spawn_detached(start, error, running->environment.empty() ? nullptr : &running->environment))
            return false;
        if (!wait_until(showing, 10000)) {
            if (error)
                *error = name + " did not show its desktop again within 10 seconds";
            return false;
        }
        // The pid comes from the window, because spawn_detached does not return one.
        running->pid = drawing_desktop(name);
        return true;
    };
    // Only the Qt program keeps its places in memory until it ends, so stopping and starting it
    // brings the file up to date. When stop fails, start is not tried.
    if (qt) {
        control.flush = [stop = control.stop, start = control.start](std::string* error) {
            return stop(error) && start(error);
        };
    }
    return std::make_unique<PcmanfmIconStore>(place, control);
}

// Gives the same "NAME=value" entries as process_environment, so c_locale can take either.
std::vector<std::string> own_environment()
{
    std::vector<std::string> entries;
    for (char** entry = environ; entry && *entry; ++entry)
        entries.emplace_back(*entry);
    return entries;
}

// Whether the process sorts names by code point: it runs in the C locale.
bool c_locale(const std::vector<std::string>& environment)
{
    std::map<std::string, std::string> values;
    for (const auto& entry : environment) {
        const auto equals = entry.find('=');
        if (equals != std::string::npos)
            values[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    std::string locale;
    // The order is that of POSIX: LC_ALL overrides LC_COLLATE, which overrides LANG, and an empty
    // variable counts as unset. LANG=en_US.UTF-8 with LC_COLLATE=C gives "C" and true; with
    // LC_ALL=en_US.UTF-8 added it gives false.
    for (const char* name : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        if (!values[name].empty()) {
            locale = values[name];
            break;
        }
    }
    // No variable at all means the C locale. The prefix "C." takes in names such as "C.UTF-8".
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0;
}

std::unique_ptr<DesktopStore> make_plasma_store(const DetectedDesktop& detected)
{
    PlasmaPlace place;
    place.appletsrc = config_folder() + "/plasma-org.kde.plasma.desktop-appletsrc";
    place.desktop_folder = user_desktop_folder();
    // The whole screen serves as the area first; a usable work area then replaces it below, while
    // screen_width and screen_height stay those of the screen.
    if (const auto screen = x11_screen()) {
        place.screen_width = screen->width;
        place.screen_height = screen->height;
        place.area_width = screen->width;
        place.area_height = screen->height;
    }
    if (const auto area = x11_workarea(); area && area->width > 0 && area->height > 0) {
        place.area_x = area->x;
        place.area_y = area->y;
        place.area_width = area->width;
        place.area_height = area->height;
    }
    struct Running {
        std::uint32_t pid = 0;
        std::vector<std::string> command;
        std::vector<std::string> environment;
    };
    auto running = std::make_shared<Running>(
        Running{detected.pid, detected.command.empty() ? std::vector<std::string>{"plasmashell"} : detected.command,
                process_environment(detected.pid)});
    // Without the shell's own environment, this program's tells the session's locale.
    place.code_point_order = c_locale(running->environment.empty() ? own_environment() : running->environment);

    PlasmaDesktopControl control;
    control.live_positions = plasma_live_positions;
    control.stop = [running](std::string* error) {
        std::uint32_t pid = drawing_desktop("plasmashell");
        // A shell that is still starting has no desktop window yet, so it is looked up by name as
        // well.
        if (pid == 0)
            pid = find_process("plasmashell");
        // Nothing runs, so there is nothing to end. The record from detection stays and start can
        // still use it.
        if (pid == 0)
            return true;
        // Read before the signal: once the process has ended, its command line and environment are
        // gone and start could not repeat them.
        running->pid = pid;
        running->command = process_command(pid);
        running->environment = process_environment(pid);
        kill(static_cast<pid_t>(pid), SIGTERM);
        if (wait_for_exit(pid, 10000))
            return true;
        if (error)
            *error = "plasmashell (pid " + std::to_string(pid) + ") does not end";
        return false;
    };
    control.start = [running](std::string* error) {
        // A session that restarts its shell by itself does so at once; two would fight.
        if (!wait_until([] { return find_process("plasmashell") != 0; }, 1500)
            && !spawn_detached(running->command, error, running->environment.empty() ? nullptr : &running->environment))
            return false;
        // Its desktop window comes first, its scripting on the bus once the icons are set up.
        if (!wait_until([] { return drawing_desktop("plasmashell") != 0 && plasma_on_bus(); }, 20000)) {
            if (error)
                *error = "plasmashell did not show its desktop again within 20 seconds";
            return false;
        }
        return true;
    };
    return std::make_unique<PlasmaIconStore>(place, control);
}

} // namespace

std::unique_ptr<DesktopStore> make_linux_desktop_store(const DetectedDesktop& detected)
{
    switch (detected.desktop) {
    case LinuxDesktop::Caja:
        return std::make_unique<GvfsIconStore>(user_desktop_folder(), caja_traits(detected));
    case LinuxDesktop::Nemo:
        return std::make_unique<GvfsIconStore>(user_desktop_folder(), nemo_traits(detected));
    case LinuxDesktop::GnomeDesktopIcons:
        return std::make_unique<GvfsIconStore>(user_desktop_folder(), gnome_traits(detected));
    case LinuxDesktop::Xfdesktop: {
        XfdesktopPlace place;
        place.config_folder = config_folder() + "/xfce4/desktop";
        place.desktop_folder = user_desktop_folder();
        place.home_folder = g_get_home_dir();
        // Without a work area the place keeps its default origin.
        if (const auto area = x11_workarea()) {
            place.workarea_x = area->x;
            place.workarea_y = area->y;
        }
        return std::make_unique<XfdesktopIconStore>(place, std::make_unique<XfdesktopKeyFileLayout>());
    }
    case LinuxDesktop::Pcmanfm:
    case LinuxDesktop::PcmanfmQt:
        return make_pcmanfm_store(detected);
    case LinuxDesktop::Plasma:
        return make_plasma_store(detected);
    }
    // Reached only by a value that matches none of the cases above; the caller gets no store then
    // and has to check for null.
    return nullptr;
}

} // namespace tavrino::platform
