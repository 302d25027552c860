#pragma once
// Where a new desktop item goes when the user wants new icons in a corner:
// the first cell of the desktop's grid, in the order in which that corner
// fills, that no icon covers. The grid is worked out from the positions the
// icons stand at, so it works alike on every desktop.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

namespace tavrino {

enum class NewIconCorner {
    TopLeft,      // down the first column, then the next column to the right
    BottomRight,  // up the last column, then the next column to the left
};

struct CellGrid {
    QPoint origin;  // the top-left of one cell; the others are whole pitches away
    QSize pitch;    // from one cell to the next, in x and in y
};

// The pitch in x is the most frequent gap between neighbouring columns of
// icons, a column being the icons whose x lie within a quarter of
// `fallback_pitch` of each other; the same in y for rows. With fewer than two
// columns (rows) the fallback holds. The origin is the top-left icon's column
// and row, so the cells line up with the icons already there; without icons
// it is `fallback_origin` (the work area's corner).
CellGrid infer_cell_grid(const std::vector<QPoint>& positions, QSize fallback_pitch, QPoint fallback_origin);

// The first cell inside `work_area` (whole cells only) in the corner's order
// whose rectangle overlaps no icon's (an icon covers one pitch from its
// position); nothing when every cell is covered.
std::optional<QPoint> first_free_cell(const CellGrid& grid, const QRect& work_area,
                                      const std::vector<QPoint>& icons, NewIconCorner corner);

} // namespace tavrino
