#pragma once
// Where the pcmanfm desktops draw the icons their files give no place.
//
// LXDE's pcmanfm keeps only
// the icons the user moved, and lays the others out itself each time it
// starts. A save needs every icon the user sees, so the same rule is worked
// out here:
//
// - Order: folders before files (unless the sort setting says "mingle"),
//   the trash first of all folders, then the desktop's sort column (by
//   default the time of the last change, in whole seconds), ties by the
//   label the way GLib collates file names.
// - Cells: (max(100 + 4, icon) + 12) wide and (icon + 2 + 2 label lines + 4 +
//   12) high, where a label line is the desktop font's ascent plus descent
//   (23 pixels for pcmanfm's "Sans 12"; other sizes in proportion).
// - Column by column from 2 pixels inside the work area's corner, a new
//   column when the icon would reach below the work area's height less 2,
//   skipping every place an icon with a place of its own overlaps.
//
// Labels are measured by estimate (a character is 0.4 of a line high wide,
// labels wrap onto a second line at 100 pixels): that decides only whether
// the last icon of a column still fits and how wide a placed icon's label
// reaches. Right-to-left desktops (columns from the right) are not followed.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/linux/pcmanfm_items.h"

namespace tavrino::platform {

struct PcmanfmEntry {
    std::string name;          // the file's name, or "trash:///"
    std::string label;         // what the desktop writes under the icon (a launcher's Name=)
    bool folder = false;
    bool trash = false;
    std::int64_t mtime = 0;    // seconds
    std::int64_t size = 0;
};

struct PcmanfmSort {
    enum class Column { Name, Mtime, Size, Extension, Unsorted };
    Column column = Column::Mtime;
    bool ascending = true;
    bool folders_first = true;
    bool case_sensitive = false;
};

// The "sort" setting of the desktop ("mtime;ascending;"); pcmanfm's defaults
// for what it does not say.
PcmanfmSort pcmanfm_sort(const std::string& setting);

struct PcmanfmMetrics {
    int icon_size = 48;
    int line_height = 23;
    int cell_width() const;
    int cell_height() const;
};

// The metrics for libfm's big icon size and the desktop_font setting ("Sans 12").
PcmanfmMetrics pcmanfm_metrics(int icon_size, const std::string& desktop_font);

struct PcmanfmArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Every entry with its place: the one in `placed` where there is one, else
// where the desktop lays it out in `area`. The result follows the desktop's order.
std::vector<PcmanfmItem> arrange_pcmanfm_items(std::vector<PcmanfmEntry> entries,
                                               const std::vector<PcmanfmItem>& placed, const PcmanfmSort& sort,
                                               const PcmanfmMetrics& metrics, const PcmanfmArea& area);

// LXQt's pcmanfm-qt lays its icons out on a plain grid instead:
//
// - Cells of (max(icon, 13 average characters) + 4 + 2 x the horizontal cell
//   margin) x (icon + 3 lines + 4 + 2 x the vertical margin), no spacing:
//   114 x 110 for 48-pixel icons, "Sans Serif 9" and margins 3 x 1
//   (measured: 13 characters take 104 pixels, 3 lines 56); other font sizes
//   in proportion.
// - The work area less the desktop's margins (12 on each side by default);
//   column by column from its top-left corner, a new column when a cell
//   would reach below it.
// - An icon with a place of its own is put in the cell that contains that
//   point (one cell further down for each icon already there); a place left
//   of, above or below the work area, or a cell beyond its right edge, does
//   not count: that icon is laid out like the others, which skip the cells
//   of placed icons.
// - Order: folders first (SortFolderFirst), then SortColumn and SortOrder,
//   ties by the label as GLib collates file names.
struct PcmanfmQtGrid {
    int cell_width = 114;
    int cell_height = 110;
};

// The grid for DesktopIconSize, the Font setting ("Sans Serif,9,-1,5,...")
// and DesktopCellMargins ("@Size(3 1)").
PcmanfmQtGrid pcmanfm_qt_grid(int icon_size, const std::string& font, const std::string& cell_margins);
// SortColumn ("name", "mtime", "size", "filetype"), SortOrder and SortFolderFirst.
PcmanfmSort pcmanfm_qt_sort(const std::string& column, const std::string& order, const std::string& folders_first);

// `area` is the work area less the desktop's margins.
std::vector<PcmanfmItem> arrange_pcmanfm_qt_items(std::vector<PcmanfmEntry> entries,
                                                  const std::vector<PcmanfmItem>& placed, const PcmanfmSort& sort,
                                                  const PcmanfmQtGrid& grid, const PcmanfmArea& area);

} // namespace tavrino::platform
