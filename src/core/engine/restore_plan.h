#pragma once
// What a restore of a backup will do on the desktop as it is now: where each
// saved icon goes (scaled when adaptive scaling applies), and which icons will
// move, are already in place or are not on the desktop. The restore preview,
// the backup manager's question and the engine's restore all decide through
// this one place, so what is shown is what is done.
#include <QPoint>
#include <QPointF>
#include <optional>
#include <QString>
#include <nlohmann/json.hpp>

#include "core/engine/icon_map.h"
#include "core/json/ordered_name_map.h"

namespace tavrino {

// Icons that differ by at most this many desktop pixels in x and in y are in place.
inline constexpr double RESTORE_TOLERANCE_PX = 4.0;

struct RestoreScaling {
    bool active = false;
    double sx = 1.0;
    double sy = 1.0;
    bool resolutions_differ = false;  // the saved and current resolutions are not the same
};

// Scaling applies when it is asked for and both resolutions ("1920x1080", as
// file names hold them) are known and differ; the factors are current / saved.
RestoreScaling restore_scaling(const QString& saved_resolution, const QString& current_resolution, bool enabled);

// What the window knows when it plans a restore: the preference and the
// displays now.
struct RestoreSettings {
    bool adaptive_scaling = false;
    QString current_resolution;  // "2560x1440"; empty: not known
};

// The scaling of a restore of the backup named `backup_filename`, whose name holds its resolution.
RestoreScaling restore_scaling_for(const QString& backup_filename, const RestoreSettings& settings);

// Where a saved coordinate goes under `factor`: scaled and cut toward zero.
double scaled_coordinate(double saved, double factor);

// What a restore does to one saved icon, given where the plan puts it and
// where the icon stands now (nothing: not on the desktop).
enum class RestoreStep { Move, InPlace, NotOnDesktop };
RestoreStep restore_step(const QPointF& target, const std::optional<QPoint>& now);

struct RestorePlan {
    RestoreScaling scaling;
    // Every saved icon whose position is a pair of numbers, in the file's
    // order, at the position the restore will give it.
    OrderedNameMap<QPointF> targets;
    int will_move = 0;
    int in_place = 0;
    int not_on_desktop = 0;  // icons only on the desktop count nowhere
};

// `saved_icons` is a backup's `icons` object (anything else plans nothing).
RestorePlan plan_restore(const nlohmann::ordered_json& saved_icons, const IconMap& desktop,
                         const RestoreScaling& scaling);

} // namespace tavrino
