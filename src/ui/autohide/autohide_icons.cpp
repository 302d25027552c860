/*
 * Paints the stop badge twice, once in the given colours and once in white for the hovered state,
 * and joins both in one icon.
 */
#include "ui/autohide/autohide_icons.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace tavrino {

namespace {

QPixmap stop_pixmap(int size, const QColor& ink, const QColor& fill)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    // Integer divisions with a floor of 1 keep small badges visible: size 18 gives a ring of 1 and
    // a margin of 1, size 24 gives 2 and 2. The margin also leaves room for the half of the pen
    // that falls outside the ellipse.
    const int ring_width = std::max(1, size / 12);
    const int margin = std::max(1, size / 10);
    painter.setPen(QPen(ink, ring_width));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(margin, margin, size - 2 * margin, size - 2 * margin));

    const double side = size * 0.42;
    const double radius = side * 0.18;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawRoundedRect(QRectF(size / 2.0 - side / 2, size / 2.0 - side / 2, side, side), radius, radius);
    painter.end();
    return pixmap;
}

} // namespace

QIcon make_stop_icon(int size, const QColor& fg, const QColor& bg)
{
    // An invalid QColor, the default argument, means that no colour was given.
    const QColor ink = fg.isValid() ? fg : QColor(QStringLiteral("#CC0000"));
    const QColor fill = bg.isValid() ? bg : QColor(0, 0, 0, 0);
    QIcon icon(stop_pixmap(size, ink, fill));
    // Under the pointer the button turns STOP_HOVER_RED: the symbol turns white on it.
    icon.addPixmap(stop_pixmap(size, Qt::white, fill), QIcon::Active);
    return icon;
}

} // namespace tavrino
