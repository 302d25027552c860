#pragma once
// Changing the tag (the `description`) of a backup on disk. The file is
// rewritten through the atomic backup writer, so a crash or a full disk
// leaves the old file as it was; every other member keeps its value and place.
#include <QString>

namespace tavrino {

struct TagSaveResult {
    enum class Outcome { Unchanged, Saved, Failed };
    Outcome outcome = Outcome::Failed;
    QString old_tag;  // the stored description; empty when missing or unreadable
    QString error;  // why it failed
};

// Stores `new_tag` (already trimmed by the caller) as the file's description,
// unless it equals the stored one.
TagSaveResult save_backup_tag(const QString& path, const QString& new_tag);

} // namespace tavrino
