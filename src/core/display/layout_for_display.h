#pragma once
// Finds the layout saved for a set of displays, and tells whether a backup
// already holds a given layout.
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/backup/backup_store.h"
#include "core/display/display_configuration.h"
#include "core/engine/icon_map.h"

namespace tavrino {

// The newest readable backup whose `display_metadata` stands for
// `configuration`. Backups are named after the primary resolution, so only
// those names are opened, newest first, until one matches. `document`, when
// given, receives that backup's content, so it need not be read again.
std::optional<QString> newest_backup_for(const BackupStore& store, const DisplayConfiguration& configuration,
                                         nlohmann::ordered_json* document = nullptr);

// True when the backup's icons are exactly `icons`: the same names at the
// same places, in whatever order.
bool backup_holds_layout(const nlohmann::ordered_json& document, const IconMap& icons);

} // namespace tavrino
