// The statistics over a fuzzed file: the one-pass summary must say what a
// full read of the document says (icon count, tag, names in order with
// their positions), and compute_all over a store holding the file must
// finish with the file counted.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/backup/backup_file.h"
#include "core/backup/backup_reader.h"
#include "core/stats/backup_summarizer.h"
#include "core/json/json_reader.h"
#include "core/stats/stats.h"
#include "fuzz_input.h"
#include "platform/utf16_text.h"

using namespace tavrino;

namespace {

using ordered_json = nlohmann::ordered_json;

// The reference rule for a position: an array of exactly two numbers, so [10, 20.5] gives the
// point (10, 20.5), while [1], [1, 2, 3] and ["1", 2] give none.
std::optional<QPointF> position_of(const ordered_json& value)
{
    // The size test has to come before the indexing: reading past the end of a const JSON array is
    // undefined.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return std::nullopt;
    return QPointF(value[0].get<double>(), value[1].get<double>());
}

// The same summary from the whole document, the way a reader of the parsed
// backup would take it.
void check_against_document(const BackupSummary& summary, const ordered_json& document, const IconNameTable& names)
{
    const auto icons = document.find("icons");
    // Without an `icons` key the whole document is the icon map, so {"A": [1, 2]} counts one icon.
    // An `icons` of another type, such as 5, leaves no map, and the summary must then hold neither
    // count nor snapshot.
    const ordered_json* map = icons == document.end() ? &document : (icons->is_object() ? &*icons : nullptr);
    if (!map) {
        fuzz::check(!summary.icon_count && !summary.snapshot, "a count for an `icons` that is not an object");
    } else {
        fuzz::check(summary.icon_count == static_cast<qint64>(map->size()), "the icon count differs");
        fuzz::check(summary.snapshot && summary.snapshot->size() == map->size(), "the snapshot size differs");
        // Pairs entries by place, which works because ordered_json iterates in document order. The
        // size check above keeps the index in range.
        std::size_t index = 0;
        for (const auto& [name, position] : map->items()) {
            const SnapshotEntry& entry = (*summary.snapshot)[index++];
            fuzz::check(names.name(entry.name) == text_from_utf8(name), "a name differs or is out of order");
            // An unusable position does not drop its icon: the entry stays in the snapshot, with
            // no position on either side.
            fuzz::check(entry.position == position_of(position), "a position differs");
        }
    }
    const auto description = document.find("description");
    // A description counts as a tag only beside an `icons` key, whatever that key's type; without
    // it, `description` is just another name in the map.
    const bool tagged = icons != document.end() && description != document.end() && description->is_string();
    fuzz::check(summary.description.has_value() == tagged, "a tag where there is none, or none where there is one");
    if (tagged)
        fuzz::check(*summary.description == description->get<std::string>(), "the tag differs");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::text_of(data, size);
    if (!platform::first_invalid_utf8_offset(text)) {
        BackupSummarizer summarizer;
        const auto summary = summarizer.summarize(text);
        ordered_json document;
        std::string error;
        // `[1]` parses but is no object, so the summary must be empty for it too.
        const bool object = parse_ordered_json(text, document, error) && document.is_object();
        fuzz::check(summary.has_value() == object, "the summary and the reader disagree on the file");
        if (summary)
            check_against_document(*summary, document, summarizer.names());
    }

    // The directory is shared by all runs in the process, so each run truncates both files to
    // remove what a longer earlier input left.
    static QTemporaryDir directory;
    for (const char* name : {"1920x1080_20240101_000000.json", "1920x1080_20240102_000000.json"}) {
        QFile file(QDir(directory.path()).filePath(QLatin1String(name)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::fail("cannot write a backup file");
        // Invalid UTF-8 is written as well, and both files must still be counted. The same bytes
        // go into each, so no icon can have moved between them.
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    const BackupStatistics statistics = compute_all(directory.path());
    fuzz::check(statistics.file_count == 2, "a file not counted");
    fuzz::check(statistics.most_moved_icons.isEmpty(), "moves between two identical snapshots");
    return 0;
}
