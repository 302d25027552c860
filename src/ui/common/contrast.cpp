/*
 * Computes contrast from relative luminance and uses it to choose text colours. Both choosers
 * return the caller's colour untouched once its ratio reaches READABLE_CONTRAST. Failing that, one
 * falls back to black or white, and the other walks the lightness away from the background. Alpha
 * plays no part in the ratios.
 */
#include "ui/common/contrast.h"

#include <algorithm>
#include <cmath>

namespace tavrino {
namespace {

double linear(double channel)
{
    // Undoes the sRGB curve, because luminance weights apply to light, not to stored values: a
    // channel of 0.5 becomes about 0.214.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double relative_luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrast_ratio(const QColor& a, const QColor& b)
{
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readable_on(const QColor& background, const QColor& preferred)
{
    if (contrast_ratio(background, preferred) >= READABLE_CONTRAST)
        return preferred;
    const QColor black(0, 0, 0), white(255, 255, 255);
    // The two ratios multiply to 21, so the better one is at least about 4.58 and this fallback
    // meets READABLE_CONTRAST on every background. A tie gives black.
    return contrast_ratio(background, black) >= contrast_ratio(background, white) ? black : white;
}

QColor readable_tint(const QColor& colour, const QColor& background)
{
    if (contrast_ratio(colour, background) >= READABLE_CONTRAST)
        return colour;
    // Aim a little past the line: antialiased strokes of small text come out
    // a shade nearer the background than their colour.
    constexpr double aim = READABLE_CONTRAST + 0.4;
    const bool lighten = is_dark(background);
    float hue = 0, saturation = 0, lightness = 0, alpha = 0;
    colour.toHsl().getHslF(&hue, &saturation, &lightness, &alpha);
    QColor tinted = colour;
    // A hundred steps of 0.01 span the whole lightness range, so the walk ends at black or white
    // at the latest. On a mid grey neither reaches 4.9, and that end colour is the result.
    for (int step = 0; step < 100 && contrast_ratio(tinted, background) < aim; ++step) {
        lightness = std::clamp(lightness + (lighten ? 0.01F : -0.01F), 0.0F, 1.0F);
        tinted = QColor::fromHslF(hue, saturation, lightness).toRgb();
    }
    return tinted;
}

bool is_dark(const QColor& background)
{
    // Where black and white text read equally well.
    return contrast_ratio(background, Qt::white) > contrast_ratio(background, Qt::black);
}

} // namespace tavrino
