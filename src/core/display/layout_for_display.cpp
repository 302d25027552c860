/*
 * Matches saved backups against the current displays and compares a saved layout with one held in
 * memory. The search narrows the store's file names by resolution, reads each remaining candidate
 * and compares its display record, so that a damaged file is passed over and does not end the
 * search. The comparison is a pure check on a document that is already loaded.
 */
#include "core/display/layout_for_display.h"

#include <variant>

#include "core/backup/backup_reader.h"

namespace tavrino {

std::optional<QString> newest_backup_for(const BackupStore& store, const DisplayConfiguration& configuration,
                                         nlohmann::ordered_json* document)
{
    // The underscore ends the resolution, so "1920x1080_" does not also match a name beginning
    // "1920x10800_".
    const QString prefix = configuration.primary_resolution + u'_';
    for (const QString& name : store.get_all_backup_filenames()) {
        if (!name.startsWith(prefix))
            continue;
        const auto read = read_backup(store.path_of(name));
        auto* candidate = std::get_if<nlohmann::ordered_json>(&read);
        if (!candidate || !is_valid_backup(*candidate))
            continue;
        const auto metadata = candidate->find("display_metadata");
        if (metadata == candidate->end() || display_configuration_of(DisplayRecord::from_json(*metadata)) != configuration)
            continue;
        if (document)
            *document = std::move(*candidate);
        return name;
    }
    return std::nullopt;
}

bool backup_holds_layout(const nlohmann::ordered_json& document, const IconMap& icons)
{
    if (!is_valid_backup(document))
        return false;
    const auto& saved = document.at("icons");
    if (saved.size() != static_cast<std::size_t>(icons.size()))
        return false;
    // The sizes are already equal, so finding each of these names in the backup is enough; no
    // second pass over the saved names is needed.
    for (const auto& [name, position] : icons.entries()) {
        // A coordinate stored as 10.0 is a float to the JSON library, so it counts as a difference
        // even where the icon stands at 10.
        const auto found = saved.find(name.toStdString());
        if (found == saved.end() || !found->is_array() || found->size() != 2 || !(*found)[0].is_number_integer()
            || !(*found)[1].is_number_integer())
            return false;
        if ((*found)[0].get<long long>() != position.x() || (*found)[1].get<long long>() != position.y())
            return false;
    }
    return true;
}

} // namespace tavrino
