#include "core/stats/stats.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <algorithm>
#include <cmath>

#include "core/backup/backup_file.h"
#include "core/display/display_record.h"
#include "core/backup/backup_reader.h"
#include "core/stats/backup_summarizer.h"
#include "core/json/exact_text.h"
#include "core/stats/move_counter.h"
#include "core/backup/backup_names.h"

namespace tavrino {
namespace {

// Counts values, remembering the order in which each first appeared.
class FirstSeenCounter {
public:
    void add(const QString& value)
    {
        const auto found = index_.constFind(value);
        if (found == index_.constEnd()) {
            index_.insert(value, static_cast<int>(counts_.size()));
            counts_.append({value, 1});
        } else {
            ++counts_[*found].second;
        }
    }

    // Highest counts first; equal counts keep their first-seen order.
    QList<QPair<QString, int>> top(int n) const
    {
        QList<QPair<QString, int>> ranked = counts_;
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        return ranked.mid(0, n);
    }

private:
    QList<QPair<QString, int>> counts_;
    QHash<QString, int> index_;
};

// Unreadable files (I/O, not UTF-8, not JSON) and documents that are not
// objects contribute nothing. An `icons` that is not an object gives no icon
// count and no snapshot, and a `description` that is not text gives no tag;
// the rest of such a file still counts. Positions that are not pairs of
// numbers are kept as unknown and never count as moves.
std::optional<BackupSummary> read_summary(const QString& path, BackupSummarizer& summarizer)
{
    auto read = read_backup_bytes(path);
    const QByteArray* bytes = std::get_if<QByteArray>(&read);
    if (!bytes)
        return std::nullopt;
    if (check_backup_text(*bytes))
        return std::nullopt;
    return summarizer.summarize(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
}

} // namespace

QString format_bytes(qint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1 B").arg(bytes);
    if (bytes < 1048576)
        return QString::number(static_cast<double>(bytes) / 1024.0, 'f', 1) + QStringLiteral(" KB");
    return QString::number(static_cast<double>(bytes) / 1048576.0, 'f', 1) + QStringLiteral(" MB");
}

QStringList sorted_backup_files(const QString& directory)
{
    const QDir dir(directory);
    if (!QFileInfo(directory).isDir())
        return {};
    struct Keyed {
        QString key;
        QString name;
    };
    std::vector<Keyed> files;
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        if (name.endsWith(QLatin1String(".json"), Qt::CaseSensitive))
            files.push_back({parse_backup_filename(name).timestamp_part, name});
    }
    // "N/A" sorts after every digit, so names outside the pattern come last.
    std::stable_sort(files.begin(), files.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    QStringList names;
    for (const Keyed& file : files)
        names.append(file.name);
    return names;
}

BackupStatistics compute_all(const QString& backup_directory)
{
    BackupStatistics statistics;
    const QStringList files = sorted_backup_files(backup_directory);
    const QDir directory(backup_directory);
    QMap<QString, int> per_month;
    FirstSeenCounter resolutions, tags;
    qint64 icon_sum = 0, readable = 0;
    BackupSummarizer summarizer;
    MoveCounter moves;

    for (const QString& name : files) {
        const QString path = directory.filePath(name);
        ++statistics.file_count;
        const QFileInfo info(path);
        if (info.exists())
            statistics.total_bytes += info.size();

        const ParsedBackupName parsed = parse_backup_filename(name);
        if (parsed.is_well_formed()) {
            const QString date = parsed.readable_date.left(10);  // YYYY/MM/DD
            ++per_month[parsed.timestamp_part.left(4) + QLatin1Char('-') + parsed.timestamp_part.mid(4, 2)];
            if (statistics.first_date == QLatin1String("N/A"))
                statistics.first_date = date;
            statistics.last_date = date;
        }
        if (parsed.resolution != QLatin1String("N/A"))
            resolutions.add(parsed.resolution);

        const auto summary = read_summary(path, summarizer);
        if (!summary)
            continue;
        if (summary->icon_count) {
            icon_sum += *summary->icon_count;
            ++readable;
        }
        if (summary->description) {
            const QString tag = text_from_utf8(*summary->description).trimmed();
            if (!tag.isEmpty())
                tags.add(tag);
        }
        if (summary->snapshot)
            moves.add(*summary->snapshot);
    }

    // YYYY-MM sorts chronologically as text; months without backups do not appear.
    for (auto month = per_month.constBegin(); month != per_month.constEnd(); ++month)
        statistics.backups_per_month.append({month.key(), month.value()});
    statistics.backups_per_month = statistics.backups_per_month.mid(std::max<qsizetype>(0, per_month.size() - 6));

    statistics.top_resolutions = resolutions.top(5);
    statistics.top_tags = tags.top(5);
    statistics.avg_icons = readable ? round_half_even(static_cast<double>(icon_sum) / readable) : 0;
    statistics.most_moved_icons = moves.top(5, summarizer.names());
    return statistics;
}

} // namespace tavrino
