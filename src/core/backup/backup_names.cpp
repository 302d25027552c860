/*
 * Splits a backup file name into resolution, date and time, and reads resolution text as a pair of
 * integers. A name is accepted whole or not at all: one mismatch or impossible date puts "N/A" in
 * all three fields, and the two getters just pick a field of that result. The resolution parser is
 * stricter than the name pattern, which lets "0x0" through.
 */
#include "core/backup/backup_names.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <cmath>

namespace tavrino {
namespace {

const QString kNotAvailable = QStringLiteral("N/A");

bool is_ascii_digits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

ParsedBackupName parse_backup_filename(const QString& name)
{
    // The \A and \z anchors refuse anything before or after the name, even a trailing newline,
    // which $ would let pass.
    static const QRegularExpression pattern(QStringLiteral("\\A([0-9]+x[0-9]+)_([0-9]{8})_([0-9]{6})\\.json\\z"));
    const ParsedBackupName malformed{kNotAvailable, kNotAvailable, kNotAvailable};
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return malformed;
    const QString date_digits = match.captured(2);
    const QString time_digits = match.captured(3);
    const int year = date_digits.left(4).toInt();
    const int month = date_digits.mid(4, 2).toInt();
    const int day = date_digits.mid(6, 2).toInt();
    const int hour = time_digits.left(2).toInt();
    const int minute = time_digits.mid(2, 2).toInt();
    const int second = time_digits.mid(4, 2).toInt();
    // The pattern only counts digits, so "20240230" gets this far and is refused here as 30
    // February.
    if (year < 1 || !QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second))
        return malformed;
    return {QStringLiteral("%1/%2/%3 %4:%5:%6")
                .arg(date_digits.left(4), date_digits.mid(4, 2), date_digits.mid(6, 2), time_digits.left(2),
                     time_digits.mid(2, 2), time_digits.mid(4, 2)),
            match.captured(1), date_digits + u'_' + time_digits};
}

QString get_readable_date(const QString& name)
{
    return parse_backup_filename(name).readable_date;
}

QString get_resolution_from_filename(const QString& name)
{
    return parse_backup_filename(name).resolution;
}

std::optional<std::pair<int, int>> parse_resolution_string(const QString& text)
{
    const qsizetype separator = text.indexOf(u'x');
    if (separator < 0)
        return std::nullopt;
    // The split is at the first x, so "1x2x3" leaves "2x3" as the height and fails the digit
    // check.
    const QStringView width_text = QStringView(text).left(separator);
    const QStringView height_text = QStringView(text).mid(separator + 1);
    // toInt alone would also take a sign, as in "+5".
    if (!is_ascii_digits(width_text) || !is_ascii_digits(height_text))
        return std::nullopt;
    bool width_ok = false, height_ok = false;
    const int width = width_text.toInt(&width_ok);
    const int height = height_text.toInt(&height_ok);
    // Numbers too large for a screen are as useless as 0.
    if (!width_ok || !height_ok || width == 0 || height == 0)
        return std::nullopt;
    return std::make_pair(width, height);
}

std::optional<std::pair<int, int>> parse_resolution_string(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return parse_resolution_string(value.toString());
}

} // namespace tavrino
