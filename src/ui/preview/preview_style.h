#pragma once
// Colours and sizes shared by every preview of a desktop layout.
#include <QColor>

namespace tavrino::preview {

inline const QColor C_BLUE{0x00, 0x78, 0xD7};    // icon already in place
inline const QColor C_ORANGE{0xFF, 0x98, 0x00};  // where an icon that will move is now
inline const QColor C_RED{0xF4, 0x43, 0x36};     // where it will go; move lines and arrowheads
inline const QColor C_GREEN{0x4C, 0xAF, 0x50};   // in the backup, not on the desktop

inline constexpr int DOT_R = 5;
inline constexpr int DOT_D = 2 * DOT_R;
inline constexpr int ARR_H = 7;
inline constexpr int PAD = 12;
inline constexpr int MIN_VSPACE = 50;
inline constexpr int TASKBAR_PX_REAL = 48;
inline constexpr int GRID_SPACING = 60;
inline constexpr int EQUALITY_TOLERANCE = 4;
inline constexpr int HIT_RADIUS = DOT_R + 5;

} // namespace tavrino::preview
