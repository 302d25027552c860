#pragma once
// Figures about the backup store, computed in one pass over the directory.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tavrino {

struct BackupStatistics {
    qint64 file_count = 0;
    qint64 total_bytes = 0;
    qint64 avg_icons = 0;
    QString first_date = QStringLiteral("N/A");
    QString last_date = QStringLiteral("N/A");
    QList<QPair<QString, int>> backups_per_month;  // YYYY-MM, oldest first, six at most
    QList<QPair<QString, int>> top_resolutions;
    QList<QPair<QString, int>> top_tags;
    QList<QPair<QString, int>> most_moved_icons;
};

// One pass: each file is sized, read and parsed once, and the icon moves
// are counted as the snapshots go by (MoveCounter), oldest first.
BackupStatistics compute_all(const QString& backup_directory);

// "1023 B", "1.5 KB", "1024.0 MB": units of 1024, one decimal.
QString format_bytes(qint64 bytes);

// Every *.json entry, oldest first by the time in its name; names outside
// the pattern last, in directory order.
QStringList sorted_backup_files(const QString& directory);

} // namespace tavrino
