/*
 * Turns backup listings and a planned restore into finished strings; writing them out is left to
 * the caller. The text forms pass names through console_safe(), so a tab or line break inside a
 * name cannot add a column or a line. The JSON form skips that step because the JSON library does
 * its own escaping. Both listing forms keep the order they are given.
 */
#include "app/script_output.h"

#include <QCoreApplication>
#include <nlohmann/json.hpp>

namespace tavrino {
namespace {

QString coordinates(double x, double y)
{
    // Zero decimals: the numbers are rounded for display, with no fraction or exponent.
    return QStringLiteral("(%1, %2)").arg(QString::number(x, 'f', 0), QString::number(y, 'f', 0));
}

} // namespace

QString console_safe(const QString& text)
{
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // Covers the controls below the space, DEL and the range 0x80 to 0x9f. A tab becomes \x09
        // and an escape character \x1b, padded to two digits.
        if (code < 0x20 || (code >= 0x7f && code <= 0x9f))
            safe += QStringLiteral("\\x%1").arg(static_cast<unsigned>(code), 2, 16, QLatin1Char('0'));
        else
            safe += c;
    }
    return safe;
}

QString backup_list_text(const std::vector<BackupListing>& listings)
{
    QString text;
    for (const BackupListing& listing : listings) {
        const QString icons =
            listing.icons ? QString::number(*listing.icons) : QCoreApplication::translate("BackupManagerWindow", "N/A");
        text += console_safe(listing.file) + u'\t' + console_safe(listing.tag) + u'\t' + console_safe(listing.resolution)
                + u'\t' + icons + u'\n';
    }
    return text;
}

std::string backup_list_json(const std::vector<BackupListing>& listings)
{
    // The ordered type keeps the keys as inserted. Starting from an explicit array makes an empty
    // list print as [] instead of null.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const BackupListing& listing : listings) {
        nlohmann::ordered_json entry;
        entry["file"] = listing.file.toStdString();
        entry["tag"] = listing.tag.toStdString();
        entry["resolution"] = listing.resolution.toStdString();
        // A default-constructed JSON value is null.
        entry["icons"] = listing.icons ? nlohmann::ordered_json(*listing.icons) : nlohmann::ordered_json();
        array.push_back(std::move(entry));
    }
    // A name that is no valid Unicode (a lone surrogate) becomes U+FFFD rather than ending the listing.
    return array.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

QString restore_outlook_text(const RestoreOutlook& outlook)
{
    QString text = QCoreApplication::translate("CLI", "Dry run of the restore from: %1").arg(console_safe(outlook.file))
                   + u'\n';
    // The factors are printed only when scaling applies, with three decimals: 1.5 shows as 1.500.
    const RestoreScaling& scaling = outlook.plan.scaling;
    if (scaling.active)
        text += QCoreApplication::translate("CLI", "Adaptive scaling: X=%1, Y=%2")
                    .arg(QString::number(scaling.sx, 'f', 3), QString::number(scaling.sy, 'f', 3))
                + u'\n';
    for (const auto& [name, target] : outlook.plan.targets.entries()) {
        // Holds no value when the desktop has no icon of that name. The Move and InPlace cases
        // read `now` unchecked, so they rely on restore_step() giving NotOnDesktop for an empty
        // one.
        const std::optional<QPoint> now = outlook.desktop.value(name);
        const QString shown = console_safe(name);
        switch (restore_step(target, now)) {
        case RestoreStep::Move:
            // The name goes in by the same arg() call as the positions, so a "%1" within it stays
            // as it is.
            text += QCoreApplication::translate("CLI", "move %1 → %2  %3")
                        .arg(coordinates(now->x(), now->y()), coordinates(target.x(), target.y()), shown);
            break;
        case RestoreStep::InPlace:
            text += QCoreApplication::translate("CLI", "in place %1  %2").arg(coordinates(now->x(), now->y()), shown);
            break;
        case RestoreStep::NotOnDesktop:
            text += QCoreApplication::translate("CLI", "missing  %1").arg(shown);
            break;
        }
        text += u'\n';
    }
    const RestorePlan& plan = outlook.plan;
    // Three separate translations, because one takes a single %n and each count needs its own
    // plural form. The counts come from the plan, not from the loop above.
    text += QCoreApplication::translate("CLI", "%n to move, ", nullptr, plan.will_move)
            + QCoreApplication::translate("CLI", "%n already in place, ", nullptr, plan.in_place)
            + QCoreApplication::translate("CLI", "%n missing; nothing was changed.", nullptr, plan.not_on_desktop)
            + u'\n';
    return text;
}

} // namespace tavrino
