#pragma once
// The report of what changed between two backups: icons added, removed and
// moved from A to B. No user interface; the backup manager shows the text.
#include <QString>
#include <optional>

namespace tavrino {

class BackupComparator {
public:
    // The report, or nothing when a file cannot be read as a backup (the
    // reason goes to the application log as a warning).
    static std::optional<QString> compare(const QString& path_a, const QString& path_b);
};

} // namespace tavrino
