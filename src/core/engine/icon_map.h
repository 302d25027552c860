#pragma once
// Icon names with their positions, in the order in which the names first
// occurred on the desktop; a name read again keeps its place.
#include <QPoint>
#include <nlohmann/json.hpp>

#include "core/json/ordered_name_map.h"

namespace tavrino {

class IconMap : public OrderedNameMap<QPoint> {
public:
    // The `icons` object of a backup: name -> [x, y].
    nlohmann::ordered_json to_json() const;
};

} // namespace tavrino
