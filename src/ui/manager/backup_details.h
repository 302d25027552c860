#pragma once
// What the backup manager shows of one backup document: the table's texts,
// the readable time, the preview clock and what a restore would move. Any
// JSON type is accepted where text or numbers are expected.
#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/engine/icon_map.h"
#include "ui/preview/preview_icons.h"

namespace tavrino {

// The tag (trimmed) and the stored icon count of the table's row; an
// unreadable backup has no tag and "N/A" icons.
struct BackupRowTexts {
    QString tag;
    QString icon_count;
};
BackupRowTexts row_texts_of(const nlohmann::ordered_json* document);

// An ISO 8601 local date and time such as 2024-01-31T09:30:05.120000.
std::optional<QDateTime> parse_iso_timestamp(const QString& text);

// The `timestamp` as YYYY/MM/DD HH:MM:SS; the stored text when it is not ISO;
// the translated "N/A" when missing or empty.
QString timestamp_for_details(const nlohmann::ordered_json& document);

// The preview taskbar's clock (HH:MM and DD/MM/YYYY): from `timestamp`, else
// from the file name's date and time, else "--:--" and "--/--/----".
struct ClockTexts {
    QString time;
    QString date;
};
ClockTexts clock_texts_of(const nlohmann::ordered_json& document, const QString& file_name);

// The saved icons (positions that are not a pair of numbers left out).
preview::PreviewIcons saved_icons_of(const nlohmann::ordered_json& document);
// Entries of the `icons` object, valid or not; 0 without one.
int icon_entry_count(const nlohmann::ordered_json& document);

// Saved icons compared with the desktop: more than 4 pixels away on either
// axis is moved; icons only on the desktop are not counted.
struct RestoreOutlook {
    int moved = 0;
    int in_place = 0;
    int not_on_desktop = 0;
};
constexpr double RESTORE_TOLERANCE_PX = 4.0;
RestoreOutlook restore_outlook(const preview::PreviewIcons& saved, const IconMap& current);

} // namespace tavrino
