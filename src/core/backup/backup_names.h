#pragma once
// Backup file names and resolution strings.
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

namespace tavrino {

struct ParsedBackupName {
    QString readable_date;   // YYYY/MM/DD HH:MM:SS, or "N/A"
    QString resolution;      // e.g. 1920x1080, or "N/A"
    QString timestamp_part;  // YYYYMMDD_HHMMSS, or "N/A"
    bool is_well_formed() const { return timestamp_part != QLatin1String("N/A"); }
};

ParsedBackupName parse_backup_filename(const QString& name);
QString get_readable_date(const QString& name);
QString get_resolution_from_filename(const QString& name);

// (width, height) for text of the form digits x digits with both non-zero.
std::optional<std::pair<int, int>> parse_resolution_string(const QVariant& value);
std::optional<std::pair<int, int>> parse_resolution_string(const QString& text);

} // namespace tavrino
