#pragma once
// The stop symbol of the auto-hide status row: a round badge with a square.
#include <QColor>
#include <QIcon>

namespace tavrino {

// The stop button's background under the pointer.
inline const QColor STOP_HOVER_RED{0xCC, 0x00, 0x00};

// `fg` draws the ring and the square (none: #CC0000); `bg` fills the ring (none: transparent).
// Its active (hovered) form is white, to read on STOP_HOVER_RED.
QIcon make_stop_icon(int size = 16, const QColor& fg = QColor(), const QColor& bg = QColor());

} // namespace tavrino
