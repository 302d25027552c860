/*
 * Compares each snapshot with the one added just before it and ranks names by how often they
 * moved. add() keeps a last position per name number, stamped with a generation, so a name absent
 * from the preceding snapshot is not compared. top() resolves those numbers, so it needs the table
 * that issued them.
 */
#include "core/stats/move_counter.h"

#include <algorithm>
#include <cmath>

namespace tavrino {

void MoveCounter::add(const std::vector<SnapshotEntry>& snapshot)
{
    for (const SnapshotEntry& entry : snapshot) {
        const auto name = static_cast<std::size_t>(entry.name);
        if (name >= previous_.size()) {
            previous_.resize(name + 1);
            moves_.resize(name + 1, 0);
        }
        const Previous& before = previous_[name];
        if (generation_ == 0 || before.generation != generation_ || !entry.position || !before.position)
            continue;
        if (std::abs(entry.position->x() - before.position->x()) > TOLERANCE
            || std::abs(entry.position->y() - before.position->y()) > TOLERANCE) {
            if (moves_[name]++ == 0)
                first_moved_.push_back(entry.name);
        }
    }
    // Advanced only after the comparisons, which need the preceding stamp. Positions are stored
    // even without a move: x going 10, 13, 16 never counts.
    ++generation_;
    for (const SnapshotEntry& entry : snapshot)
        previous_[static_cast<std::size_t>(entry.name)] = {generation_, entry.position};
}

QList<QPair<QString, int>> MoveCounter::top(int top_n, const IconNameTable& names) const
{
    std::vector<int> ranked = first_moved_;
    std::stable_sort(ranked.begin(), ranked.end(), [this](int a, int b) {
        return moves_[static_cast<std::size_t>(a)] > moves_[static_cast<std::size_t>(b)];
    });
    QList<QPair<QString, int>> result;
    for (std::size_t i = 0; i < ranked.size() && static_cast<int>(i) < top_n; ++i)
        result.append({names.name(ranked[i]), moves_[static_cast<std::size_t>(ranked[i])]});
    return result;
}

} // namespace tavrino
