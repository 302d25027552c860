#include "preview_icons.h"

namespace tavrino::preview {

PreviewIcons PreviewIcons::from_json(const nlohmann::ordered_json& icons)
{
    PreviewIcons result;
    if (!icons.is_object())
        return result;
    for (const auto& [name, position] : icons.items()) {
        if (position.is_array() && position.size() == 2 && position[0].is_number() && position[1].is_number())
            result.add(QString::fromStdString(name), QPointF(position[0].get<double>(), position[1].get<double>()));
    }
    return result;
}

PreviewIcons PreviewIcons::from_icon_map(const IconMap& icons)
{
    PreviewIcons result;
    for (const auto& [name, position] : icons.entries())
        result.add(name, QPointF(position));
    return result;
}

void PreviewIcons::add(const QString& name, QPointF position)
{
    const auto found = index_.constFind(name);
    if (found != index_.constEnd()) {
        entries_[static_cast<std::size_t>(*found)].second = position;
        return;
    }
    index_.insert(name, static_cast<int>(entries_.size()));
    entries_.emplace_back(name, position);
}

std::optional<QPointF> PreviewIcons::value(const QString& name) const
{
    const auto found = index_.constFind(name);
    if (found == index_.constEnd())
        return std::nullopt;
    return entries_[static_cast<std::size_t>(*found)].second;
}

} // namespace tavrino::preview
