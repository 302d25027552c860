#include "platform/linux/icon_grid.h"

#include <algorithm>
#include <cmath>

namespace tavrino::platform {
namespace {

// Nearest whole number of pitches from the origin, halves away from the origin.
int nearest_index(int pixel, int origin, double pitch, int count)
{
    const double steps = (pixel - origin) / pitch;
    const auto index = static_cast<long long>(std::floor(steps + 0.5));
    return static_cast<int>(std::clamp<long long>(index, 0, count - 1));
}

struct Axis {
    int count = 1;
    int margin = 0;
    int spacing = 0;
};

// One direction of the grid: `length` pixels of work area less the margins.
Axis fit(int length, double cell, int min_margin)
{
    Axis axis;
    axis.count = std::max(1, static_cast<int>((length - 2 * min_margin) / cell));
    const int rest = static_cast<int>(length - axis.count * cell);
    axis.spacing = axis.count > 1 ? std::max(0, (rest - 2 * min_margin) / (axis.count - 1)) : 0;
    axis.margin = std::max(0, (rest - (axis.count - 1) * axis.spacing) / 2);
    return axis;
}

} // namespace

GridPoint IconGrid::to_pixels(GridCell cell) const
{
    // A cell past the grid (a file may say anything) is drawn in its last row or column.
    const int row = std::clamp(cell.row, 0, std::max(0, rows - 1));
    const int col = std::clamp(cell.col, 0, std::max(0, cols - 1));
    return {origin_x + static_cast<int>(col * pitch_x), origin_y + static_cast<int>(row * pitch_y)};
}

GridCell IconGrid::nearest_cell(GridPoint point) const
{
    return {nearest_index(point.y, origin_y, pitch_y, rows), nearest_index(point.x, origin_x, pitch_x, cols)};
}

IconGrid xfdesktop_grid(int x, int y, int width, int height, int icon_size)
{
    constexpr double kTextWidthPerIcon = 1.9;
    constexpr int kCellPadding = 6;
    constexpr int kMinMargin = 8;  // kept free at each edge of the work area
    const double cell = std::max(1.0, kTextWidthPerIcon * icon_size + 2 * kCellPadding);
    // xfdesktop's own area: the work area less its margins.
    const Axis across = fit(width - 2 * kMinMargin, cell, kMinMargin);
    const Axis down = fit(height - 2 * kMinMargin, cell, kMinMargin);
    IconGrid grid;
    grid.cols = across.count;
    grid.rows = down.count;
    grid.origin_x = x + kMinMargin + across.margin;
    grid.origin_y = y + kMinMargin + down.margin;
    grid.pitch_x = cell + across.spacing;
    grid.pitch_y = cell + down.spacing;
    return grid;
}

} // namespace tavrino::platform
