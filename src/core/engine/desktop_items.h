#pragma once
// Reading list-view items into the program's own types.
#include <QHash>
#include <QString>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/engine/icon_map.h"
#include "platform/listview_session.h"

namespace tavrino {

// The item's name; throws platform::InvalidTextError when it is not UTF-16.
QString read_item_name(platform::ListViewSession& session, int index);

// The index of every named item, by name (a name twice: the last); `before_each`
// is called with each index and the count before that item is read.
QHash<QString, int> read_item_indexes(platform::ListViewSession& session,
                                      const std::function<void(int index, int count)>& before_each = {});

// Reads the item's position and name and stores a non-empty name in `icons`.
void read_item_into(platform::ListViewSession& session, int index, IconMap& icons);


} // namespace tavrino
