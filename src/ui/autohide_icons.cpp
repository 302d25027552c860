/*
 * Paints a stop badge, a ring around a rounded square, as a single pixmap at double resolution.
 */
#include "autohide_icons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace tavrino {

QIcon make_stop_icon(int size, const QColor& fg, const QColor& bg)
{
    // The palette is read once per call, so an icon already made keeps its colour when the theme
    // changes.
    const QColor ink = fg.isValid() ? fg : QGuiApplication::palette().color(QPalette::WindowText);
    // Drawn at twice the size so the icon stays crisp on high-density screens.
    const qreal ratio = 2.0;
    QPixmap pixmap(QSize(size, size) * ratio);
    // With the ratio set, painting uses logical units: size 18 gives 36 by 36 pixels, still
    // addressed as 18 by 18.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pen_width = qMax<qreal>(1.5, size / 9.0);
    // Insetting by half the pen keeps the whole stroke inside: at size 18 the pen is 2 wide and
    // the inset 1.
    const QRectF ring = QRectF(0, 0, size, size).adjusted(pen_width / 2, pen_width / 2, -pen_width / 2, -pen_width / 2);
    painter.setPen(QPen(ink, pen_width));
    painter.setBrush(bg.isValid() ? QBrush(bg) : Qt::NoBrush);
    painter.drawEllipse(ring);
    const qreal side = size * 0.36;
    const QRectF square((size - side) / 2, (size - side) / 2, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawRoundedRect(square, side * 0.15, side * 0.15);
    painter.end();
    return QIcon(pixmap);
}

} // namespace tavrino
