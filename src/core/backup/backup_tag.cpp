/*
 * Reads the whole backup, compares its description with the new tag and rewrites the file only
 * when they differ. The result starts out as Failed, so each early return needs to set only the
 * error text.
 */
#include "core/backup/backup_tag.h"

#include <QCoreApplication>

#include "core/backup/backup_file.h"
#include "core/backup/backup_reader.h"
#include "core/json/json_reader.h"
#include "core/json/json_text.h"

namespace tavrino {

TagSaveResult save_backup_tag(const QString& path, const QString& new_tag)
{
    TagSaveResult result;
    auto read = read_backup(path);
    if (const auto* reason = std::get_if<BackupReadError>(&read)) {
        result.error = reason->message;
        return result;
    }
    auto& document = std::get<nlohmann::ordered_json>(read);
    if (!document.is_object()) {
        result.error = QCoreApplication::translate("BackupManagerWindow", "the backup is not a JSON object");
        return result;
    }
    const auto stored = document.find("description");
    if (stored != document.end())
        result.old_tag = json_value_text(*stored);
    // A missing description leaves old_tag empty, so saving an empty tag to such a file writes
    // nothing.
    if (result.old_tag == new_tag) {
        result.outcome = TagSaveResult::Outcome::Unchanged;
        return result;
    }

    // Assigning through the iterator keeps the member at its place in the ordered document.
    if (stored != document.end())
        *stored = new_tag.toStdString();
    else
        append_new_member(document, "description", new_tag.toStdString());
    if (!write_backup_document(path, document, &result.error))
        return result;
    result.outcome = TagSaveResult::Outcome::Saved;
    return result;
}

} // namespace tavrino
