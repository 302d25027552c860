#pragma once
// The stop symbol of the auto-hide status row: a round badge with a square.
#include <QColor>
#include <QIcon>

namespace tavrino {

// `fg` draws the ring and the square (none: #CC0000); `bg` fills the ring (none: transparent).
QIcon make_stop_icon(int size = 16, const QColor& fg = QColor(), const QColor& bg = QColor());

} // namespace tavrino
