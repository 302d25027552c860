#pragma once
// Where LXDE's pcmanfm draws the icons its file gives no place: it keeps only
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

} // namespace tavrino::platform
