#include "platform/linux/linux_desktop_store.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/linux/desktop_process.h"
#include "platform/linux/glib_handles.h"
#include "platform/linux/gvfs_icon_store.h"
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
    return std::make_shared<DetectedDesktop>(detected);
}

// Desktops that read positions only when they start apply a restore by
// quitting (`NAME -q`) and starting again with `start`.
auto restart_to_apply(std::shared_ptr<DetectedDesktop> process, const std::string& name,
                      std::vector<std::string> start)
{
    return [process, name, start = std::move(start)](const std::vector<std::string>&, std::string* error) {
        DesktopRestart restart;
        restart.pid = process->pid;
        restart.process_name = name;
        restart.quit_command = {name, "-q"};
        restart.start_command = start;
        const std::uint32_t pid = restart_desktop(restart, error);
        if (pid == 0)
            return false;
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
    const std::vector<std::string> start = detected.command.empty()
        ? std::vector<std::string>{"caja", "-n", "--force-desktop"}
        : detected.command;
    // caja quits when its desktop is switched off and nothing else is open.
    traits.after_shown = [process, start](std::string* error) {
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
    traits.apply = restart_to_apply(
        process, "nemo-desktop",
        process->command.empty() ? std::vector<std::string>{"nemo-desktop"} : process->command);
    return traits;
}

GvfsDesktopTraits gnome_traits(const DetectedDesktop& detected)
{
    GvfsDesktopTraits traits;
    traits.title = desktop_title(detected.desktop);
    traits.metadata_key = "nautilus-icon-position";
    // The extension reads positions again when a file of the folder changes:
    // setting a file's times to what they are raises that event and changes nothing.
    traits.apply = [](const std::vector<std::string>& changed_files, std::string* error) {
        for (const auto& path : changed_files) {
            struct stat info {};
            if (stat(path.c_str(), &info) != 0)
                continue;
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
        if (const auto area = x11_workarea()) {
            place.workarea_x = area->x;
            place.workarea_y = area->y;
        }
        return std::make_unique<XfdesktopIconStore>(place, std::make_unique<XfdesktopKeyFileLayout>());
    }
    }
    return nullptr;
}

} // namespace tavrino::platform
