/*
 * Builds preview icon maps from a backup's JSON or from an IconMap, and finds the icon under a
 * cursor. The hit test takes its projection from the caller, so it knows nothing of widget or
 * screen sizes.
 */
#include "ui/preview/preview_icons.h"

#include "core/json/exact_text.h"
#include "ui/preview/preview_style.h"

namespace tavrino::preview {

PreviewIcons PreviewIcons::from_json(const nlohmann::ordered_json& icons)
{
    PreviewIcons result;
    if (!icons.is_object())
        return result;
    for (const auto& [name, position] : icons.items()) {
        if (position.is_array() && position.size() == 2 && position[0].is_number() && position[1].is_number())
            result.add(text_from_utf8(name), QPointF(position[0].get<double>(), position[1].get<double>()));
    }
    return result;
}

PreviewIcons PreviewIcons::from_icon_map(const IconMap& icons)
{
    PreviewIcons result;
    result.reserve(icons.size());
    for (const auto& [name, position] : icons.entries())
        result.add(name, QPointF(position));
    return result;
}

const PreviewIcons::Entry* PreviewIcons::hit(QPointF cursor, const std::function<QPoint(QPointF)>& project) const
{
    for (const Entry& entry : entries()) {
        const QPoint at = project(entry.second);
        const double dx = cursor.x() - at.x();
        const double dy = cursor.y() - at.y();
        // Compares squares, which spares a root: with HIT_RADIUS at 10, an offset of (6, 7) gives
        // 85 and hits, while (6, 8) gives exactly 100 and misses.
        if (dx * dx + dy * dy < HIT_RADIUS * HIT_RADIUS)
            return &entry;
    }
    return nullptr;
}

} // namespace tavrino::preview
