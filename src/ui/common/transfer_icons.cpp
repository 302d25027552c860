/*
 * Paints the export and import icons with QPainter, once for each size, and gathers the pixmaps in
 * one QIcon. The tray is the same in both; the direction decides the arrow's colour and which way
 * it points.
 */
#include "ui/common/transfer_icons.h"

#include <QPainter>
#include <algorithm>
#include <QPainterPath>
#include <QPixmap>

namespace tavrino {
namespace {

// At least 3:1 against both the light and the dark window colour.
const QColor EXPORT_BLUE(QStringLiteral("#2F7BE0"));
const QColor IMPORT_GREEN(QStringLiteral("#1F9D55"));
const QColor TRAY_GREY(QStringLiteral("#7F7F7F"));

QPixmap draw(TransferDirection direction, int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined, so it has to be cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Coordinates are laid out on a 16 by 16 grid: at size 24 one unit is 1.5 pixels.
    const double unit = size / 16.0;
    const double stroke = std::max(1.5, 1.6 * unit);

    // The tray: an open box along the bottom.
    QPainterPath tray;
    tray.moveTo(2 * unit, 9 * unit);
    tray.lineTo(2 * unit, 14 * unit);
    tray.lineTo(14 * unit, 14 * unit);
    tray.lineTo(14 * unit, 9 * unit);
    painter.setPen(QPen(TRAY_GREY, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tray);

    // The arrow: up and out of the tray, or down into it.
    const bool out = direction == TransferDirection::Export;
    const QColor colour = out ? EXPORT_BLUE : IMPORT_GREEN;
    const double tip = out ? 1.5 * unit : 11 * unit;
    const double tail = out ? 10.5 * unit : 1.5 * unit;
    // The offset from the tip to the arrowhead's base, with y growing downwards. Export has its
    // tip at 1.5 and base at 6; import has its tip at 11 and base at 6.5.
    const double head = out ? 4.5 * unit : -4.5 * unit;
    painter.setPen(QPen(colour, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The shaft stops one unit short of the tip, so its round cap does not blunt the point.
    painter.drawLine(QPointF(8 * unit, tail), QPointF(8 * unit, tip + (out ? 1 : -1) * unit));
    QPainterPath arrowhead;
    arrowhead.moveTo(8 * unit, tip);
    arrowhead.lineTo(8 * unit - 4 * unit, tip + head);
    arrowhead.lineTo(8 * unit + 4 * unit, tip + head);
    arrowhead.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(arrowhead);
    return pixmap;
}

} // namespace

QIcon transfer_icon(TransferDirection direction)
{
    QIcon icon;
    for (const int size : {16, 20, 24, 32, 48})
        icon.addPixmap(draw(direction, size));
    return icon;
}

} // namespace tavrino
