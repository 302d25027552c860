#pragma once
// What the windows show of one backup document: the manager's table texts,
// the readable time, the previews' clock and the saved icons. Any JSON type
// is accepted where text or numbers are expected.
#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>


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

// The `icons` member, or an empty object without one.
const nlohmann::ordered_json& icons_of(const nlohmann::ordered_json& document);
// Entries of the `icons` object, valid or not; 0 without one.
int icon_entry_count(const nlohmann::ordered_json& document);

} // namespace tavrino
