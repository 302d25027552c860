#pragma once
// What --list and --dry-run print: text for people (names with control
// characters escaped, so a file name cannot steer the terminal) and JSON
// for scripts.
#include <QString>
#include <string>
#include <vector>

#include "core/backup/backup_listing.h"
#include "core/engine/icon_layout_manager.h"

namespace tavrino {

// Control characters as \xNN; everything else as it is.
QString console_safe(const QString& text);

// One line a backup: file, tag, resolution and icon count ("N/A" for a file
// that is no readable backup), separated by tabs.
QString backup_list_text(const std::vector<BackupListing>& listings);

// A JSON array of {"file", "tag", "resolution", "icons"}; "icons" is null for
// a file that is no readable backup.
std::string backup_list_json(const std::vector<BackupListing>& listings);

// Each saved icon as the restore would treat it, in the backup's order, then
// the counts.
QString restore_outlook_text(const RestoreOutlook& outlook);

} // namespace tavrino
