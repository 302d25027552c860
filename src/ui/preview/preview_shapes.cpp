/*
 * Computes the outlines of the preview's marks and paints them with the caller's painter. The
 * painter's state is not restored: after a mark is drawn, its brush stays set and the pen is
 * Qt::NoPen.
 */
#include "ui/preview/preview_shapes.h"

#include <QPainter>
#include <cmath>

#include "ui/preview/preview_style.h"

namespace tavrino::preview {

std::optional<QPolygonF> arrowhead_polygon(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Also keeps a zero length out of the divisions below.
    if (length < 6)
        return std::nullopt;
    const double ux = dx / length, uy = dy / length;
    const double nx = -uy, ny = ux;
    // For a line from (0, 0) to (100, 0), the direction is (1, 0) and the normal (0, 1), so the
    // base lies at x = 87.4 with corners at y = 7 and y = -7.
    const double base_x = x2 - ux * (ARR_H * 1.8);
    const double base_y = y2 - uy * (ARR_H * 1.8);
    return QPolygonF({QPointF(x2, y2), QPointF(base_x + ARR_H * nx, base_y + ARR_H * ny),
                      QPointF(base_x - ARR_H * nx, base_y - ARR_H * ny)});
}

void draw_arrowhead(QPainter& painter, double x1, double y1, double x2, double y2, const QColor& colour)
{
    const auto triangle = arrowhead_polygon(x1, y1, x2, y2);
    if (!triangle)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(*triangle);
}

QPolygonF out_of_range_marker_polygon(double x, double y)
{
    // With DOT_R at 5, r is 6: the tip is 6 above the point and the base 4.2 below it.
    const double r = DOT_R + 1;
    return QPolygonF({QPointF(x, y - r), QPointF(x - r, y + r * 0.7), QPointF(x + r, y + r * 0.7)});
}

void draw_out_of_range_marker(QPainter& painter, double x, double y, const QColor& colour)
{
    painter.setBrush(colour);
    painter.setPen(QPen(QColor(0, 0, 0, 160), 1));
    painter.drawPolygon(out_of_range_marker_polygon(x, y));
    painter.setPen(Qt::NoPen);
}

void draw_dot(QPainter& painter, QPoint centre, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRect(centre.x() - DOT_R, centre.y() - DOT_R, DOT_D, DOT_D));
}

} // namespace tavrino::preview
