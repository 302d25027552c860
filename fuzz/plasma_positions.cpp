// Plasma's `positions` value and its applets file as another program may have
// left them: every resolution read has rows from 0 and cells per row from 1,
// every cell a row and column from 0; writing what was read and reading it
// again gives the same; a value set in a group reads back as set; and the
// grid a file's count of cells per row gives has cells at least a pixel wide.
#include <string>

#include "fuzz_input.h"
#include "platform/linux/plasma_positions.h"

using namespace tavrino;
using namespace tavrino::platform;

namespace {

bool same(const PlasmaPositions& a, const PlasmaPositions& b)
{
    if (a.size() != b.size())
        return false;
    for (auto left = a.begin(), right = b.begin(); left != a.end(); ++left, ++right) {
        if (left->first != right->first || left->second.rows != right->second.rows
            || left->second.columns != right->second.columns
            || left->second.cells.size() != right->second.cells.size())
            return false;
        for (std::size_t i = 0; i < left->second.cells.size(); ++i) {
            const PlasmaCell& l = left->second.cells[i];
            const PlasmaCell& r = right->second.cells[i];
            if (l.url != r.url || l.row != r.row || l.column != r.column)
                return false;
        }
    }
    return true;
}

void check_positions(const std::optional<PlasmaPositions>& positions)
{
    if (!positions)
        return;
    for (const auto& [resolution, stripes] : *positions) {
        fuzz::check(stripes.rows >= 0 && stripes.columns > 0, "rows or cells per row out of range");
        for (const auto& cell : stripes.cells)
            fuzz::check(cell.row >= 0 && cell.column >= 0, "a cell before the first row or column");
        for (const int width : {1, 800, 1280, 99999}) {
            const PlasmaGrid grid = plasma_grid(0, 0, width, 768, stripes.columns);
            fuzz::check(grid.columns >= 1 && grid.columns <= width && grid.rows >= 1, "a grid without cells");
            fuzz::check(grid.pitch_x >= 1.0, "cells narrower than a pixel");
        }
    }
    const std::string written = write_plasma_positions(*positions);
    fuzz::check(written.find('\n') == std::string::npos, "a written value spans lines");
    const auto again = read_plasma_positions(written);
    fuzz::check(again && same(*again, *positions), "a written value reads back otherwise");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(fuzz::text_of(data, size));
    // The input as the value alone, in the file's form and as the scripting gives it.
    check_positions(read_plasma_positions(text));
    check_positions(read_plasma_positions_text(text));

    // The input as the applets file.
    const std::string group = plasma_desktop_containment(text, 0);
    const std::string general = (group.empty() ? std::string("Containments][1") : group) + "][General";
    if (const auto value = plasma_config_value(text, general, "positions"))
        check_positions(read_plasma_positions(*value));
    PlasmaPositions mine;
    mine["1280x800"] = {2, 11, {{"desktop:/a b,c.txt", 0, 3}, {"desktop:/\\x", 1, 0}}};
    const std::string value = write_plasma_positions(mine);
    const std::string changed = set_plasma_config_value(text, general, "positions", value);
    fuzz::check(plasma_config_value(changed, general, "positions") == value, "a value set reads back otherwise");
    const auto back = read_plasma_positions(value);
    fuzz::check(back && same(*back, mine), "a value of known cells reads back otherwise");
    fuzz::check(plasma_url_name(plasma_name_url(text)) == (text.find('/') == std::string::npos ? text : std::string()),
                "a name's url reads as another name");
    return 0;
}
