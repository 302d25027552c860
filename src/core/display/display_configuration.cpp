#include "core/display/display_configuration.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace tavrino {
namespace {

std::optional<long long> positive_integer(const nlohmann::ordered_json& record, const char* key)
{
    const auto found = record.find(key);
    if (found == record.end() || !found->is_number_integer())
        return std::nullopt;
    const long long value = found->get<long long>();
    if (value <= 0)
        return std::nullopt;
    return value;
}

std::optional<int> scale_percent_of(const nlohmann::ordered_json& screen)
{
    const auto found = screen.find("pixel_density");
    if (found == screen.end() || found->is_null())
        return 100;
    if (!found->is_number())
        return std::nullopt;
    const double density = found->get<double>();
    if (!std::isfinite(density) || density <= 0 || density > 100)
        return std::nullopt;
    return static_cast<int>(std::lround(density * 100));
}

} // namespace

bool ScreenShape::operator<(const ScreenShape& other) const
{
    return std::tie(width, height, scale_percent) < std::tie(other.width, other.height, other.scale_percent);
}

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

std::optional<DisplayConfiguration> display_configuration_of(const nlohmann::ordered_json& metadata)
{
    if (!metadata.is_object())
        return std::nullopt;
    const auto screens = metadata.find("screens");
    if (screens == metadata.end() || !screens->is_array() || screens->empty())
        return std::nullopt;
    const auto count = metadata.find("monitor_count");
    if (count != metadata.end()
        && (!count->is_number_integer() || count->get<long long>() != static_cast<long long>(screens->size())))
        return std::nullopt;
    const auto primary = metadata.find("primary_resolution");
    if (primary == metadata.end() || !primary->is_string())
        return std::nullopt;

    DisplayConfiguration configuration;
    configuration.primary_resolution = QString::fromStdString(primary->get<std::string>());
    for (const auto& screen : *screens) {
        if (!screen.is_object())
            return std::nullopt;
        const auto width = positive_integer(screen, "width");
        const auto height = positive_integer(screen, "height");
        const auto scale = scale_percent_of(screen);
        if (!width || !height || !scale)
            return std::nullopt;
        configuration.screens.push_back({*width, *height, *scale});
    }
    std::sort(configuration.screens.begin(), configuration.screens.end());
    return configuration;
}

} // namespace tavrino
