#pragma once
// Figures about the backup store, computed in one pass over the directory.
#include <QList>
#include <QPair>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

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

// One readable backup's icons in file order; a position is empty when it is
// not a pair of numbers.
struct IconSnapshot {
    std::vector<std::pair<QString, std::optional<QPointF>>> icons;
};

BackupStatistics compute_all(const QString& backup_directory);

// "1023 B", "1.5 KB", "1024.0 MB": units of 1024, one decimal.
QString format_bytes(qint64 bytes);

// Every *.json entry, oldest first by the time in its name; names outside
// the pattern last, in directory order.
QStringList sorted_backup_files(const QString& directory);

// Names that moved more than 4 pixels between consecutive snapshots, most
// moves first, ties by first move; at most `top_n`.
QList<QPair<QString, int>> compute_most_moved(const std::vector<IconSnapshot>& snapshots, int top_n = 5);

} // namespace tavrino
