#pragma once
// A desktop that keeps its icons in grid cells (xfdesktop) shows cell
// (row, col) at a pixel position; backups hold pixels. Converting back picks
// the nearest cell on the grid, so a restored icon always lands on one.
namespace tavrino::platform {

struct GridCell {
    int row = 0;
    int col = 0;
    bool operator==(const GridCell& other) const { return row == other.row && col == other.col; }
};

struct GridPoint {
    int x = 0;
    int y = 0;
};

struct IconGrid {
    int origin_x = 0;      // top-left pixel of cell (0, 0)
    int origin_y = 0;
    double pitch_x = 1.0;  // distance between neighbouring cells (fractional, as the desktop draws it)
    double pitch_y = 1.0;
    int rows = 1;
    int cols = 1;

    // The cell's top-left pixel, cut to whole pixels as the desktop does; a
    // cell outside the grid counts as the nearest one on it.
    GridPoint to_pixels(GridCell cell) const;
    // The cell whose top-left corner is nearest to `point`, kept on the grid.
    GridCell nearest_cell(GridPoint point) const;
};

// xfdesktop's grid on a work area that starts at (x, y) and is width x height
// pixels, for icons of `icon_size` pixels: square cells of 1.9 icon widths
// plus padding, as many as fit inside an 8-pixel margin, the room left over
// spread between the cells and around them.
IconGrid xfdesktop_grid(int x, int y, int width, int height, int icon_size);

} // namespace tavrino::platform
