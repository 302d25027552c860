/*
 * Works out where each saved icon would go and how that compares with where it stands now. A
 * `RestoreScaling` is derived first from two resolutions; `plan_restore` applies it to the saved
 * positions and then sorts the finished targets into the three `RestoreStep` counts. The functions
 * change no shared state: the result is the returned plan.
 */
#include "core/engine/restore_plan.h"

#include <cmath>

#include "core/backup/backup_names.h"
#include "core/json/exact_text.h"

namespace tavrino {

RestoreScaling restore_scaling(const QString& saved_resolution, const QString& current_resolution, bool enabled)
{
    RestoreScaling scaling;
    const auto saved = parse_resolution_string(saved_resolution);
    const auto current = parse_resolution_string(current_resolution);
    // One known and one unknown resolution count as different, two unknown ones as equal; scaling
    // itself still needs both.
    scaling.resolutions_differ = saved != current;
    if (enabled && saved && current && saved != current) {
        scaling.active = true;
        // The cast forces floating-point division: 1920 to 2560 gives about 1.333.
        scaling.sx = static_cast<double>(current->first) / saved->first;
        scaling.sy = static_cast<double>(current->second) / saved->second;
    }
    return scaling;
}

RestoreScaling restore_scaling_for(const QString& backup_filename, const RestoreSettings& settings)
{
    return restore_scaling(parse_backup_filename(backup_filename).resolution, settings.current_resolution,
                           settings.adaptive_scaling);
}

double scaled_coordinate(double saved, double factor)
{
    // With a factor of 4/3, 100 becomes 133 and -100 becomes -133, where flooring would give -134.
    return std::trunc(saved * factor);
}

RestoreStep restore_step(const QPointF& target, const std::optional<QPoint>& now)
{
    if (!now)
        return RestoreStep::NotOnDesktop;
    // One axis out of tolerance is enough. A target of 104 against 100 is still in place, 105
    // moves.
    if (std::abs(target.x() - now->x()) > RESTORE_TOLERANCE_PX || std::abs(target.y() - now->y()) > RESTORE_TOLERANCE_PX)
        return RestoreStep::Move;
    return RestoreStep::InPlace;
}

RestorePlan plan_restore(const nlohmann::ordered_json& saved_icons, const IconMap& desktop,
                         const RestoreScaling& scaling)
{
    RestorePlan plan;
    plan.scaling = scaling;
    if (!saved_icons.is_object())
        return plan;
    plan.targets.reserve(static_cast<int>(saved_icons.size()));
    for (const auto& [key, position] : saved_icons.items()) {
        // A malformed entry is skipped on its own and appears in neither the targets nor the
        // counts.
        if (!position.is_array() || position.size() != 2 || !position[0].is_number() || !position[1].is_number())
            continue;
        QPointF target(position[0].get<double>(), position[1].get<double>());
        if (scaling.active)
            target = QPointF(scaled_coordinate(target.x(), scaling.sx), scaled_coordinate(target.y(), scaling.sy));
        // Names are matched exactly against the desktop, so a leading U+FEFF must survive the
        // conversion.
        const QString name = text_from_utf8(key);
        plan.targets.set(name, target);
    }
    // Counted after the map is complete: a name saved twice counts once, at its last position.
    for (const auto& [name, target] : plan.targets.entries()) {
        switch (restore_step(target, desktop.value(name))) {
        case RestoreStep::NotOnDesktop: ++plan.not_on_desktop; break;
        case RestoreStep::Move: ++plan.will_move; break;
        case RestoreStep::InPlace: ++plan.in_place; break;
        }
    }
    return plan;
}

} // namespace tavrino
