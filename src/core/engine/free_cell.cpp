#include "core/engine/free_cell.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tavrino {
namespace {

// The most frequent gap between neighbouring groups of `values`, values
// closer than `tolerance` forming one group; nothing without two groups.
std::optional<int> most_frequent_gap(std::vector<int> values, int tolerance)
{
    std::sort(values.begin(), values.end());
    std::vector<int> groups;
    for (const int value : values)
        if (groups.empty() || value - groups.back() > tolerance)
            groups.push_back(value);
    std::map<int, int> counts;
    for (std::size_t i = 1; i < groups.size(); ++i)
        ++counts[groups[i] - groups[i - 1]];
    if (counts.empty())
        return std::nullopt;
    // The smallest of equally frequent gaps: a skipped column doubles a gap, never halves it.
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The first k with origin + k * pitch >= low, and the last with the cell's
// end, origin + (k + 1) * pitch, at most end.
int first_index(int origin, int pitch, int low)
{
    return static_cast<int>(std::ceil(static_cast<double>(low - origin) / pitch));
}
int last_index(int origin, int pitch, int end)
{
    return static_cast<int>(std::floor(static_cast<double>(end - origin) / pitch)) - 1;
}

} // namespace

CellGrid infer_cell_grid(const std::vector<QPoint>& positions, QSize fallback_pitch, QPoint fallback_origin)
{
    CellGrid grid{fallback_origin, fallback_pitch};
    if (positions.empty())
        return grid;
    std::vector<int> xs, ys;
    for (const QPoint& position : positions) {
        xs.push_back(position.x());
        ys.push_back(position.y());
    }
    if (const auto gap = most_frequent_gap(xs, fallback_pitch.width() / 4))
        grid.pitch.setWidth(*gap);
    if (const auto gap = most_frequent_gap(ys, fallback_pitch.height() / 4))
        grid.pitch.setHeight(*gap);
    grid.origin = QPoint(*std::min_element(xs.begin(), xs.end()), *std::min_element(ys.begin(), ys.end()));
    return grid;
}

std::optional<QPoint> first_free_cell(const CellGrid& grid, const QRect& work_area,
                                      const std::vector<QPoint>& icons, NewIconCorner corner)
{
    const int px = grid.pitch.width();
    const int py = grid.pitch.height();
    if (px <= 0 || py <= 0 || work_area.isEmpty())
        return std::nullopt;
    // Whole cells inside the area: index ranges [first, last].
    const int first_col = first_index(grid.origin.x(), px, work_area.left());
    const int first_row = first_index(grid.origin.y(), py, work_area.top());
    const int last_col = last_index(grid.origin.x(), px, work_area.x() + work_area.width());
    const int last_row = last_index(grid.origin.y(), py, work_area.y() + work_area.height());
    const auto free = [&](int col, int row) {
        const QRect cell(grid.origin.x() + col * px, grid.origin.y() + row * py, px, py);
        return std::none_of(icons.begin(), icons.end(),
                            [&](const QPoint& icon) { return cell.intersects(QRect(icon, grid.pitch)); });
    };
    if (corner == NewIconCorner::TopLeft) {
        for (int col = first_col; col <= last_col; ++col)
            for (int row = first_row; row <= last_row; ++row)
                if (free(col, row))
                    return QPoint(grid.origin.x() + col * px, grid.origin.y() + row * py);
    } else {
        for (int col = last_col; col >= first_col; --col)
            for (int row = last_row; row >= first_row; --row)
                if (free(col, row))
                    return QPoint(grid.origin.x() + col * px, grid.origin.y() + row * py);
    }
    return std::nullopt;
}

} // namespace tavrino
