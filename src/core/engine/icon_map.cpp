/*
 * Turns the map into a JSON object in the map's own order, with room reserved once and each name
 * appended without a duplicate search.
 */
#include "core/engine/icon_map.h"

#include "core/json/json_reader.h"

namespace tavrino {

nlohmann::ordered_json IconMap::to_json() const
{
    nlohmann::ordered_json icons = nlohmann::ordered_json::object();
    icons.get_ref<nlohmann::ordered_json::object_t&>().reserve(entries().size());
    for (const auto& [name, position] : entries())
        append_new_member(icons, name.toStdString(), {position.x(), position.y()});  // names are unique
    return icons;
}

} // namespace tavrino
