#pragma once
// What the statistics take from one backup, read in a single pass over its
// text without building the document: the icon count, the tag and the
// snapshot of names and positions. A full document would cost an allocation
// per value and twice the memory; the statistics read thousands of files.
#include <QPointF>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stats/icon_name_table.h"

namespace tavrino {

struct SnapshotEntry {
    int name;                         // in the summarizer's name table
    std::optional<QPointF> position;  // empty when not a pair of numbers
};

struct BackupSummary {
    // An object with `icons`: the count of its entries and the entries, or
    // neither when `icons` is not an object; its `description` when that is
    // text. An object without `icons`: the object itself as the icon map.
    std::optional<qint64> icon_count;
    std::optional<std::string> description;  // UTF-8, untrimmed
    std::optional<std::vector<SnapshotEntry>> snapshot;  // names unique, in first-occurrence order
};

class BackupSummarizer {
public:
    // Nothing when the text is not JSON or its top level not an object. The
    // text must already be checked as UTF-8 (check_backup_text). A name that
    // occurs twice keeps its first place and its last value, as in the
    // documents the rest of the program reads.
    std::optional<BackupSummary> summarize(std::string_view text);

    const IconNameTable& names() const { return names_; }

    // Entries of one icon map, each name once; kept between files so that
    // its bookkeeping is allocated once.
    class MapBuilder {
    public:
        void reset();
        // The place of the entry for `name`, new or the earlier one of that name.
        std::size_t slot(int name);
        SnapshotEntry& at(std::size_t slot) { return entries_[slot]; }
        std::vector<SnapshotEntry> take() { return std::move(entries_); }
        std::size_t size() const { return entries_.size(); }

    private:
        std::vector<SnapshotEntry> entries_;
        std::vector<unsigned> stamp_;  // per name: the generation that holds it
        std::vector<int> slot_;        // per name: its index in entries_
        unsigned generation_ = 0;
    };

private:
    IconNameTable names_;
    MapBuilder bare_;
    MapBuilder icons_;
};

} // namespace tavrino
