#pragma once
// The miniature screen: the largest rectangle of the backup's aspect ratio
// that fits a widget, and where a desktop position lands on it.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tavrino::preview {

// Integer division rounding toward minus infinity.
int floor_div(int value, int divisor);

// A resolution with a side that is not positive counts as 1920 x 1080.
QSize effective_resolution(QSize resolution);

// (ox, oy, sw, sh) inside a widget of `widget` size.
QRect screen_rect(QSize widget, QSize resolution);

struct Projection {
    QPoint point;
    bool out_of_range = false;
};

// A desktop position onto the screen rectangle, above a drawn taskbar of
// `bar_height` pixels; positions outside the resolution are clamped and flagged.
Projection project(double x, double y, QSize widget, QSize resolution, int bar_height);

// Two projected points differ by at most `tolerance` on each axis.
bool eq(QPoint a, QPoint b, int tolerance = 4);

} // namespace tavrino::preview
