#pragma once
// The backup directory seen as an ordered collection: newest first by the
// time in the file name, malformed names last, directory order among equals.
// Every operation lists the directory afresh; nothing is cached.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavrino {

using LogCallback = std::function<void(const QString&)>;

class BackupStore {
public:
    explicit BackupStore(QString directory);

    QString directory() const { return directory_; }
    QString path_of(const QString& name) const;

    QStringList get_all_backup_filenames() const;
    std::optional<QString> get_latest_backup_filename() const;
    std::optional<QString> get_latest_backup_path() const;

    // True when the file is gone afterwards.
    bool delete_backup(const QString& name) const;
    bool delete_all_backups(const LogCallback& log) const;
    // Keeps the newest `max_count` backups; 0 or less keeps all. `just_written`,
    // when given, counts as the newest whatever its name says, so the backup a
    // save has just made is never the one retention removes.
    void cleanup_old_backups(int max_count, const LogCallback& log, const QString& just_written = {}) const;

private:
    QString directory_;
};

// Orders names as the store lists them (stable, newest first, malformed last).
QStringList order_backup_names(const QStringList& directory_order);

} // namespace tavrino
