#pragma once
// The marks a preview draws: dots, arrowheads and out-of-range markers.
#include <QColor>
#include <QPoint>
#include <QPolygonF>
#include <optional>

class QPainter;

namespace tavrino::preview {

// The arrowhead at (x2, y2) pointing away from (x1, y1); nothing for a line
// shorter than 6 pixels.
std::optional<QPolygonF> arrowhead_polygon(double x1, double y1, double x2, double y2);
void draw_arrowhead(QPainter& painter, double x1, double y1, double x2, double y2, const QColor& colour);

// An upward triangle for a position outside the backup's screen.
QPolygonF out_of_range_marker_polygon(double x, double y);
void draw_out_of_range_marker(QPainter& painter, double x, double y, const QColor& colour);

// A filled circle without outline, DOT_D across, centred on `centre`.
void draw_dot(QPainter& painter, QPoint centre, const QColor& colour);

} // namespace tavrino::preview
