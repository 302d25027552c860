/*
 * Turns a parsed backup document into the texts and counts a view shows, putting placeholders or
 * zero where members are missing. Lookups go through one helper that gives null for a missing
 * member or a document that is no object. Timestamps are parsed in one place, but the fallbacks
 * differ: the details show the stored text as it is, while the clock texts turn to the file name.
 */
#include "core/backup/backup_view.h"

#include <QCoreApplication>
#include <cmath>

#include "core/json/json_text.h"
#include "core/backup/backup_names.h"

namespace tavrino {
namespace {

QString not_available()
{
    return QCoreApplication::translate("BackupManagerWindow", "N/A");
}

// The pointer leads into the document itself, so it is good only while the document lives and is
// not changed.
const nlohmann::ordered_json* member(const nlohmann::ordered_json& document, const char* name)
{
    if (!document.is_object())
        return nullptr;
    const auto found = document.find(name);
    return found == document.end() ? nullptr : &*found;
}

} // namespace

BackupRowTexts row_texts_of(const nlohmann::ordered_json* document)
{
    BackupRowTexts texts{QString(), not_available()};
    if (!document || !document->is_object())
        return texts;
    if (const auto* description = member(*document, "description"))
        texts.tag = json_value_text(*description).trimmed();
    if (const auto* count = member(*document, "icon_count"))
        texts.icon_count = json_value_text(*count);
    return texts;
}

std::optional<QDateTime> parse_iso_timestamp(const QString& text)
{
    // Qt reads at most milliseconds; the six fraction digits the engine writes are cut to three.
    QString trimmed = text;
    const qsizetype dot = text.indexOf(u'.');
    if (dot > 0) {
        qsizetype end = dot + 1;
        while (end < text.size() && text.at(end).isDigit())
            ++end;
        // In "2024-05-06T07:08:09.123456+02:00" the dot is at 19 and end is 26, so left(23) keeps
        // ".123" and mid(26) keeps the offset.
        if (end - dot - 1 > 3)
            trimmed = text.left(dot + 4) + text.mid(end);
    }
    const QDateTime parsed = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

QString timestamp_for_details(const nlohmann::ordered_json& document)
{
    const auto* stored = member(document, "timestamp");
    if (!stored)
        return not_available();
    const QString text = json_value_text(*stored);
    if (text.isEmpty())
        return not_available();
    // A timestamp stored as another type, such as a number, is shown as its text without an
    // attempt to parse it.
    if (!stored->is_string())
        return text;
    const auto parsed = parse_iso_timestamp(text);
    return parsed ? parsed->toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) : text;
}

ClockTexts clock_texts_of(const nlohmann::ordered_json& document, const QString& file_name)
{
    std::optional<QDateTime> moment;
    if (const auto* stored = member(document, "timestamp"); stored && stored->is_string())
        moment = parse_iso_timestamp(json_value_text(*stored));
    if (!moment) {
        // A malformed name yields "N/A" here, which does not match the format, so the moment stays
        // empty.
        const QDateTime from_name = QDateTime::fromString(parse_backup_filename(file_name).timestamp_part,
                                                          QStringLiteral("yyyyMMdd_HHmmss"));
        if (from_name.isValid())
            moment = from_name;
    }
    if (!moment)
        return {QStringLiteral("--:--"), QStringLiteral("--/--/----")};
    return {moment->toString(QStringLiteral("HH:mm")), moment->toString(QStringLiteral("dd/MM/yyyy"))};
}

const nlohmann::ordered_json& icons_of(const nlohmann::ordered_json& document)
{
    // Static because the function returns a reference, which must outlive the call.
    static const nlohmann::ordered_json none = nlohmann::ordered_json::object();
    const auto* icons = member(document, "icons");
    return icons ? *icons : none;
}

int icon_entry_count(const nlohmann::ordered_json& document)
{
    const auto* icons = member(document, "icons");
    // The type check matters because size() would also count the elements of an array.
    return icons && icons->is_object() ? static_cast<int>(icons->size()) : 0;
}

} // namespace tavrino
