// xfdesktop's layout file as another program may have left it: reading never
// fails on what GKeyFile accepts, every cell read is a whole one (row and
// column from 0), each group gives at most one cell, a write of changed cells
// reads back with exactly those cells, and the cells' pixels on the grid of
// any screen its file names allow stay on that grid.
#include <map>
#include <string>

#include "fuzz_input.h"
#include "platform/linux/icon_grid.h"
#include "platform/linux/xfdesktop_layout.h"

using namespace tavrino;
using namespace tavrino::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first line stands for the file's name, the rest for its text.
    const std::string input(fuzz::text_of(data, size));
    const auto newline = input.find('\n');
    const std::string file_name = input.substr(0, newline == std::string::npos ? input.size() : newline);
    const std::string text = newline == std::string::npos ? std::string() : input.substr(newline + 1);

    const auto screen = xfdesktop_layout_size(file_name);
    if (screen)
        fuzz::check(screen->first > 0 && screen->second > 0 && screen->first <= 99999 && screen->second <= 99999,
                    "a screen size outside what the name can say");

    const XfdesktopKeyFileLayout format;
    std::string error;
    const auto cells = format.read(text, &error);
    if (!cells) {
        fuzz::check(!error.empty(), "a refused file without a reason");
        return 0;
    }
    std::map<std::string, XfdesktopCell> by_id;
    for (const auto& cell : *cells) {
        fuzz::check(cell.row >= 0 && cell.col >= 0, "a cell before the grid's first row or column");
        fuzz::check(by_id.emplace(cell.id, cell).second, "one group read as two cells");
    }

    // Every cell moved by one, and one new: what is written is what is read back.
    std::vector<XfdesktopCell> moved;
    for (const auto& cell : *cells)
        moved.push_back({cell.id, cell.row == 0 ? 1 : cell.row - 1, cell.col == 0 ? 2 : cell.col - 1});
    if (!by_id.count("/fuzz/new icon"))
        moved.push_back({"/fuzz/new icon", 4, 5});
    const std::string written = format.write(text, moved);
    const auto again = format.read(written, &error);
    fuzz::check(again.has_value(), "a written file is not read back");
    std::map<std::string, XfdesktopCell> read_back;
    for (const auto& cell : *again)
        read_back[cell.id] = cell;
    for (const auto& cell : moved) {
        const auto found = read_back.find(cell.id);
        fuzz::check(found != read_back.end(), "a written cell is missing");
        fuzz::check(found->second.row == cell.row && found->second.col == cell.col, "a written cell reads otherwise");
    }
    std::map<std::string, bool> given;
    for (const auto& cell : moved)
        given[cell.id] = true;
    fuzz::check(read_back.size() == given.size(), "a write added or kept cells it was not given");

    // Pixels on the grid of the file's screen (or of a small and a huge one).
    const int width = screen ? screen->first : (size % 2 ? 1 : 99999);
    const int height = screen ? screen->second : (size % 3 ? 1 : 99999);
    for (const int icon_size : {16, 48, 256}) {
        const IconGrid grid = xfdesktop_grid(0, 0, width + 16, height + 16, icon_size);
        const GridPoint last = grid.to_pixels({grid.rows - 1, grid.cols - 1});
        for (const auto& cell : *cells) {
            const GridPoint point = grid.to_pixels({cell.row, cell.col});
            fuzz::check(point.x >= grid.origin_x && point.x <= last.x && point.y >= grid.origin_y && point.y <= last.y,
                        "a cell's pixels outside the grid");
            const GridCell back = grid.nearest_cell(point);
            fuzz::check(back.row >= 0 && back.row < grid.rows && back.col >= 0 && back.col < grid.cols,
                        "a nearest cell outside the grid");
            if (cell.row < grid.rows && cell.col < grid.cols)
                fuzz::check(back == (GridCell{cell.row, cell.col}), "a cell on the grid does not come back");
        }
    }
    return 0;
}
