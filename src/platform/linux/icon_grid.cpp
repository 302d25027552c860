#include "icon_grid.h"

#include <algorithm>
#include <cmath>

namespace tavrino::platform {
namespace {

// Nearest whole number of pitches from the origin, halves away from the origin.
int nearest_index(int pixel, int origin, int pitch, int count)
{
    const double steps = static_cast<double>(pixel - origin) / pitch;
    const auto index = static_cast<long long>(std::floor(steps + 0.5));
    return static_cast<int>(std::clamp<long long>(index, 0, count - 1));
}

// Cells of `cell` pixels in `length`, and the gap that spreads the rest evenly.
void fit(int length, int cell, int* count, int* gap)
{
    *count = std::max(1, length / cell);
    *gap = std::max(0, (length - *count * cell) / (*count + 1));
}

} // namespace

GridPoint IconGrid::to_pixels(GridCell cell) const
{
    return {origin_x + cell.col * pitch_x, origin_y + cell.row * pitch_y};
}

GridCell IconGrid::nearest_cell(GridPoint point) const
{
    return {nearest_index(point.y, origin_y, pitch_y, rows), nearest_index(point.x, origin_x, pitch_x, cols)};
}

IconGrid xfdesktop_grid(int width, int height, int icon_size, int margin_x, int margin_y)
{
    constexpr double kTextWidthPerIcon = 1.9;
    constexpr int kCellPadding = 6;
    const int cell = std::max(1, static_cast<int>(kTextWidthPerIcon * icon_size) + 2 * kCellPadding);
    IconGrid grid;
    int gap_x = 0;
    int gap_y = 0;
    fit(width, cell, &grid.cols, &gap_x);
    fit(height, cell, &grid.rows, &gap_y);
    grid.origin_x = margin_x + gap_x;
    grid.origin_y = margin_y + gap_y;
    grid.pitch_x = cell + gap_x;
    grid.pitch_y = cell + gap_y;
    return grid;
}

} // namespace tavrino::platform
