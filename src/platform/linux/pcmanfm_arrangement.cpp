/*
 * Works out where a pcmanfm desktop shows its icons, given the files in its folder, the places
 * stored for some of them and the desktop's settings. The setting parsers come first: they turn
 * text into a sort order and into metrics or a cell grid. Each arrange function then sorts the
 * entries, notes what the placed icons cover, and walks a cursor down the columns to give the rest
 * the next free cell. The GTK desktop tests estimated icon and label rectangles for overlap, while
 * the Qt one compares cells of a fixed grid. Nothing is kept between calls, and both results
 * follow the sorted order.
 */
#include "platform/linux/pcmanfm_arrangement.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

#include "platform/linux/file_numbers.h"
#include "platform/linux/glib_handles.h"

namespace tavrino::platform {
namespace {

// The pixel sizes down to kSansLine belong to the GTK layout; pcmanfm_qt_grid has its own.
// shape_at and the two cell functions of PcmanfmMetrics add up the same ones, so a change has to
// suit all three, or labels would reach into the next cell.
constexpr int kTextWidth = 100;   // where the desktop wraps a label
constexpr int kTextBorder = 4;    // drawn around the label
constexpr int kPadding = 6;
constexpr int kSpacing = 2;
constexpr int kMargin = 2;
constexpr int kSansLine = 23;     // ascent + descent of "Sans 12" on the desktop, measured
constexpr double kCharacterWidth = 0.4;  // of a line's height, for an average character
constexpr int kMaxSteps = 100000;  // a bound no real desktop reaches
// A stored place this far out covers no cell the desktop lays out (those
// stay within kMaxSteps cells of the work area); its shape is not worked out,
// whose sums would not fit an int.
constexpr int kFarOff = 1 << 30;

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Edges that touch do not overlap: a rectangle from x = 2 of width 116 ends before one at x =
    // 118. An empty rectangle overlaps nothing.
    bool overlaps(const Rect& other) const
    {
        return width > 0 && height > 0 && other.width > 0 && other.height > 0 && x < other.x + other.width
               && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
};

// Estimated size of the text alone, without kTextBorder; the width is at most kTextWidth.
struct Label {
    int width = 0;
    int lines = 1;
};

// With the default line of 23 pixels, 10 characters come to 10 * 0.4 * 23 = 92 pixels and one
// line; 11 come to 101.2, rounded up to 102, so the label gets two lines and the full 100 pixels.
// More than two lines are not counted, however long the text.
Label label_of(const std::string& text, const PcmanfmMetrics& metrics)
{
    // g_utf8_strlen needs valid UTF-8, so a label that is not is measured by its bytes.
    const auto characters = g_utf8_validate(text.c_str(), static_cast<gssize>(text.size()), nullptr)
                                ? g_utf8_strlen(text.c_str(), static_cast<gssize>(text.size()))
                                : static_cast<glong>(text.size());
    const double width = std::ceil(static_cast<double>(characters) * kCharacterWidth * metrics.line_height);
    Label label;
    label.lines = width > kTextWidth ? 2 : 1;
    label.width = std::min(kTextWidth, static_cast<int>(width));
    return label;
}

// The icon and the label of an icon whose cell starts at (x, y).
struct Shape {
    Rect icon;
    Rect text;
    int height = 0;  // what must fit above the bottom of the work area
};

// For a 48-pixel icon, a 92-pixel label and cell corner (2, 2), the cell is 116 wide: the icon
// starts at (36, 8) and the label box, 96 x 27, at (12, 58).
Shape shape_at(int x, int y, const Label& label, const PcmanfmMetrics& metrics)
{
    Shape shape;
    const int cell_width = metrics.cell_width();
    shape.icon = {x + (cell_width - metrics.icon_size) / 2, y + kPadding, metrics.icon_size,
                  metrics.icon_size + kSpacing};
    const int text_height = label.lines * metrics.line_height + kTextBorder;
    shape.text = {x + (cell_width - label.width - kTextBorder) / 2, shape.icon.y + shape.icon.height,
                  label.width + kTextBorder, text_height};
    // The padding above the icon is left out: with a 48-pixel icon, one label line gives 50 + 27 =
    // 77 and two give 50 + 50 = 100.
    shape.height = shape.icon.height + text_height;
    return shape;
}

// Folding the case first makes names that differ just in case tie; GLib's file name key then
// orders digits by their number, so "file2" comes before "file10".
std::string collate_key(const std::string& label)
{
    GCharPtr folded(g_utf8_casefold(label.c_str(), -1));
    GCharPtr key(g_utf8_collate_key_for_filename(folded.get(), -1));
    return key.get();
}

// Points into the label's own buffer at the last dot, the dot included, or is null. A name whose
// one dot is its first character, such as ".profile", has no extension.
const char* extension_of(const std::string& label)
{
    const char* dot = std::strrchr(label.c_str(), '.');
    return dot == label.c_str() ? nullptr : dot;
}

// <0, 0 or >0 as the desktop orders two entries.
int compare(const PcmanfmEntry& a, const PcmanfmEntry& b, const PcmanfmSort& sort,
            std::map<std::string, std::string>& keys)
{
    // These two tests come before the column and return at once, so a descending order does not
    // put files above folders or move the trash from the front.
    if (sort.folders_first && a.folder != b.folder)
        return a.folder ? -1 : 1;
    if (a.trash != b.trash)
        return a.trash ? -1 : 1;
    int result = 0;
    switch (sort.column) {
    case PcmanfmSort::Column::Unsorted:
        // A tie for every pair that gets here, which the stable sort turns into the order the
        // entries came in.
        return 0;
    case PcmanfmSort::Column::Mtime:
        result = a.mtime < b.mtime ? -1 : a.mtime > b.mtime ? 1 : 0;
        break;
    case PcmanfmSort::Column::Size:
        result = a.size < b.size ? -1 : a.size > b.size ? 1 : 0;
        break;
    case PcmanfmSort::Column::Extension: {
        const char* first = extension_of(a.label);
        const char* second = extension_of(b.label);
        // Entries without an extension go before those with one; the rest compare byte by byte.
        result = !first ? (second ? -1 : 0) : !second ? 1 : std::strcmp(first, second);
        break;
    }
    case PcmanfmSort::Column::Name:
        break;
    }
    // Ties in the column are settled by label, and so is the Name column, which leaves result at
    // 0.
    if (result == 0) {
        if (sort.case_sensitive) {
            result = a.label.compare(b.label);
        } else {
            // A sort asks for the same label many times, so each collation key is built once. The
            // first reference stays good while the second key is added, since a std::map does not
            // move its elements.
            auto key = [&](const std::string& label) -> const std::string& {
                auto found = keys.find(label);
                if (found == keys.end())
                    found = keys.emplace(label, collate_key(label)).first;
                return found->second;
            };
            result = key(a.label).compare(key(b.label));
        }
    }
    // The label tie-break is turned round along with the column.
    return sort.ascending ? result : -result;
}

void sort_entries(std::vector<PcmanfmEntry>& entries, const PcmanfmSort& sort)
{
    std::map<std::string, std::string> keys;
    std::stable_sort(entries.begin(), entries.end(), [&](const PcmanfmEntry& a, const PcmanfmEntry& b) {
        return compare(a, b, sort, keys) < 0;
    });
}

// "@Size(3 1)" as QSettings writes a QSize.
std::pair<int, int> qt_size(const std::string& text, std::pair<int, int> otherwise)
{
    // A margin no screen could hold is not pcmanfm-qt's, and would overflow
    // the cell's sums.
    const std::string prefix = "@Size(";
    if (text.compare(0, prefix.size(), prefix) != 0)
        return otherwise;
    // leading_number moves `at` past the digits it read. A missing number, separator or closing
    // bracket, or any text after it, gives up both values for `otherwise`.
    const char* at = text.c_str() + prefix.size();
    const auto width = leading_number(at, 0, kMaxScreenCoordinate);
    if (!width || *at != ' ')
        return otherwise;
    const auto height = leading_number(at, 0, kMaxScreenCoordinate);
    if (!height || std::string(at) != ")")
        return otherwise;
    return {*width, *height};
}

} // namespace

// A 48-pixel icon gives 104 + 12 = 116; from 105 pixels on the icon sets the width, so 128 gives
// 140.
int PcmanfmMetrics::cell_width() const
{
    return std::max(kTextWidth + kTextBorder, icon_size) + 2 * kPadding;
}

// Two label lines are counted even for a one-line label, which keeps the rows of a column evenly
// spaced: 48 + 2 + 46 + 4 + 12 = 112 by default.
int PcmanfmMetrics::cell_height() const
{
    return icon_size + kSpacing + 2 * line_height + kTextBorder + 2 * kPadding;
}

// Words may come in any order and the last of a kind wins; unknown or empty ones change nothing.
// "size;descending;mingle;" gives Size, largest first, with folders among the files.
PcmanfmSort pcmanfm_sort(const std::string& setting)
{
    PcmanfmSort sort;
    std::stringstream parts(setting);
    std::string part;
    while (std::getline(parts, part, ';')) {
        if (part == "name")
            sort.column = PcmanfmSort::Column::Name;
        else if (part == "mtime")
            sort.column = PcmanfmSort::Column::Mtime;
        else if (part == "size")
            sort.column = PcmanfmSort::Column::Size;
        else if (part == "ext")
            sort.column = PcmanfmSort::Column::Extension;
        else if (part == "unsorted")
            sort.column = PcmanfmSort::Column::Unsorted;
        else if (part == "ascending")
            sort.ascending = true;
        else if (part == "descending")
            sort.ascending = false;
        else if (part == "mingle")
            sort.folders_first = false;
        else if (part == "case")
            sort.case_sensitive = true;
    }
    return sort;
}

PcmanfmMetrics pcmanfm_metrics(int icon_size, const std::string& desktop_font)
{
    PcmanfmMetrics metrics;
    if (icon_size > 0)
        metrics.icon_size = icon_size;
    // A Pango font description ends in its size: "Sans Bold 12", "Sans 16px".
    const auto space = desktop_font.find_last_of(' ');
    // Text without a space is tried as a bare size. "Sans" then fails the number test below and
    // the default line height stays.
    std::string size = space == std::string::npos ? desktop_font : desktop_font.substr(space + 1);
    const bool pixels = size.size() > 2 && size.compare(size.size() - 2, 2, "px") == 0;
    if (pixels)
        size.resize(size.size() - 2);
    char* end = nullptr;
    const double value = std::strtod(size.c_str(), &end);
    if (end != size.c_str() && *end == '\0' && value > 0 && value < 500) {
        const double points = pixels ? value * 0.75 : value;  // at 96 dots per inch
        // "Sans 10" gives 23 * 10 / 12 = 19.2, so 19; "Sans 16px" is 12 points and gives 23. The
        // floor of 1 keeps tiny fonts from making lines of no height.
        metrics.line_height = std::max(1, static_cast<int>(std::lround(kSansLine * points / 12.0)));
    }
    return metrics;
}

// Two passes over the sorted entries: the first collects what placed icons cover, so that the
// second can lay out the others around them, even around ones later in the order. A stored place
// is returned as it is, wherever it lies. The area's width is not used: columns go on to the right
// as long as there are icons.
std::vector<PcmanfmItem> arrange_pcmanfm_items(std::vector<PcmanfmEntry> entries,
                                               const std::vector<PcmanfmItem>& placed, const PcmanfmSort& sort,
                                               const PcmanfmMetrics& metrics, const PcmanfmArea& area)
{
    sort_entries(entries, sort);

    std::map<std::string, const PcmanfmItem*> place_of;
    // Of a name's groups the last counts, as GKeyFile reads them.
    for (const auto& item : placed)
        place_of[item.name] = &item;
    // What the icons with a place of their own cover: their icon and label.
    std::vector<Rect> taken;
    // Going by the entries and not by `placed` leaves out places of files that are not on the
    // desktop, which would block cells for nothing.
    for (const auto& entry : entries) {
        const auto found = place_of.find(entry.name);
        if (found == place_of.end())
            continue;
        const PcmanfmItem& place = *found->second;
        if (place.x <= -kFarOff || place.x >= kFarOff || place.y <= -kFarOff || place.y >= kFarOff)
            continue;
        const Shape shape = shape_at(place.x, place.y, label_of(entry.label, metrics), metrics);
        const int left = std::min(shape.icon.x, shape.text.x);
        const int right = std::max(shape.icon.x + shape.icon.width, shape.text.x + shape.text.width);
        // One box around icon and label, so the corners beside a narrow icon above a wide label
        // count as covered too.
        taken.push_back({left, shape.icon.y, right - left, shape.text.y + shape.text.height - shape.icon.y});
    }
    // The candidate's icon and label are tested apart, so a box that reaches just into the gaps
    // beside its icon does not rule out the cell.
    auto occupied = [&](const Shape& shape) {
        return std::any_of(taken.begin(), taken.end(), [&](const Rect& rect) {
            return rect.overlaps(shape.icon) || rect.overlaps(shape.text);
        });
    };

    std::vector<PcmanfmItem> items;
    const int bottom = area.height - kMargin;
    // The cursor, relative to the area's corner. It is carried over from one entry to the next and
    // does not go back to an earlier cell.
    int x = kMargin;
    int y = kMargin;
    for (const auto& entry : entries) {
        const auto found = place_of.find(entry.name);
        if (found != place_of.end()) {
            items.push_back(*found->second);
            continue;
        }
        const Label label = label_of(entry.label, metrics);
        int cell_x = 0;
        int cell_y = 0;
        for (int step = 0; step < kMaxSteps; ++step) {
            cell_x = area.x + x;
            cell_y = area.y + y;
            const Shape shape = shape_at(cell_x, cell_y, label, metrics);
            // The test on y lets the top cell of a column take an icon too tall for the area;
            // without it such an icon would move from column to column until the steps ran out.
            // With area.y = 0, height 600 and 48-pixel icons, rows start at 2, 114, 226, 338 and
            // 450; at 562 even a shape of 77 pixels passes the limit of 598, so the cursor goes to
            // (118, 2).
            if (cell_y + shape.height > bottom && y > kMargin) {
                x += metrics.cell_width();
                y = kMargin;
                continue;
            }
            // The cursor leaves the cell before the overlap test, so a covered cell is passed over
            // for later icons as well, and after the break the cursor already stands at the next
            // one.
            while (area.y + y < cell_y + shape.height)
                y += metrics.cell_height();
            if (!occupied(shape))
                break;
        }
        // If the steps run out, the last cell tried is used, so no entry is lost.
        items.push_back({entry.name, cell_x, cell_y});
    }
    return items;
}

PcmanfmQtGrid pcmanfm_qt_grid(int icon_size, const std::string& font, const std::string& cell_margins)
{
    constexpr double kMeasuredPoints = 9.0;
    // This hides the file's constant of the same name, which is for the GTK layout.
    constexpr int kTextWidth = 104;   // 13 average characters of "Sans Serif 9"
    constexpr int kTextHeight = 56;   // 3 lines of it
    if (icon_size <= 0)
        icon_size = 48;
    // QFont's text form: family, point size, pixel size, ...
    double points = kMeasuredPoints;
    const auto comma = font.find(',');
    if (comma != std::string::npos) {
        char* end = nullptr;
        // Without a second comma find gives npos, and the huge count makes substr take the rest. A
        // size that is not above 0, such as -1, leaves the measured 9 points.
        const std::string size = font.substr(comma + 1, font.find(',', comma + 1) - comma - 1);
        const double value = std::strtod(size.c_str(), &end);
        if (end != size.c_str() && *end == '\0' && value > 0 && value < 500)
            points = value;
    }
    const double scale = points / kMeasuredPoints;
    const auto [margin_width, margin_height] = qt_size(cell_margins, {3, 1});
    PcmanfmQtGrid grid;
    // At 12 points the scale is 4/3, so a 48-pixel icon with margins 3 x 1 gets cells of 139 + 4 +
    // 6 = 149 by 48 + 75 + 4 + 2 = 129.
    grid.cell_width = std::max(icon_size, static_cast<int>(std::lround(kTextWidth * scale))) + 4 + 2 * margin_width;
    grid.cell_height = icon_size + static_cast<int>(std::lround(kTextHeight * scale)) + 4 + 2 * margin_height;
    return grid;
}

// Unknown or empty text falls to name, ascending, folders first; the column differs from
// PcmanfmSort's own default, Mtime.
PcmanfmSort pcmanfm_qt_sort(const std::string& column, const std::string& order, const std::string& folders_first)
{
    PcmanfmSort sort;
    sort.column = column == "mtime" ? PcmanfmSort::Column::Mtime
                : column == "size" ? PcmanfmSort::Column::Size
                : column == "filetype" ? PcmanfmSort::Column::Extension
                : PcmanfmSort::Column::Name;
    sort.ascending = order != "descending";
    sort.folders_first = folders_first != "false";
    return sort;
}

// Placed icons get their cells first, then the rest fill the free ones in sorted order. Unlike the
// GTK version, this returns the corner of the cell and not the stored point. Both sizes of the
// grid must be above 0, since `aligned` divides by them.
std::vector<PcmanfmItem> arrange_pcmanfm_qt_items(std::vector<PcmanfmEntry> entries,
                                                  const std::vector<PcmanfmItem>& placed, const PcmanfmSort& sort,
                                                  const PcmanfmQtGrid& grid, const PcmanfmArea& area)
{
    sort_entries(entries, sort);
    const int left = area.x;
    const int top = area.y;
    const int right = area.x + area.width;     // one past the last pixel
    const int bottom = area.y + area.height;
    // The right edge is not checked here. With top 12, bottom 1068 and 110-pixel cells, the cell
    // below the one at 892 would end at 1112, so the step goes to the top of the next column.
    auto next_cell = [&](int& x, int& y) {
        y += grid.cell_height;
        if (y + grid.cell_height > bottom) {
            x += grid.cell_width;
            y = top;
        }
    };
    // C++ division, as the desktop aligns: towards zero.
    auto aligned = [&](int value, int origin, int pitch) { return origin + (value - origin) / pitch * pitch; };

    std::map<std::string, bool> shown;
    for (const auto& entry : entries)
        shown[entry.name] = true;
    // The desktop goes through its places in the order of the names' bytes.
    std::map<std::string, std::pair<int, int>> stored;
    // Places of files not on the desktop are dropped here so that they hold no cell; of a repeated
    // name the last counts.
    for (const auto& item : placed) {
        if (shown.count(item.name))
            stored[item.name] = {item.x, item.y};
    }
    std::map<std::string, std::pair<int, int>> cell_of;
    std::vector<std::pair<int, int>> used;
    for (const auto& [name, point] : stored) {
        auto [x, y] = point;
        // A place turned down here gets no entry in cell_of, and the last loop lays the icon out
        // like an unplaced one.
        if (x < left || y < top || x >= right || y > bottom - grid.cell_height)
            continue;
        // From left 12, a point at x = 300 is 288 in, which is 2 whole cells of 114, so it goes to
        // 240.
        x = aligned(x, left, grid.cell_width);
        y = aligned(y, top, grid.cell_height);
        // When two icons are stored in one cell, the first by name keeps it and the second goes
        // down a cell, or to the top of the next column. That can lead past the right edge, hence
        // the check after the loop.
        for (int step = 0; step < kMaxSteps && std::find(used.begin(), used.end(), std::make_pair(x, y)) != used.end();
             ++step)
            next_cell(x, y);
        if (x + grid.cell_width <= right) {
            cell_of[name] = {x, y};
            used.emplace_back(x, y);
        }
    }

    std::vector<PcmanfmItem> items;
    int x = left;
    int y = top;
    for (const auto& entry : entries) {
        const auto found = cell_of.find(entry.name);
        if (found != cell_of.end()) {
            items.push_back({entry.name, found->second.first, found->second.second});
            continue;
        }
        for (int step = 0; step < kMaxSteps; ++step) {
            // The used cells and the cursor lie on the same grid, so this comes down to the cursor
            // standing on a used corner.
            const bool taken = std::any_of(used.begin(), used.end(), [&](const std::pair<int, int>& cell) {
                return x >= cell.first && x < cell.first + grid.cell_width && y >= cell.second
                       && y < cell.second + grid.cell_height;
            });
            if (!taken)
                break;
            next_cell(x, y);
        }
        items.push_back({entry.name, x, y});
        // Stepping on after each icon is why its cell need not go into `used`: the cursor does not
        // come back.
        next_cell(x, y);
    }
    return items;
}

} // namespace tavrino::platform
