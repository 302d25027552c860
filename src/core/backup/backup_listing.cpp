/*
 * Builds one row per stored backup, reading each file for its tag and icon count, and finds a row
 * by tag among them.
 */
#include "core/backup/backup_listing.h"

#include <variant>

#include "core/backup/backup_names.h"
#include "core/backup/backup_reader.h"
#include "core/backup/backup_view.h"

namespace tavrino {

std::vector<BackupListing> list_backups(const BackupStore& store)
{
    std::vector<BackupListing> listings;
    for (const QString& name : store.get_all_backup_filenames()) {
        // A file that can't be read still gets its row, with an empty tag and no icon count.
        BackupListing listing{name, QString(), get_resolution_from_filename(name), std::nullopt};
        const auto read = read_backup(store.path_of(name));
        if (const auto* document = std::get_if<nlohmann::ordered_json>(&read)) {
            listing.tag = row_texts_of(document).tag;
            if (is_valid_backup(*document))
                listing.icons = icon_entry_count(*document);
        }
        listings.push_back(std::move(listing));
    }
    return listings;
}

// The first match wins, so the listings must come newest first. Rows without an icon count are
// passed over, even if their tag matches.
std::optional<QString> newest_backup_tagged(const std::vector<BackupListing>& listings, const QString& tag)
{
    const QString wanted = tag.trimmed();
    for (const BackupListing& listing : listings)
        if (listing.icons && listing.tag == wanted)
            return listing.file;
    return std::nullopt;
}

} // namespace tavrino
