/*
 * Loads and saves the icon places of a pcmanfm desktop through the file in which that program
 * keeps them. A load first has a running desktop write its places out, then reads the file and has
 * the arrangement functions fill in the icons it leaves out. A save that moves icons takes the
 * desktop off the screen, merges the changes into a fresh reading of the file and starts the
 * program again; one that moves none just starts or stops it when the visibility differs. last_,
 * set by each successful load or save, tells which icons moved, so a load should come first.
 */
#include "platform/linux/pcmanfm_icon_store.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/utf16_text.h"
#include "platform/linux/desktop_labels.h"
#include "platform/linux/file_numbers.h"
#include "platform/linux/glib_handles.h"
#include "platform/linux/text_file.h"

namespace tavrino::platform {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The items file and the desktop entries call the trash by this URI, the model by kTrashName;
// name_of and item_of convert between them.
constexpr const char* kTrashItem = "trash:///";
constexpr const char* kTrashName = "Trash/";  // no file has a '/' in its name
constexpr int kDefaultIconSize = 48;

// libfm's "big" icon size, which the desktop draws.
int icon_size(const std::string& libfm_config)
{
    // The user's file goes first. One that cannot be read, lacks the key or holds no positive
    // number passes the question on to the system's file.
    GKeyFilePtr file(g_key_file_new());
    for (const std::string& path : {libfm_config, std::string("/etc/xdg/libfm/libfm.conf")}) {
        if (!g_key_file_load_from_file(file.get(), path.c_str(), G_KEY_FILE_NONE, nullptr))
            continue;
        GError* failure = nullptr;
        const int size = g_key_file_get_integer(file.get(), "ui", "big_icon_size", &failure);
        if (!failure && size > 0)
            return size;
        // GLib hands over ownership of the error, which must be freed before the next round loses
        // the pointer.
        if (failure)
            g_error_free(failure);
    }
    return kDefaultIconSize;
}

} // namespace

// `flush` and `showing` may be empty and are tested before use; save calls `start` and `stop`
// untested, so it needs them set.
PcmanfmIconStore::PcmanfmIconStore(PcmanfmPlace place, PcmanfmDesktopControl control)
    : place_(std::move(place)), control_(std::move(control))
{
}

std::string PcmanfmIconStore::describe() const
{
    return place_.program + " icons in " + items_path();
}

bool PcmanfmIconStore::changed()
{
    // pcmanfm writes its file within a second of every drop; reading it is cheap.
    return true;
}

std::string PcmanfmIconStore::name_of(const std::string& item)
{
    return item == kTrashItem ? kTrashName : item;
}

std::string PcmanfmIconStore::item_of(const std::string& name)
{
    return name == kTrashName ? kTrashItem : name;
}

std::string PcmanfmIconStore::items_path() const
{
    return pcmanfm_items_file(place_.profile_folder, place_.screen);
}

// Files come in the order of the directory, which is unspecified, so the arrangement has to sort
// them. A folder that cannot be opened gives no file entries instead of an exception, as an error
// code is passed.
std::vector<PcmanfmEntry> PcmanfmIconStore::desktop_entries(bool with_trash) const
{
    std::vector<PcmanfmEntry> entries;
    if (with_trash)
        entries.push_back({kTrashItem, "Trash", true, true, 0, 0});
    std::error_code code;
    for (const auto& file : fs::directory_iterator(place_.desktop_folder, code)) {
        const std::string name = file.path().filename().string();
        // Hidden files and backups ("notes.txt~") are not shown.
        if (name.empty() || name.front() == '.' || name.back() == '~')
            continue;
        struct stat info {};
        // stat follows links, so a link to a folder counts as a folder. For a broken link lstat
        // gives the link's own data and the icon stays; a file gone in the meantime fails both and
        // is left out.
        if (stat(file.path().c_str(), &info) != 0 && lstat(file.path().c_str(), &info) != 0)
            continue;
        entries.push_back({name, desktop_file_label(file.path().string()), S_ISDIR(info.st_mode), false,
                           static_cast<std::int64_t>(info.st_mtime), static_cast<std::int64_t>(info.st_size)});
    }
    return entries;
}

// `text` is the content of the items file. For the GTK desktop it also holds the settings, under
// "*"; the Qt desktop has them in settings_file under "Desktop", and its trash gets no entry.
std::vector<PcmanfmItem> PcmanfmIconStore::arranged(const std::string& text) const
{
    const auto placed = read_pcmanfm_items(place_.flavour, text);
    if (place_.flavour == PcmanfmFlavour::Gtk) {
        const auto metrics = pcmanfm_metrics(icon_size(place_.libfm_config), pcmanfm_setting(text, "*", "desktop_font"));
        return arrange_pcmanfm_items(desktop_entries(pcmanfm_setting(text, "*", "show_trash") != "0"), placed,
                                     pcmanfm_sort(pcmanfm_setting(text, "*", "sort")), metrics, place_.area);
    }
    const std::string settings = read_text_file(place_.settings_file).value_or(std::string());
    auto setting = [&](const char* key) { return pcmanfm_setting(settings, "Desktop", key); };
    // A number no screen could hold is not pcmanfm-qt's: the default
    // instead, and no sum that overflows.
    const auto small_number = [](const char*& at) { return leading_number(at, 0, kMaxScreenCoordinate); };
    const std::string size = setting("DesktopIconSize");
    // leading_number moves this pointer, so it needs a named string that outlives it. A size that
    // cannot be read becomes 0, which pcmanfm_qt_grid takes as 48.
    const char* size_at = size.c_str();
    const auto grid = pcmanfm_qt_grid(small_number(size_at).value_or(0), setting("Font"),
                                      setting("DesktopCellMargins"));
    // WorkAreaMargins: left, top, right, bottom.
    int margins[4] = {12, 12, 12, 12};
    const std::string given = setting("WorkAreaMargins");
    const char* at = given.c_str();
    for (int k = 0; k < 4 && !given.empty(); ++k) {
        const auto margin = small_number(at);
        // Four numbers with commas between and nothing after, or all four go back to 12:
        // "10,20,30" fails at the third, where the text ends instead of a comma, and the 10 and 20
        // already stored are undone.
        if (!margin || (k < 3 && *at++ != ',') || (k == 3 && *at != '\0')) {
            margins[0] = margins[1] = margins[2] = margins[3] = 12;
            break;
        }
        margins[k] = *margin;
    }
    // A 1920 x 1080 area at (0, 0) with margins of 12 becomes 1896 x 1056 at (12, 12).
    const PcmanfmArea inner{place_.area.x + margins[0], place_.area.y + margins[1],
                            place_.area.width - margins[0] - margins[2], place_.area.height - margins[1] - margins[3]};
    return arrange_pcmanfm_qt_items(desktop_entries(false), placed,
                                    pcmanfm_qt_sort(setting("SortColumn"), setting("SortOrder"), setting("SortFolderFirst")),
                                    grid, inner);
}

// A failure returns before last_ is touched. An items file that cannot be read is no failure: it
// counts as empty text.
std::optional<DesktopModel> PcmanfmIconStore::load(std::string* error)
{
    std::error_code code;
    if (!fs::is_directory(place_.desktop_folder, code)) {
        if (error)
            *error = "the desktop folder " + place_.desktop_folder + " does not exist";
        return std::nullopt;
    }
    const bool showing = control_.showing ? control_.showing() : true;
    // Flushing makes the icons vanish for a moment, so loads within two seconds of the last flush
    // go by the file as it is. ever_flushed_ covers the first load, when flushed_ holds no real
    // time yet. A failed flush leaves both as they were, so the next load tries again.
    if (control_.flush && showing
        && (!ever_flushed_ || Clock::now() - flushed_ > std::chrono::seconds(2))) {
        const auto off = Clock::now();
        if (!control_.flush(error))
            return std::nullopt;
        flushed_ = Clock::now();
        ever_flushed_ = true;
        const auto gone = std::chrono::duration_cast<std::chrono::milliseconds>(flushed_ - off).count();
        report(place_.program + " restarted to write its icon places to " + items_path() + "; its icons were gone for "
               + std::to_string(gone) + " ms");
    }
    const auto items = arranged(read_text_file(items_path()).value_or(std::string()));
    DesktopModel desktop;
    for (const auto& item : items) {
        // A name without a UTF-16 form is left out of the model; write_places still keeps a place
        // the file has for it.
        if (const auto name = utf8_to_utf16(name_of(item.name)))
            desktop.icons.push_back({*name, item.x, item.y});
    }
    // Asked again, since the flush above may have restarted the program.
    desktop.icons_visible = control_.showing ? control_.showing() : true;
    last_ = desktop;
    return desktop;
}

// To be called with the desktop stopped. Every icon of the model is written, so a place that load
// worked out becomes a stored one at the first save that moves anything.
bool PcmanfmIconStore::write_places(const DesktopModel& desktop, std::string* error)
{
    // Read again now that the desktop is off the screen: a place the user
    // gave an icon since the last load is kept unless this change moves it.
    const std::string text = read_text_file(items_path()).value_or(std::string());
    std::map<std::string, PcmanfmItem> current;
    for (auto& item : read_pcmanfm_items(place_.flavour, text))
        current[item.name] = item;
    std::vector<PcmanfmItem> items;
    for (const auto& icon : desktop.icons) {
        const std::string item = item_of(utf16_to_utf8(icon.name));
        const DesktopIcon* before = find_desktop_icon(last_, icon.name);
        const bool moved = !before || before->x != icon.x || before->y != icon.y;
        const auto kept = current.find(item);
        // An icon last loaded at (2, 2) and still there in the model, but at (300, 2) in the file,
        // keeps (300, 2).
        if (!moved && kept != current.end())
            items.push_back(kept->second);
        else
            items.push_back({item, icon.x, icon.y});
        // What remains in `current` after the loop is what the model does not name. The erase has
        // to follow the copy above, because it ends the iterator.
        if (kept != current.end())
            current.erase(kept);
    }
    for (auto& [name, item] : current)
        items.push_back(item);  // an icon that came since: its place stays

    std::error_code code;
    // The error code keeps this from throwing; it is the write below that decides the result.
    fs::create_directories(place_.profile_folder, code);
    return replace_text_file(items_path(), write_pcmanfm_items(place_.flavour, text, items), error);
}

bool PcmanfmIconStore::save(const DesktopModel& desktop, std::string* error)
{
    bool moves = false;
    // An icon missing from the model does not count as a move.
    for (const auto& icon : desktop.icons) {
        const DesktopIcon* before = find_desktop_icon(last_, icon.name);
        moves = moves || !before || before->x != icon.x || before->y != icon.y;
    }
    // Unlike in load, having no `showing` callback means not on the screen here, so nothing is
    // stopped first.
    const bool showing = control_.showing && control_.showing();
    bool ok = true;
    // Without moves the file is not written; just the visibility is brought in line.
    if (!moves) {
        if (desktop.icons_visible && !showing) {
            ok = control_.start(error);
            if (ok)
                report(place_.program + " started again: its desktop shows the icons");
        } else if (!desktop.icons_visible && showing) {
            ok = control_.stop(error);
            if (ok)
                report(place_.program + "'s desktop taken off the screen to hide the icons");
        }
        if (ok)
            last_ = desktop;
        return ok;
    }

    const auto off = Clock::now();
    // The stop must come before the write: a running desktop writes the same file after a drop and
    // could replace the new places. If the stop fails, the file has not been touched.
    if (showing && !control_.stop(error))
        return false;
    ok = write_places(desktop, error);
    // The desktop is started even when the write failed, so the user gets the icons back. When the
    // model hides them, it stays stopped.
    if (desktop.icons_visible) {
        // A separate text keeps a failed start from covering the error of the write, which came
        // first.
        std::string start_error;
        if (!control_.start(&start_error)) {
            if (error && ok)
                *error = start_error;
            return false;
        }
        const auto gone = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - off).count();
        report(place_.program + (showing ? " restarted" : " started") + " to read " + std::to_string(desktop.icons.size()) + " icon places from "
               + items_path() + "; its icons were gone for " + std::to_string(gone) + " ms");
    }
    // After a failed write or start last_ keeps the old places, so the next save sees the same
    // icons as moved and tries again.
    if (ok)
        last_ = desktop;
    return ok;
}

} // namespace tavrino::platform
