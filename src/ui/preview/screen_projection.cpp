/*
 * Maps desktop positions onto a miniature screen inside a widget. screen_rect scales the
 * resolution to fit within the margins, and project places a point in that rectangle, scaling x
 * and y separately because the taskbar takes part of the height. No state is kept, so drawing and
 * hit testing agree as long as both pass the same sizes and bar height.
 */
#include "ui/preview/screen_projection.h"

#include <algorithm>
#include <cmath>

#include "ui/preview/preview_style.h"

namespace tavrino::preview {

int floor_div(int value, int divisor)
{
    int quotient = value / divisor;
    // C++ division rounds toward zero: -3 / 2 gives -1, and the remainder together with the
    // differing signs lowers it to -2.
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0)))
        --quotient;
    return quotient;
}

QSize effective_resolution(QSize resolution)
{
    if (resolution.width() <= 0 || resolution.height() <= 0)
        return {1920, 1080};
    return resolution;
}

QRect screen_rect(QSize widget, QSize resolution)
{
    const QSize res = effective_resolution(resolution);
    const int avail_w = std::max(1, widget.width() - 2 * PAD);
    const int avail_h = std::max(1, widget.height() - 2 * std::max(PAD, MIN_VSPACE));
    // The smaller factor fits both sides. A 984 x 700 widget leaves 960 x 600, so 1920 x 1080 is
    // scaled by 0.5 to 960 x 540 and placed at (12, 80).
    const double scale = std::min(static_cast<double>(avail_w) / res.width(),
                                  static_cast<double>(avail_h) / res.height());
    const int sw = static_cast<int>(std::trunc(res.width() * scale));
    const int sh = static_cast<int>(std::trunc(res.height() * scale));
    return {PAD + floor_div(avail_w - sw, 2), MIN_VSPACE + floor_div(avail_h - sh, 2), sw, sh};
}

Projection project(double x, double y, QSize widget, QSize resolution, int bar_height)
{
    const QRect screen = screen_rect(widget, resolution);
    const QSize res = effective_resolution(resolution);
    const int rw = res.width();
    const int rh = res.height();
    const int usable_sh = std::max(1, screen.height() - bar_height);
    // This is a divisor below; the minimum of 1 keeps it positive for a resolution no taller than
    // the taskbar.
    const int usable_rh = std::max(1, rh - TASKBAR_PX_REAL);
    // At 1920 x 1080 the tolerances are 3 and 2 pixels, so x = -3 is still in range and x = -4 is
    // not.
    const int tol_x = std::max(2, static_cast<int>(std::trunc(rw * 0.002)));
    const int tol_y = std::max(2, static_cast<int>(std::trunc(rh * 0.002)));

    Projection projection;
    // The vertical test uses the whole height: the strip behind the real taskbar is in range.
    projection.out_of_range = x < -tol_x || y < -tol_y || x > rw + tol_x || y > rh + tol_y;
    const double cx = std::clamp(x, 0.0, static_cast<double>(rw));
    // A position behind the real taskbar is moved to its top edge: at a height of 1080, y = 1050
    // is drawn as if it were 1032.
    const double cy = std::clamp(y, 0.0, static_cast<double>(usable_rh));
    projection.point = QPoint(static_cast<int>(std::trunc(screen.x() + cx * screen.width() / rw)),
                              static_cast<int>(std::trunc(screen.y() + cy * usable_sh / usable_rh)));
    return projection;
}

bool eq(QPoint a, QPoint b, int tolerance)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

} // namespace tavrino::preview
