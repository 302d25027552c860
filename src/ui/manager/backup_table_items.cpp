/*
 * Orders icon-count cells when the table is sorted: both texts are parsed anew at each comparison,
 * and a text that is no finite number goes behind the numbers.
 */
#include "ui/manager/backup_table_items.h"

#include <cmath>
#include <optional>

namespace tavrino {
namespace {

std::optional<double> number_in(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // "nan" and "inf" parse as doubles, and a NaN would break the strict ordering that sorting
    // relies on.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

IconCountItem::IconCountItem(const QString& text)
    : QTableWidgetItem(text)
{
}

bool IconCountItem::operator<(const QTableWidgetItem& other) const
{
    const auto mine = number_in(text());
    const auto theirs = number_in(other.text());
    if (mine && theirs)
        return *mine < *theirs;
    if (mine || theirs)
        return mine.has_value();
    return text() < other.text();
}

QTableWidgetItem* IconCountItem::clone() const
{
    return new IconCountItem(*this);
}

} // namespace tavrino
