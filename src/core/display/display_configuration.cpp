/*
 * Reduces a display record to the values that identify a set of screens, and refuses records that
 * are incomplete or contradict themselves. display_configuration_of checks the record as a whole,
 * then each screen through the two helpers, and sorts the result so that comparing two
 * configurations ignores the order of their screens. One unusable screen rejects the whole record.
 */
#include "core/display/display_configuration.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace tavrino {
namespace {

std::optional<long long> positive(const StoredValue<long long>& stored)
{
    if (!stored.value || *stored.value <= 0)
        return std::nullopt;
    return stored.value;
}

// Tells a missing density, which counts as 100 percent, from one that is stored but not a number,
// which rejects the screen. The upper limit of 100 keeps the result at 10000 or less, well within
// an int.
std::optional<int> scale_percent_of(const DisplayRecord::Screen& screen)
{
    if (!screen.pixel_density.present)
        return 100;
    if (!screen.pixel_density.value)
        return std::nullopt;
    const double density = *screen.pixel_density.value;
    if (!std::isfinite(density) || density <= 0 || density > 100)
        return std::nullopt;
    return static_cast<int>(std::lround(density * 100));
}

} // namespace

bool ScreenShape::operator<(const ScreenShape& other) const
{
    return std::tie(width, height, scale_percent) < std::tie(other.width, other.height, other.scale_percent);
}

// A scale of 100 is left out, so two screens may read "1920x1080, 2560x1440 @125%".
QString DisplayConfiguration::describe() const
{
    QStringList sizes;
    for (const ScreenShape& screen : screens) {
        QString size = QStringLiteral("%1x%2").arg(screen.width).arg(screen.height);
        if (screen.scale_percent != 100)
            size += QStringLiteral(" @%1%").arg(screen.scale_percent);
        sizes << size;
    }
    const int count = static_cast<int>(screens.size());
    return QCoreApplication::translate("DisplayConfiguration", "%n screen(s): %1", nullptr, count)
        .arg(sizes.join(QStringLiteral(", ")));
}

std::optional<DisplayConfiguration> display_configuration_of(const DisplayRecord& record)
{
    if (record.screens.empty())
        return std::nullopt;
    // An absent count is accepted, but one that is present must be an integer equal to the length
    // of the list.
    if (record.monitor_count.present
        && (!record.monitor_count.value || *record.monitor_count.value != static_cast<long long>(record.screens.size())))
        return std::nullopt;
    if (!record.primary_resolution.value)
        return std::nullopt;
    DisplayConfiguration configuration;
    configuration.primary_resolution = *record.primary_resolution.value;
    for (const DisplayRecord::Screen& screen : record.screens) {
        if (!screen.is_object)
            return std::nullopt;
        const auto width = positive(screen.width);
        const auto height = positive(screen.height);
        const auto scale = scale_percent_of(screen);
        if (!width || !height || !scale)
            return std::nullopt;
        configuration.screens.push_back({*width, *height, *scale});
    }
    // operator< compares width, then height, then scale, the same fields as operator==, so equal
    // sets of screens end up in the same sequence.
    std::sort(configuration.screens.begin(), configuration.screens.end());
    return configuration;
}

} // namespace tavrino
