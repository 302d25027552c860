#include "core/lock/layout_corrections.h"

#include "core/engine/free_cell.h"
#include "core/engine/restore_plan.h"

namespace tavrino {

NewIconPlacement new_icon_placement_from_text(const QString& text)
{
    if (text == QLatin1String("top_left"))
        return NewIconPlacement::TopLeft;
    if (text == QLatin1String("bottom_right"))
        return NewIconPlacement::BottomRight;
    return NewIconPlacement::Leave;
}

QString new_icon_placement_text(NewIconPlacement placement)
{
    switch (placement) {
    case NewIconPlacement::TopLeft:
        return QStringLiteral("top_left");
    case NewIconPlacement::BottomRight:
        return QStringLiteral("bottom_right");
    case NewIconPlacement::Leave:
        break;
    }
    return QStringLiteral("leave");
}

QSet<QString> names_not_kept(const IconMap& kept, const IconMap& now)
{
    QSet<QString> names;
    for (const auto& [name, position] : now.entries())
        if (!kept.contains(name))
            names.insert(name);
    return names;
}

bool calls_for_corrections(const IconMap& kept, const IconMap& now, bool locked, NewIconPlacement placement)
{
    for (const auto& [name, position] : now.entries()) {
        const std::optional<QPoint> kept_at = kept.value(name);
        if (kept_at ? locked && restore_step(QPointF(*kept_at), position) == RestoreStep::Move
                    : placement != NewIconPlacement::Leave)
            return true;
    }
    return false;
}

LayoutCorrections decide_corrections(const IconMap& kept, const IconMap& now, bool locked,
                                     NewIconPlacement placement, const QSet<QString>& saved_names,
                                     const QRect& area)
{
    LayoutCorrections corrections;
    std::vector<QPoint> standing;  // where the icons that are not new stand once corrected
    std::vector<QString> new_names;
    for (const auto& [name, position] : now.entries()) {
        const std::optional<QPoint> kept_at = kept.value(name);
        if (kept_at) {
            if (locked && restore_step(QPointF(*kept_at), position) == RestoreStep::Move) {
                corrections.put_back.push_back({name, *kept_at});
                standing.push_back(*kept_at);
            } else {
                standing.push_back(position);
            }
        } else if (placement != NewIconPlacement::Leave && !saved_names.contains(name)) {
            new_names.push_back(name);
        } else {
            standing.push_back(position);
        }
    }
    if (new_names.empty())
        return corrections;
    const CellGrid grid = infer_cell_grid(standing, FALLBACK_CELL_PITCH, area.topLeft());
    const NewIconCorner corner =
        placement == NewIconPlacement::TopLeft ? NewIconCorner::TopLeft : NewIconCorner::BottomRight;
    for (const QString& name : new_names) {
        const std::optional<QPoint> cell = first_free_cell(grid, area, standing, corner);
        if (!cell)
            break;  // the desktop is full: the rest stay where the shell put them
        if (*cell != now.value(name))  // the shell may have put it there already
            corrections.place_new.push_back({name, *cell});
        standing.push_back(*cell);
    }
    return corrections;
}

IconMap after_corrections(const IconMap& kept, const IconMap& now, const QStringList& placed_names,
                          const LayoutCorrections& corrections)
{
    IconMap result = kept;
    for (const auto& [name, position] : now.entries()) {
        if (!result.contains(name))
            result.set(name, position);
    }
    for (const IconMove& move : corrections.place_new)
        if (placed_names.contains(move.name))
            result.set(move.name, move.to);
    return result;
}

} // namespace tavrino
