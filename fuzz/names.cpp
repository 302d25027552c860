// The parsers of backup file names and resolutions, and the store's order:
// a name is either fully understood or "N/A" three times; an understood name
// is rebuilt exactly from its parts; the store's order is a permutation with
// the newest first and the names outside the pattern last.
#include <QString>
#include <QStringList>

#include "core/backup/backup_store.h"
#include "fuzz_input.h"
#include "core/backup/backup_names.h"

using namespace tavrino;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList names = input.split(QLatin1Char('\n'));

    for (const QString& name : names) {
        const ParsedBackupName parsed = parse_backup_filename(name);
        if (parsed.is_well_formed()) {
            fuzz::check(parsed.resolution + QLatin1Char('_') + parsed.timestamp_part + QStringLiteral(".json") == name,
                        "a well-formed name is not rebuilt from its parts");
            const QString& t = parsed.timestamp_part;
            fuzz::check(parsed.readable_date == QStringLiteral("%1/%2/%3 %4:%5:%6")
                                                    .arg(t.mid(0, 4), t.mid(4, 2), t.mid(6, 2), t.mid(9, 2), t.mid(11, 2), t.mid(13, 2)),
                        "the readable date does not match the timestamp");
        } else {
            fuzz::check(parsed.readable_date == QLatin1String("N/A") && parsed.resolution == QLatin1String("N/A"),
                        "a malformed name with parts");
        }
        const auto resolution = parse_resolution_string(name);
        if (resolution)
            fuzz::check(resolution->first > 0 && resolution->second > 0, "a resolution that is not positive");
    }

    const QStringList ordered = order_backup_names(names);
    fuzz::check(ordered.size() == names.size(), "the store order lost or added names");
    QStringList sorted_in = names, sorted_out = ordered;
    sorted_in.sort();
    sorted_out.sort();
    fuzz::check(sorted_in == sorted_out, "the store order is not a permutation");
    bool malformed_seen = false;
    QString previous;
    for (const QString& name : ordered) {
        const ParsedBackupName parsed = parse_backup_filename(name);
        if (!parsed.is_well_formed()) {
            malformed_seen = true;
            continue;
        }
        fuzz::check(!malformed_seen, "a well-formed name after a malformed one");
        fuzz::check(previous.isEmpty() || parsed.timestamp_part <= previous, "the store order is not newest first");
        previous = parsed.timestamp_part;
    }
    return 0;
}
