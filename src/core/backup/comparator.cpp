/*
 * Compares the icon maps of two backups and builds a translated text report of the differences.
 * load_icon_map turns each path into one JSON object of names to positions. compare then indexes
 * B's names by hash, walks A once to sort its names into removed, moved and unchanged, and takes
 * as added whatever in B was never matched. append_section sorts and prints each list. Every
 * failure on the way is an exception, which compare turns into a logged warning and an empty
 * result.
 */
#include "core/backup/comparator.h"

#include <QCoreApplication>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/backup/backup_file.h"
#include "core/backup/backup_reader.h"
#include "core/json/exact_text.h"
#include "core/json/json_equality.h"
#include "core/json/name_index.h"
#include "core/logging/logging_config.h"

namespace tavrino {
namespace {

using nlohmann::ordered_json;

// Stays inside this file: compare catches it as a std::exception and only its text reaches the
// log.
class ComparisonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The icon map of a backup: its `icons` object, or the whole object when
// there is no `icons` member (a bare mapping of names to positions).
ordered_json load_icon_map(const QString& path)
{
    auto read = read_backup(path);
    if (const auto* failure = std::get_if<BackupReadError>(&read)) {
        if (failure->kind == BackupReadError::Kind::Encoding)
            throw BackupEncodingError(failure->message.toStdString());
        throw ComparisonError(QStringLiteral("%1: %2").arg(path, failure->message).toStdString());
    }
    ordered_json& document = std::get<ordered_json>(read);
    if (!document.is_object())
        throw ComparisonError(path.toStdString() + ": the document is not a JSON object");
    // Both branches move, so the map is not copied out of the parsed document. contains() comes
    // first because operator[] on a missing key would insert a null member.
    ordered_json icons = document.contains("icons") ? std::move(document["icons"]) : std::move(document);
    if (!icons.is_object())
        throw ComparisonError(path.toStdString() + ": the icon map is not a JSON object");
    return icons;
}

// Qt replaces %n with the count, which also lets a translation choose its plural form.
QString translate_count(const char* text, std::size_t count)
{
    return QCoreApplication::translate("BackupComparator", text, nullptr, static_cast<int>(count));
}

// UTF-8 byte order is code-point order: upper case before lower case.
void append_section(QString& report, const char* heading, const char* marker, std::vector<std::string_view> names,
                    bool blank_line_after)
{
    if (names.empty())
        return;
    // Only the views are reordered, not the names themselves; the list is taken by value for this.
    std::sort(names.begin(), names.end());
    report += QCoreApplication::translate("BackupComparator", heading) + QLatin1Char('\n');
    const QString prefix = QString::fromUtf8(marker);
    for (const std::string_view name : names)
        report += prefix + text_from_utf8(name) + QLatin1Char('\n');
    if (blank_line_after)
        report += QLatin1Char('\n');
}

} // namespace

std::optional<QString> BackupComparator::compare(const QString& path_a, const QString& path_b)
{
    try {
        const ordered_json a = load_icon_map(path_a);
        const ordered_json b = load_icon_map(path_b);
        const auto& members_a = a.get_ref<const ordered_json::object_t&>();
        // The cast reaches the vector under the ordered object, so a member can be addressed by
        // its place. The lists below hold views of the names in `a` and `b`, so both must stay
        // alive and unchanged until the report is built.
        const auto& members_b = static_cast<const ordered_json::object_t::Container&>(b.get_ref<const ordered_json::object_t&>());
        // B's names by hash: searching the ordered object for each name would
        // be quadratic, and sorting all names costs more than sorting the few
        // that changed. The reader keeps names unique.
        const auto name_in_b = [&members_b](std::size_t place) { return std::string_view(members_b[place].first); };
        NameIndex index_b;
        index_b.reserve(members_b.size());
        for (std::size_t i = 0; i < members_b.size(); ++i)
            index_b.find_or_insert(members_b[i].first, i, name_in_b);
        // One flag per place in B. With A = {x: 1, y: 2} and B = {y: 5, z: 3}, x is removed, y is
        // moved and sets flag 0, and z keeps flag 1 false and so counts as added.
        std::vector<bool> in_a(members_b.size(), false);
        std::vector<std::string_view> added, removed, moved;
        std::size_t unchanged = 0;
        JsonEquality equal;  // numbers by value, so 10 equals 10.0
        for (const auto& [name, position] : members_a) {
            const auto other = index_b.find(name, name_in_b);
            if (!other) {
                removed.push_back(name);
                continue;
            }
            // Set for moved and unchanged icons alike: the flag says that the name exists in A,
            // not that the position agrees.
            in_a[*other] = true;
            if (equal(members_b[*other].second, position))
                ++unchanged;
            else
                moved.push_back(name);
        }
        for (std::size_t i = 0; i < members_b.size(); ++i) {
            if (!in_a[i])
                added.push_back(members_b[i].first);
        }

        QString report = QCoreApplication::translate("BackupComparator", "=== COMPARISON RESULTS ===") + QStringLiteral("\n\n");
        report += translate_count(QT_TRANSLATE_N_NOOP("BackupComparator", "Icon(s) Added: %n"), added.size())
                  + QLatin1Char('\n');
        report += translate_count(QT_TRANSLATE_N_NOOP("BackupComparator", "Icon(s) Removed: %n"), removed.size())
                  + QLatin1Char('\n');
        report += translate_count(QT_TRANSLATE_N_NOOP("BackupComparator", "Icon(s) Moved: %n"), moved.size())
                  + QLatin1Char('\n');
        report += translate_count(QT_TRANSLATE_N_NOOP("BackupComparator", "Icon(s) Unchanged: %n"), unchanged)
                  + QStringLiteral("\n\n");
        // Has to be worked out before the lists are moved into append_section below.
        const bool identical = added.empty() && removed.empty() && moved.empty();
        append_section(report, QT_TRANSLATE_NOOP("BackupComparator", "--- ADDED ICONS ---"), "  + ", std::move(added), true);
        append_section(report, QT_TRANSLATE_NOOP("BackupComparator", "--- REMOVED ICONS ---"), "  - ", std::move(removed),
                       true);
        // No blank line after this section: when it prints anything, `identical` is false and
        // nothing follows it.
        append_section(report, QT_TRANSLATE_NOOP("BackupComparator", "--- MOVED ICONS ---"), "  ↔ ", std::move(moved),
                       false);
        if (identical)
            report += QCoreApplication::translate("BackupComparator", "✓ No differences - backups are identical!") + QLatin1Char('\n');
        return report;
    } catch (const std::exception& failure) {
        get_logger().warning(QStringLiteral("BackupComparator.compare failed: %1").arg(QString::fromUtf8(failure.what())));
        return std::nullopt;
    }
}

} // namespace tavrino
