/*
 * Goes through the backups newest first, collecting the wanted icon names they hold, and stops
 * opening files once each name has turned up.
 */
#include "core/backup/saved_icon_names.h"

#include "core/backup/backup_reader.h"
#include "core/json/exact_text.h"

namespace tavrino {

QSet<QString> saved_icon_names(const BackupStore& store, const QSet<QString>& wanted)
{
    QSet<QString> found;
    if (wanted.isEmpty())
        return found;
    for (const QString& name : store.get_all_backup_filenames()) {
        const auto read = read_backup(store.path_of(name));
        const auto* document = std::get_if<nlohmann::ordered_json>(&read);
        if (!document || !is_valid_backup(*document))
            continue;
        for (const auto& [key, position] : (*document)["icons"].items()) {
            const QString icon = text_from_utf8(key);
            if (wanted.contains(icon))
                found.insert(icon);
        }
        // `found` takes names from `wanted` only, so equal sizes mean that nothing is left to look
        // for.
        if (found.size() == wanted.size())
            break;
    }
    return found;
}

} // namespace tavrino
