#pragma once
// Reading list-view items into the program's own types.
#include <QString>
#include <nlohmann/json.hpp>

#include "core/engine/icon_map.h"
#include "platform/listview_session.h"

namespace tavrino {

// The item's name; throws platform::InvalidTextError when it is not UTF-16.
QString read_item_name(platform::ListViewSession& session, int index);

// Reads the item's position and name and stores a non-empty name in `icons`.
void read_item_into(platform::ListViewSession& session, int index, IconMap& icons);


} // namespace tavrino
