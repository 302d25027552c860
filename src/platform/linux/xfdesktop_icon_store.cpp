/*
 * Loads and saves desktop icon positions through xfdesktop's layout file and its xfconf settings.
 * A load finds the file, takes the work area from its name and the cells from its text, and builds
 * the grid that turns cells into pixels. A save maps changed pixels back to cells on that same
 * grid, merges them into the file and then switches the icon style. The grid, the last model and
 * the last visible style carry over from load to save, so a load has to come first.
 */
#include "platform/linux/xfdesktop_icon_store.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/utf16_text.h"
#include "platform/linux/text_file.h"
#include "platform/linux/xfconf_client.h"

namespace tavrino::platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kChannel = "xfce4-desktop";
constexpr const char* kStyle = "/desktop-icons/style";
constexpr const char* kIconSize = "/desktop-icons/icon-size";
constexpr int kStyleNone = 0;
constexpr int kStyleFileIcons = 2;
constexpr int kDefaultIconSize = 48;
constexpr int kScreenMargin = 8;  // xfdesktop keeps this much free at each edge of the work area

// Special icons get names no file can have (a file name holds no '/').
const char* const kTrashName = "Trash/";
const char* const kFileSystemName = "File System/";
const char* const kHomeName = "Home/";

} // namespace

XfdesktopIconStore::XfdesktopIconStore(XfdesktopPlace place, std::unique_ptr<XfdesktopLayoutFormat> format)
    : place_(std::move(place)), format_(std::move(format))
{
}

std::string XfdesktopIconStore::describe() const
{
    return "Xfce (xfdesktop) icons in " + place_.config_folder;
}

bool XfdesktopIconStore::changed()
{
    // xfdesktop rewrites its file a second after every move; reading it is cheap.
    return true;
}

std::string XfdesktopIconStore::name_of(const std::string& id) const
{
    if (id == "Trash")
        return kTrashName;
    if (id == "/")
        return kFileSystemName;
    if (id == place_.home_folder)
        return kHomeName;
    const fs::path path(id);
    if (path.parent_path() == fs::path(place_.desktop_folder))
        return path.filename().string();
    return id;  // a volume or another place outside the desktop folder: its path
}

std::string XfdesktopIconStore::id_of(const std::string& name) const
{
    if (name == kTrashName)
        return "Trash";
    if (name == kFileSystemName)
        return "/";
    if (name == kHomeName)
        return place_.home_folder;
    // A leading slash marks a path that name_of passed through whole; the special names end with a
    // slash instead.
    if (!name.empty() && name.front() == '/')
        return name;
    return (fs::path(place_.desktop_folder) / name).string();
}

std::optional<std::string> XfdesktopIconStore::layout_path(std::string* error) const
{
    const fs::path latest = fs::path(place_.config_folder) / "icons.screen.latest.rc";
    std::error_code code;
    // Reading the link fails when it is missing or is an ordinary file; the search below then
    // takes over.
    fs::path target = fs::read_symlink(latest, code);
    if (!code) {
        // A relative target counts from the link's own folder; unchanged, it would be resolved
        // against the process's working directory.
        if (target.is_relative())
            target = latest.parent_path() / target;
        return target.string();
    }
    // No link: the newest layout file of the first screen.
    std::optional<fs::path> newest;
    fs::file_time_type newest_time{};
    for (const auto& entry : fs::directory_iterator(place_.config_folder, code)) {
        // This also passes over icons.screen.latest.rc, which has no digits after "screen".
        if (!xfdesktop_layout_size(entry.path().filename().string()))
            continue;
        const auto time = entry.last_write_time(code);
        if (!newest || time > newest_time) {
            newest = entry.path();
            newest_time = time;
        }
    }
    if (newest)
        return newest->string();
    if (error)
        *error = "xfdesktop has written no icon layout in " + place_.config_folder;
    return std::nullopt;
}

std::optional<DesktopModel> XfdesktopIconStore::load(std::string* error)
{
    const auto path = layout_path(error);
    if (!path)
        return std::nullopt;
    const auto size = xfdesktop_layout_size(fs::path(*path).filename().string());
    const auto text = read_text_file(*path);
    if (!size || !text) {
        if (error)
            *error = "cannot read the xfdesktop icon layout " + *path;
        return std::nullopt;
    }
    std::string parse_error;
    const auto cells = format_->read(*text, &parse_error);
    if (!cells) {
        if (error)
            *error = *path + ": " + parse_error;
        return std::nullopt;
    }
    // A missing or non-positive icon size falls back to 48. For a file named
    // icons.screen0-1904x1064.rc the grid gets 1904 + 16 = 1920 by 1064 + 16 = 1080 pixels.
    const int icon_size = xfconf_get_int(kChannel, kIconSize).value_or(kDefaultIconSize);
    // The file's name gives the work area less xfdesktop's margins.
    grid_ = xfdesktop_grid(place_.workarea_x, place_.workarea_y, size->first + 2 * kScreenMargin,
                           size->second + 2 * kScreenMargin, icon_size > 0 ? icon_size : kDefaultIconSize);

    DesktopModel desktop;
    for (const auto& cell : *cells) {
        const auto name = utf8_to_utf16(name_of(cell.id));
        // An icon whose name is not UTF-8 stays out of the model; its entry in the file survives,
        // since a save changes only the cells it is given.
        if (!name)
            continue;
        const GridPoint point = grid_.to_pixels({cell.row, cell.col});
        desktop.icons.push_back({*name, point.x, point.y});
    }
    const int style = xfconf_get_int(kChannel, kStyle).value_or(kStyleFileIcons);
    desktop.icons_visible = style != kStyleNone;
    // A hidden desktop must not overwrite the remembered style, or showing the icons again would
    // set them to none.
    if (style != kStyleNone)
        shown_style_ = style;
    last_ = desktop;
    return desktop;
}

bool XfdesktopIconStore::save(const DesktopModel& desktop, std::string* error)
{
    std::vector<XfdesktopCell> moved;
    for (const auto& icon : desktop.icons) {
        // Positions are compared in pixels with the last model; an icon that model lacks counts as
        // moved.
        const DesktopIcon* before = find_desktop_icon(last_, icon.name);
        if (before && before->x == icon.x && before->y == icon.y)
            continue;
        const GridCell cell = grid_.nearest_cell({icon.x, icon.y});
        // utf16_to_utf8 throws on an unpaired surrogate, which happens here before the file or any
        // setting is touched.
        moved.push_back({id_of(utf16_to_utf8(icon.name)), cell.row, cell.col});
    }
    bool ok = true;
    if (!moved.empty()) {
        // The file is located and read afresh, so the new cells are merged into its present text
        // and not into what load saw.
        const auto path = layout_path(error);
        const auto original = path ? read_text_file(*path) : std::nullopt;
        if (!path || !original || !replace_text_file(*path, format_->write(*original, moved), error)) {
            if (error && error->empty())
                *error = "cannot read the xfdesktop icon layout";
            last_ = desktop;
            return false;
        }
    }
    // One style write is enough when visibility changes. If the icons stay hidden, moved cells
    // just wait in the file.
    if (desktop.icons_visible != last_.icons_visible) {
        ok = xfconf_set_int(kChannel, kStyle, desktop.icons_visible ? shown_style_ : kStyleNone, error);
    } else if (!moved.empty() && desktop.icons_visible) {
        // Rebuilding the icon view is the only way xfdesktop reads the file again.
        ok = xfconf_set_int(kChannel, kStyle, kStyleNone, error);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The style is set back before ok is looked at: with the operands swapped, a failed switch
        // to none would skip this call.
        ok = xfconf_set_int(kChannel, kStyle, shown_style_, error) && ok;
    }
    last_ = desktop;
    return ok;
}

} // namespace tavrino::platform
