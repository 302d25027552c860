#pragma once
// Backup file names, resolution strings and the record of attached displays.
#include <QList>
#include <QRect>
#include <QString>
#include <QVariant>
#include <nlohmann/json.hpp>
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

// Round to the nearest integer, halves to the even neighbour.
long long round_half_even(double value);

struct ScreenDescription {
    QString name;
    QRect geometry;  // device-independent pixels
    double device_pixel_ratio = 1.0;
};

// The display metadata record for these screens; `primary` indexes the list.
nlohmann::ordered_json display_metadata_for(const QList<ScreenDescription>& screens, int primary);
// The record for the screens Qt reports now (empty without an application object).
nlohmann::ordered_json get_display_metadata();

} // namespace tavrino
