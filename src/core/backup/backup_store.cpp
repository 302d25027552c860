/*
 * Lists the .json entries of one directory, sorts them by the timestamp in their names and deletes
 * from that list. The latest-backup getters take its head and the cleanup cuts its tail, so both
 * depend on order_backup_names putting the newest first. Both bulk deletions go through
 * delete_backup one name at a time and carry on after a failure. Progress goes to an optional
 * callback, while the reason for a failed deletion goes to the logger.
 */
#include "core/backup/backup_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/backup/backup_names.h"
#include "core/logging/logging_config.h"

namespace tavrino {
namespace {

void emit_log(const LogCallback& log, const QString& message)
{
    // Calling an empty std::function throws, so a caller that wants no messages may pass one.
    if (log)
        log(message);
}

} // namespace

QStringList order_backup_names(const QStringList& directory_order)
{
    struct Keyed {
        bool well_formed;
        QString timestamp;
        QString name;
    };
    // Each name is parsed once here, not again in every comparison of the sort.
    std::vector<Keyed> keyed;
    keyed.reserve(static_cast<std::size_t>(directory_order.size()));
    for (const QString& name : directory_order) {
        const ParsedBackupName parsed = parse_backup_filename(name);
        keyed.push_back({parsed.is_well_formed(), parsed.timestamp_part, name});
    }
    // Timestamps are fixed-width digits with the year first, so comparing them as text compares
    // them in time: "20240102_000000" sorts before "20231231_235959". Two malformed names compare
    // as equal, and the stable sort then keeps their directory order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.well_formed != b.well_formed)
            return a.well_formed;
        return a.well_formed && a.timestamp > b.timestamp;
    });
    QStringList ordered;
    ordered.reserve(directory_order.size());
    for (const Keyed& entry : keyed)
        ordered.append(entry.name);
    return ordered;
}

BackupStore::BackupStore(QString directory) : directory_(std::move(directory)) {}

QString BackupStore::path_of(const QString& name) const
{
    return QDir(directory_).filePath(name);
}

QStringList BackupStore::get_all_backup_filenames() const
{
    const QDir directory(directory_);
    if (!directory.exists())
        return {};
    // Unsorted keeps the order in which the file system lists the entries.
    const QStringList entries = directory.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    QStringList backups;
    for (const QString& name : entries) {
        // The entries include folders, hidden files and dangling links, so whatever ends in
        // lowercase ".json" counts as a backup here, whether or not it can be read.
        if (name.endsWith(QLatin1String(".json"), Qt::CaseSensitive))
            backups.append(name);
    }
    return order_backup_names(backups);
}

std::optional<QString> BackupStore::get_latest_backup_filename() const
{
    const QStringList names = get_all_backup_filenames();
    if (names.isEmpty())
        return std::nullopt;
    return names.first();
}

std::optional<QString> BackupStore::get_latest_backup_path() const
{
    const auto name = get_latest_backup_filename();
    if (!name)
        return std::nullopt;
    return path_of(*name);
}

bool BackupStore::delete_backup(const QString& name) const
{
    const QString path = path_of(name);
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one, which is still an entry to remove.
    // Only when there is neither a file nor a link is the work already done, and that counts as
    // success.
    if (!info.exists() && !info.isSymLink())
        return true;
    QFile file(path);
    if (file.remove())
        return true;
    QString reason = file.errorString();
    // QFile does not remove folders, so one named like a backup ends here and gets a fixed reason
    // in place of the system's.
    if (info.isDir())
        reason = QStringLiteral("Is a directory");
    get_logger().error(QStringLiteral("Error deleting file %1: %2").arg(path, reason));
    return false;
}

bool BackupStore::delete_all_backups(const LogCallback& log) const
{
    const QStringList names = get_all_backup_filenames();
    if (names.isEmpty()) {
        emit_log(log, QCoreApplication::translate("IconLayoutManager", "No backup files found to delete."));
        return true;
    }
    int deleted = 0;
    int failed = 0;
    for (const QString& name : names) {
        if (delete_backup(name))
            ++deleted;
        else
            ++failed;
    }
    if (deleted > 0)
        emit_log(log, QCoreApplication::translate("IconLayoutManager", "✓ Successfully deleted %n backup file(s).", nullptr, deleted));
    // Both messages appear after a partial failure, and one failed file is enough to return false.
    if (failed > 0) {
        emit_log(log, QCoreApplication::translate("IconLayoutManager", "✗ Failed to delete %n backup file(s).", nullptr, failed));
        return false;
    }
    return true;
}

void BackupStore::cleanup_old_backups(int max_count, const LogCallback& log, const QString& just_written) const
{
    if (max_count <= 0) {
        emit_log(log, QCoreApplication::translate("IconLayoutManager", "Automatic cleanup skipped: max_count is disabled (0)."));
        return;
    }
    QStringList names = get_all_backup_filenames();
    // Moves the name to the front only if it was listed. With a limit of 1 and a clock set back, a
    // new 2024 backup would sort behind one from 2025 and be deleted; moved to the front, it stays
    // and the 2025 one goes.
    if (!just_written.isEmpty() && names.removeOne(just_written))
        names.prepend(just_written);
    const int count = static_cast<int>(names.size());
    if (count <= max_count) {
        emit_log(log, QCoreApplication::translate("IconLayoutManager", "Cleanup skipped: Current count (%n) is within the limit (%1).", nullptr, count).arg(max_count));
        return;
    }
    // With 7 names and a limit of 5, this takes the entries at index 5 and 6. Malformed names sort
    // last, so they go before any dated backup.
    const QStringList doomed = names.mid(max_count);
    const int doomed_count = static_cast<int>(doomed.size());  // lupdate does not read a cast as the count
    emit_log(log, QCoreApplication::translate("IconLayoutManager", "Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).", nullptr, doomed_count)
                      .arg(count)
                      .arg(max_count));
    int deleted = 0;
    for (const QString& name : doomed) {
        if (delete_backup(name)) {
            ++deleted;
            emit_log(log, QCoreApplication::translate("IconLayoutManager", "  Deleted oldest backup: %1").arg(name));
        } else {
            emit_log(log, QCoreApplication::translate("IconLayoutManager", "  Failed to delete: %1").arg(name));
        }
    }
    emit_log(log, QCoreApplication::translate("IconLayoutManager", "Cleanup complete. Total deleted: %n file(s).", nullptr, deleted));
}

} // namespace tavrino
