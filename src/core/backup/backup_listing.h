#pragma once
// The store's backups as the command line lists them: each file read once,
// newest first, with what a script needs to pick one.
#include <QString>
#include <optional>
#include <vector>

#include "core/backup/backup_store.h"

namespace tavrino {

struct BackupListing {
    QString file;              // the name in the store
    QString tag;               // the description, trimmed; empty without one
    QString resolution;        // from the name ("1920x1080"), "N/A" when it holds none
    std::optional<int> icons;  // entries of `icons`; nothing when the file is no readable backup
};

std::vector<BackupListing> list_backups(const BackupStore& store);

// The newest listed backup whose tag equals `tag` (compared trimmed, as tags are saved).
std::optional<QString> newest_backup_tagged(const std::vector<BackupListing>& listings, const QString& tag);

} // namespace tavrino
