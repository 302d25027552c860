#pragma once
// KDE Plasma's folder view keeps its icons' places in the `positions` key of
// the desktop containment's [General] group in
// ~/.config/plasma-org.kde.plasma.desktop-appletsrc: a JSON object with one
// entry per screen resolution ("1280x800"), each a list of strings: the
// number of rows in use, the number of cells per row, then url, row, column
// for every icon ("desktop:/notes.txt", "0", "4"). Plasma writes the commas
// of that text as "\," and KConfig doubles the backslash in the file. The
// key is absent until the user first moves an icon; from then on it lists
// every icon.
//
// This file reads and writes that value and finds the containment in the
// file; the grid it describes is Plasma's: cells of 114 x 137 pixels for its
// default icon size and font (measured: 7, 8, 11 and 14 cells to a row on
// screens 800, 1024, 1280 and 1600 pixels wide, rows 137 pixels apart), as
// many as fit in the work area, the spare width spread over a row's cells.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavrino::platform {

struct PlasmaCell {
    std::string url;  // "desktop:/notes.txt"
    int row = 0;
    int column = 0;
};

struct PlasmaStripes {
    int rows = 0;     // rows in use
    int columns = 0;  // cells per row
    std::vector<PlasmaCell> cells;
};

// Resolution ("1280x800") -> its places.
using PlasmaPositions = std::map<std::string, PlasmaStripes>;

// The value as KConfig keeps it in the file (after "positions="); empty when
// it is not the JSON Plasma writes.
std::optional<PlasmaPositions> read_plasma_positions(const std::string& file_value);
// The same value after KConfig has read it (as Plasma's scripting gives it).
std::optional<PlasmaPositions> read_plasma_positions_text(const std::string& text);
std::string write_plasma_positions(const PlasmaPositions& positions);  // the file's form

// "desktop:/Résumé 2024.txt" <-> "Résumé 2024.txt"; empty for a url that is
// not in the desktop folder.
std::string plasma_url_name(const std::string& url);
std::string plasma_name_url(const std::string& name);

// The group of the desktop containment (plugin=org.kde.plasma.folder) of
// `screen` ("Containments][1", as between the outer brackets); empty when none.
std::string plasma_desktop_containment(const std::string& appletsrc, int screen);
// A key of a group ("Containments][1][General"), as the file writes it.
std::optional<std::string> plasma_config_value(const std::string& appletsrc, const std::string& group,
                                               const std::string& key);
// The file with `key` of `group` set to `value` (the group added when missing),
// every other line kept.
std::string set_plasma_config_value(const std::string& appletsrc, const std::string& group, const std::string& key,
                                    const std::string& value);

struct PlasmaGrid {
    int x = 0;          // the work area
    int y = 0;
    double pitch_x = 114;
    double pitch_y = 137;
    int columns = 1;
    int rows = 1;
};

// Plasma's grid on a work area; `columns` when the file says how many cells a row has.
PlasmaGrid plasma_grid(int x, int y, int width, int height, int columns = 0);

} // namespace tavrino::platform
