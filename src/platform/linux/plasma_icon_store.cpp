/*
 * Presents Plasma's desktop icons as pixel positions and turns moved icons back into grid cells.
 * `load` finds the desktop's group in the configuration, takes the stored cells, gives icons
 * without one a free cell and converts all to pixels. `save` goes the other way, then stops the
 * shell, rewrites the configuration and starts the shell again. `load` has to come first: `grid_`
 * from it maps points to cells, and `last_` shows which icons were moved. Both build the current
 * layout with `cells_of`, so they agree on icons that have no stored place.
 */
#include "platform/linux/plasma_icon_store.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "platform/utf16_text.h"
#include "platform/linux/desktop_labels.h"
#include "platform/linux/glib_handles.h"
#include "platform/linux/text_file.h"

namespace tavrino::platform {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// `name` is the file name, which ties an icon to its stored cell; `label` is the text the order is
// built from.
struct Entry {
    std::string name;
    std::string label;
    std::string key;  // what orders it among the others
    bool folder = false;
};

// With `code_points` the label itself is the key, since comparing UTF-8 byte by byte gives code
// point order. Otherwise GLib builds a key that ignores case and compares numbers by value, so
// "file2" comes before "File10".
std::string order_key(const std::string& label, bool code_points)
{
    if (code_points)
        return label;
    GCharPtr folded(g_utf8_casefold(label.c_str(), -1));
    GCharPtr key(g_utf8_collate_key_for_filename(folded.get(), -1));
    return key.get();
}

// The desktop folder's icons in Plasma's order: folders first, then by name.
std::vector<Entry> desktop_entries(const std::string& folder, bool code_points)
{
    std::vector<Entry> entries;
    std::error_code code;
    // A folder that cannot be opened sets `code` and gives no entries instead of throwing.
    for (const auto& file : fs::directory_iterator(folder, code)) {
        const std::string name = file.path().filename().string();
        if (name.empty() || name.front() == '.')
            continue;
        struct stat info {};
        // `stat` follows links, so a link to a folder sorts among the folders, while a broken link
        // counts as a file.
        const bool folder_entry = stat(file.path().c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        const std::string label = desktop_file_label(file.path().string());
        entries.push_back({name, label, order_key(label, code_points), folder_entry});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.folder != b.folder)
            return a.folder;
        // Names are unique in a folder, so falling back on them makes the order complete. Icons
        // without a stored cell are placed in this order and would otherwise swap places between
        // two reads.
        return a.key != b.key ? a.key < b.key : a.name < b.name;
    });
    return entries;
}

// Cells in reading order from `start`, wrapping round: the first one not in `taken`.
std::pair<int, int> free_cell(std::pair<int, int> start, const std::set<std::pair<int, int>>& taken, const PlasmaGrid& grid,
                              int spare_rows)
{
    const int rows = grid.rows + spare_rows;
    const int total = rows * grid.columns;
    // Cells are numbered row by row: with 10 columns {2, 9} is 29, and the next one, 30, is {3,
    // 0}. The remainder by `total` leads from the last cell back to {0, 0}.
    int index = start.first * grid.columns + start.second;
    for (int step = 0; step < total; ++step, ++index) {
        const std::pair<int, int> cell{(index % total) / grid.columns, (index % total) % grid.columns};
        if (!taken.count(cell))
            return cell;
    }
    // Reached only when no cell is free; the icon then shares the cell it asked for.
    return start;
}

} // namespace

PlasmaIconStore::PlasmaIconStore(PlasmaPlace place, PlasmaDesktopControl control)
    : place_(std::move(place)), control_(std::move(control))
{
}

std::string PlasmaIconStore::describe() const
{
    return "KDE Plasma icons in " + place_.appletsrc;
}

bool PlasmaIconStore::changed()
{
    return true;  // the live value is one call to the shell away
}

std::string PlasmaIconStore::resolution() const
{
    // The key under which the positions of one screen size are kept, such as "1920x1080".
    return std::to_string(place_.screen_width) + "x" + std::to_string(place_.screen_height);
}

std::optional<PlasmaStripes> PlasmaIconStore::current_stripes(const std::string& appletsrc,
                                                              const std::string& group) const
{
    // The running shell is asked first, because its places can be newer than the file's. The file
    // serves when there is no such call, or when its answer is missing or empty.
    std::optional<PlasmaPositions> positions;
    if (control_.live_positions) {
        if (const auto live = control_.live_positions(); live && !live->empty())
            positions = read_plasma_positions_text(*live);
    }
    if (!positions) {
        if (const auto value = plasma_config_value(appletsrc, group + "][General", "positions"))
            positions = read_plasma_positions(*value);
    }
    if (!positions)
        return std::nullopt;
    // Layouts are kept per resolution; one stored only for another screen size counts as none.
    const auto found = positions->find(resolution());
    if (found == positions->end())
        return std::nullopt;
    return found->second;
}

// Returns one cell per icon in the folder, in the folder's order. Stored cells are all claimed
// before any other icon is placed, so a new file cannot take the place of one the user arranged.
std::vector<PlasmaCell> PlasmaIconStore::cells_of(const std::optional<PlasmaStripes>& stored, const PlasmaGrid& grid) const
{
    const auto entries = desktop_entries(place_.desktop_folder, place_.code_point_order);
    std::map<std::string, bool> shown;
    for (const auto& entry : entries)
        shown[entry.name] = true;
    // The stored cells of icons still there; of two in one cell the first keeps it.
    std::map<std::string, std::pair<int, int>> stored_cell;
    std::set<std::pair<int, int>> taken;
    // The extra rows alone have room for every icon, so a free cell is always found: 25 icons in
    // 10 columns give 25 / 10 + 1 = 3 rows, which is 30 cells.
    const int spare_rows = static_cast<int>(entries.size()) / std::max(1, grid.columns) + 1;
    if (stored) {
        for (const auto& cell : stored->cells) {
            const std::string name = plasma_url_name(cell.url);
            if (!shown.count(name) || stored_cell.count(name) || taken.count({cell.row, cell.column}))
                continue;
            // A cell no row of the grid has (a file may say anything): the icon has none.
            if (cell.column >= grid.columns || cell.row >= grid.rows + spare_rows)
                continue;
            stored_cell[name] = {cell.row, cell.column};
            taken.insert({cell.row, cell.column});
        }
    }
    std::vector<PlasmaCell> cells;
    for (const auto& entry : entries) {
        const auto found = stored_cell.find(entry.name);
        std::pair<int, int> cell;
        if (found != stored_cell.end()) {
            cell = found->second;
        } else {
            cell = free_cell({0, 0}, taken, grid, spare_rows);
            taken.insert(cell);
        }
        cells.push_back({plasma_name_url(entry.name), cell.first, cell.second});
    }
    return cells;
}

std::optional<DesktopModel> PlasmaIconStore::load(std::string* error)
{
    const auto appletsrc = read_text_file(place_.appletsrc);
    const std::string group = appletsrc ? plasma_desktop_containment(*appletsrc, 0) : std::string();
    if (group.empty()) {
        if (error)
            *error = "no folder view of Plasma's desktop in " + place_.appletsrc;
        return std::nullopt;
    }
    const auto stored = current_stripes(*appletsrc, group);
    // The stored column count goes into the grid, or 0 without a stored layout. The grid is kept,
    // as `save` must divide by the same pitch that is multiplied by here.
    grid_ = plasma_grid(place_.area_x, place_.area_y, place_.area_width, place_.area_height,
                        stored ? stored->columns : 0);
    DesktopModel desktop;
    for (const auto& cell : cells_of(stored, grid_)) {
        const auto name = utf8_to_utf16(plasma_url_name(cell.url));
        // The model holds UTF-16 names, so a file whose name is not valid UTF-8 is left out; its
        // cell still counted as taken.
        if (!name)
            continue;
        // Rounding up lets `save` find the same cell again. With a pitch of 100.5, column 1 starts
        // at 101, and 101 / 100.5 rounds down to 1; a start of 100 would fall back to column 0.
        const int x = grid_.x + static_cast<int>(std::ceil(cell.column * grid_.pitch_x));
        const int y = grid_.y + static_cast<int>(std::ceil(cell.row * grid_.pitch_y));
        desktop.icons.push_back({*name, x, y});
    }
    last_ = desktop;
    return desktop;
}

bool PlasmaIconStore::save(const DesktopModel& desktop, std::string* error)
{
    if (!desktop.icons_visible) {
        if (error)
            *error = "KDE Plasma has no setting that hides its icons";
        return false;
    }
    // Pointers into `desktop.icons`, valid as long as the caller's model is. An icon that `last_`
    // does not know counts as moved.
    std::vector<const DesktopIcon*> moved;
    for (const auto& icon : desktop.icons) {
        const DesktopIcon* before = find_desktop_icon(last_, icon.name);
        if (!before || before->x != icon.x || before->y != icon.y)
            moved.push_back(&icon);
    }
    // Nothing to place, so the shell is not restarted.
    if (moved.empty()) {
        last_ = desktop;
        return true;
    }
    auto appletsrc = read_text_file(place_.appletsrc);
    const std::string group = appletsrc ? plasma_desktop_containment(*appletsrc, 0) : std::string();
    if (group.empty()) {
        if (error)
            *error = "no folder view of Plasma's desktop in " + place_.appletsrc;
        return false;
    }
    // Where every icon stands now, also one the user moved since the last read.
    std::map<std::string, std::pair<int, int>> now;
    // This has to happen while the shell still runs, since the live positions come from it.
    for (const auto& cell : cells_of(current_stripes(*appletsrc, group), grid_))
        now[plasma_url_name(cell.url)] = {cell.row, cell.column};

    std::set<std::pair<int, int>> taken;
    std::map<std::string, std::pair<int, int>> target;
    // Icons that stay claim their cells first, so one dropped onto them has to give way and not
    // the other way round.
    for (const auto& icon : desktop.icons) {
        const std::string name = utf16_to_utf8(icon.name);
        // Compares addresses, not names: `moved` points at these same elements.
        const bool is_moved = std::find(moved.begin(), moved.end(), &icon) != moved.end();
        if (!is_moved && now.count(name) && !taken.count(now[name])) {
            target[name] = now[name];
            taken.insert(now[name]);
        }
    }
    const int spare_rows = static_cast<int>(desktop.icons.size()) / std::max(1, grid_.columns) + 1;
    for (const auto* icon : moved) {
        // The cell that contains the point, or the next free one after it.
        const int column = std::clamp(static_cast<int>(std::floor((icon->x - grid_.x) / grid_.pitch_x)), 0,
                                      grid_.columns - 1);
        // The clamp brings a point outside the grid to its nearest edge: 40 pixels above the top
        // gives row -1, which becomes 0.
        const int row = std::clamp(static_cast<int>(std::floor((icon->y - grid_.y) / grid_.pitch_y)), 0,
                                   grid_.rows - 1);
        // Two icons dropped on one cell get different ones: the first in the model's order takes
        // it and the second goes on to the next free cell, into the spare rows if need be.
        const auto cell = free_cell({row, column}, taken, grid_, spare_rows);
        target[utf16_to_utf8(icon->name)] = cell;
        taken.insert(cell);
    }

    // All cells are worked out by now, so the icons are gone only for the rewrite and the restart,
    // and an unusable configuration is noticed before the shell is stopped.
    const auto off = Clock::now();
    if (!control_.stop(error))
        return false;
    // plasmashell writes its configuration as it ends: read the file again.
    appletsrc = read_text_file(place_.appletsrc);
    // Read as a whole so that the layouts of other resolutions are written back; only the entry of
    // this one is replaced.
    std::optional<PlasmaPositions> positions;
    if (appletsrc) {
        if (const auto value = plasma_config_value(*appletsrc, group + "][General", "positions"))
            positions = read_plasma_positions(*value);
    }
    if (!positions)
        positions = PlasmaPositions{};
    PlasmaStripes stripes;
    stripes.columns = grid_.columns;
    for (const auto& [name, cell] : target) {
        stripes.cells.push_back({plasma_name_url(name), cell.first, cell.second});
        // A count, not an index: a lowest used row of 4 needs 5 rows.
        stripes.rows = std::max(stripes.rows, cell.first + 1);
    }
    (*positions)[resolution()] = stripes;
    std::string text = appletsrc.value_or(std::string());
    text = set_plasma_config_value(text, group + "][General", "positions", write_plasma_positions(*positions));
    // Manual arrangement: Plasma would sort the icons again otherwise.
    text = set_plasma_config_value(text, group + "][General", "sortMode", "-1");
    std::string write_error;
    const bool written = replace_text_file(place_.appletsrc, text, &write_error);
    std::string start_error;
    // The shell is started even when the write failed, so that the user gets the desktop back.
    const bool started = control_.start(&start_error);
    if (!written || !started) {
        // If both steps failed, the write error is the one reported.
        if (error)
            *error = !written ? write_error : start_error;
        return false;
    }
    const auto gone = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - off).count();
    report("plasmashell restarted to read " + std::to_string(target.size()) + " icon places from " + place_.appletsrc
           + "; its icons were gone for " + std::to_string(gone) + " ms");
    // Set only on success: after a failure the same icons still differ from `last_`, and the next
    // save tries them again. It holds the points asked for, not the corners of the cells they went
    // to.
    last_ = desktop;
    return true;
}

} // namespace tavrino::platform
