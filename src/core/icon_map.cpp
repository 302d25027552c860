/*
 * Keeps a list of names with positions beside a hash from each name to its place in the list.
 * Entries are only overwritten or appended, so stored places stay valid. Lookups go through the
 * hash, while `to_json` walks the list to keep its order.
 */
#include "icon_map.h"

#include "json_reader.h"

namespace tavrino {

void IconMap::set(const QString& name, QPoint position)
{
    const auto found = index_.constFind(name);
    if (found != index_.constEnd()) {
        entries_[static_cast<std::size_t>(*found)].second = position;
        return;
    }
    // The size before appending is the new entry's place, so the index is filled first.
    index_.insert(name, static_cast<int>(entries_.size()));
    entries_.emplace_back(name, position);
}

std::optional<QPoint> IconMap::value(const QString& name) const
{
    const auto found = index_.constFind(name);
    if (found == index_.constEnd())
        return std::nullopt;
    return entries_[static_cast<std::size_t>(*found)].second;
}

nlohmann::ordered_json IconMap::to_json() const
{
    nlohmann::ordered_json icons = nlohmann::ordered_json::object();
    for (const auto& [name, position] : entries_)
        append_new_member(icons, name.toStdString(), {position.x(), position.y()});  // names are unique
    return icons;
}

} // namespace tavrino
