#include "ui/update/version_compare.h"

#include <QStringList>

namespace tavrino {
namespace {

// Each part as its digits without leading zeros, or nothing when a part is
// empty or holds anything but ASCII digits (a "v" prefix, "-beta", blanks).
std::optional<QStringList> number_parts(const QString& version)
{
    QStringList parts = version.split(QLatin1Char('.'));
    for (QString& part : parts) {
        if (part.isEmpty())
            return std::nullopt;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        qsizetype zeros = 0;
        while (zeros + 1 < part.size() && part[zeros] == QLatin1Char('0'))
            ++zeros;
        part.remove(0, zeros);
    }
    return parts;
}

// Digit runs of any length: the longer run is the larger number, runs of
// equal length compare as text. No part can overflow an integer type.
int compare_numbers(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

std::optional<int> compare_versions(const QString& a, const QString& b)
{
    const auto parts_a = number_parts(a);
    const auto parts_b = number_parts(b);
    if (!parts_a || !parts_b)
        return std::nullopt;
    const qsizetype common = std::min(parts_a->size(), parts_b->size());
    for (qsizetype i = 0; i < common; ++i) {
        if (const int order = compare_numbers(parts_a->at(i), parts_b->at(i)); order != 0)
            return order < 0 ? -1 : 1;
    }
    if (parts_a->size() == parts_b->size())
        return 0;
    return parts_a->size() < parts_b->size() ? -1 : 1;
}

} // namespace tavrino
