#pragma once
// Text contrast as WCAG 2 measures it, so colours fixed in code stay readable
// on whatever background the theme gives.
#include <QColor>

namespace tavrino {

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double relative_luminance(const QColor& colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double contrast_ratio(const QColor& a, const QColor& b);

// The contrast normal text needs (WCAG AA).
inline constexpr double READABLE_CONTRAST = 4.5;

// `preferred` when it reads on `background`; else black or white, whichever
// reads better.
QColor readable_on(const QColor& background, const QColor& preferred);

// `colour` itself when it reads on `background`; else the same hue made
// lighter (on a dark background) or darker until it does.
QColor readable_tint(const QColor& colour, const QColor& background);

// Whether a background is dark enough to need light text.
bool is_dark(const QColor& background);

} // namespace tavrino
