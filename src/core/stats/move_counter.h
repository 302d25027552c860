#pragma once
// Counts, over a series of snapshots taken oldest first, how often each
// icon moved between consecutive ones. Only the previous snapshot is kept,
// by name number, so neither memory nor time grows with anything but the
// snapshots themselves.
#include <QList>
#include <QPair>
#include <QString>
#include <vector>

#include "core/stats/backup_summarizer.h"

namespace tavrino {

class MoveCounter {
public:
    // A move: x or y differs by more than this many pixels.
    static constexpr double TOLERANCE = 4;

    // The next snapshot: names unique, in the order of its icon map.
    void add(const std::vector<SnapshotEntry>& snapshot);

    // Names with the most moves first, ties by first move; at most `top_n`.
    QList<QPair<QString, int>> top(int top_n, const IconNameTable& names) const;

private:
    struct Previous {
        unsigned generation = 0;  // the snapshot that last held the name
        std::optional<QPointF> position;
    };
    std::vector<Previous> previous_;
    unsigned generation_ = 0;
    std::vector<int> moves_;        // per name
    std::vector<int> first_moved_;  // names in the order of their first move
};

} // namespace tavrino
