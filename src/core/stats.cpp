/*
 * Gathers statistics over a directory of backups. compute_all walks the files in timestamp order,
 * takes dates and resolutions from their names and icon counts, tags and positions from their
 * contents, then ranks what it collected. The order matters: first and last date, ties in the
 * rankings and the comparison of neighbouring snapshots all depend on it.
 */
#include "stats.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <algorithm>
#include <cmath>

#include "backup_file.h"
#include "utils/helpers.h"

namespace tavrino {
namespace {

using nlohmann::ordered_json;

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
        // Sorting a copy keeps the positions stored in index_ valid for later add calls. After A,
        // B, B the list holds A with 1 and B with 2, and top(1) returns B.
        QList<QPair<QString, int>> ranked = counts_;
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        return ranked.mid(0, n);
    }

private:
    QList<QPair<QString, int>> counts_;
    // Maps a value to its position in counts_, so entries there must not be moved or removed.
    QHash<QString, int> index_;
};

std::optional<QPointF> position_of(const ordered_json& value)
{
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return std::nullopt;
    return QPointF(value[0].get<double>(), value[1].get<double>());
}

IconSnapshot snapshot_of(const ordered_json& icons)
{
    IconSnapshot snapshot;
    snapshot.icons.reserve(icons.size());
    for (const auto& [name, position] : icons.items())
        snapshot.icons.emplace_back(QString::fromStdString(name), position_of(position));
    return snapshot;
}

// What one backup contributes, when it can be read at all.
struct BackupContent {
    // Unset differs from 0: an empty `icons` object gives 0 and still counts in the average.
    std::optional<qint64> icon_count;
    QString tag;
    std::optional<IconSnapshot> snapshot;
};

// Unreadable files (I/O, not UTF-8, not JSON) and documents that are not
// objects contribute nothing. An `icons` that is not an object gives no icon
// count and no snapshot, and a `description` that is not text gives no tag;
// the rest of such a file still counts. Positions that are not pairs of
// numbers are kept as unknown and never count as moves.
std::optional<BackupContent> read_content(const QString& path)
{
    std::variant<ordered_json, BackupReadFailure> read;
    try {
        read = read_backup_document(path);
    } catch (const BackupEncodingError&) {
        return std::nullopt;
    }
    const ordered_json* document = std::get_if<ordered_json>(&read);
    if (!document || !document->is_object())
        return std::nullopt;

    BackupContent content;
    const auto icons = document->find("icons");
    // Without an `icons` key the whole document is taken as the map of icon names to positions, so
    // its member count is the icon count and it has no tag.
    if (icons == document->end()) {
        content.icon_count = static_cast<qint64>(document->size());
        content.snapshot = snapshot_of(*document);
        return content;
    }
    if (icons->is_object()) {
        content.icon_count = static_cast<qint64>(icons->size());
        content.snapshot = snapshot_of(*icons);
    }
    const auto description = document->find("description");
    if (description != document->end() && description->is_string())
        content.tag = QString::fromStdString(description->get<std::string>()).trimmed();
    return content;
}

} // namespace

QString format_bytes(qint64 bytes)
{
    // The limits are tested on the raw bytes, before rounding: 1536 gives "1.5 KB", and 1048575
    // still gives "1024.0 KB".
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

// Compares each snapshot with the one directly before it, so the caller must pass them in
// chronological order. Fewer than two snapshots give an empty list.
QList<QPair<QString, int>> compute_most_moved(const std::vector<IconSnapshot>& snapshots, int top_n)
{
    FirstSeenCounter moves;
    for (std::size_t i = 1; i < snapshots.size(); ++i) {
        QHash<QString, std::optional<QPointF>> earlier;
        for (const auto& [name, position] : snapshots[i - 1].icons)
            earlier.insert(name, position);
        for (const auto& [name, position] : snapshots[i].icons) {
            // An icon absent from the earlier snapshot, or with an unknown position in either one,
            // is not a move.
            const auto before = earlier.constFind(name);
            if (before == earlier.constEnd() || !position || !*before)
                continue;
            // More than 4 on either axis counts: from (10, 10), a shift to x = 14 is no move, one
            // to x = 15 is.
            if (std::abs(position->x() - (*before)->x()) > 4 || std::abs(position->y() - (*before)->y()) > 4)
                moves.add(name);
        }
    }
    return moves.top(top_n);
}

BackupStatistics compute_all(const QString& backup_directory)
{
    BackupStatistics statistics;
    const QStringList files = sorted_backup_files(backup_directory);
    const QDir directory(backup_directory);
    QMap<QString, int> per_month;
    FirstSeenCounter resolutions, tags;
    qint64 icon_sum = 0, readable = 0;
    std::vector<IconSnapshot> snapshots;

    for (const QString& name : files) {
        const QString path = directory.filePath(name);
        ++statistics.file_count;
        const QFileInfo info(path);
        if (info.exists())
            statistics.total_bytes += info.size();

        const ParsedBackupName parsed = parse_backup_filename(name);
        if (parsed.is_well_formed()) {
            const QString date = parsed.readable_date.left(10);  // YYYY/MM/DD
            // The first six characters of the timestamp are year and month, so 202403 gives the
            // key 2024-03.
            ++per_month[parsed.timestamp_part.left(4) + QLatin1Char('-') + parsed.timestamp_part.mid(4, 2)];
            // Names arrive in ascending order, so the first well-formed one fixes first_date and
            // each later one overwrites last_date.
            if (statistics.first_date == QLatin1String("N/A"))
                statistics.first_date = date;
            statistics.last_date = date;
        }
        if (parsed.resolution != QLatin1String("N/A"))
            resolutions.add(parsed.resolution);

        auto content = read_content(path);
        // By now the file has already counted towards the number of files, the size and whatever
        // its name gave. Only its contents are left out, and the snapshots on either side of it
        // become neighbours.
        if (!content)
            continue;
        if (content->icon_count) {
            icon_sum += *content->icon_count;
            ++readable;
        }
        if (!content->tag.isEmpty())
            tags.add(content->tag);
        if (content->snapshot)
            snapshots.push_back(std::move(*content->snapshot));
    }

    // YYYY-MM sorts chronologically as text; months without backups do not appear.
    for (auto month = per_month.constBegin(); month != per_month.constEnd(); ++month)
        statistics.backups_per_month.append({month.key(), month.value()});
    // Keeps the latest six months: with 8 entries mid(2) drops the two oldest, and with 4 the
    // lower bound gives mid(0), so all stay.
    statistics.backups_per_month = statistics.backups_per_month.mid(std::max<qsizetype>(0, per_month.size() - 6));

    statistics.top_resolutions = resolutions.top(5);
    statistics.top_tags = tags.top(5);
    // Divides by the files that gave an icon count, not by file_count; when there are none, the
    // result is 0 and no division takes place.
    statistics.avg_icons = readable ? round_half_even(static_cast<double>(icon_sum) / readable) : 0;
    statistics.most_moved_icons = compute_most_moved(snapshots);
    return statistics;
}

} // namespace tavrino
