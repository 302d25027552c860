#pragma once
// What the layout lock and the placement of new icons do with one reading of
// the desktop: icons of the kept layout that stand elsewhere go back, and
// icons new to the desktop go to the first free cell of the chosen corner.
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/engine/icon_layout_manager.h"
#include "core/engine/icon_map.h"

namespace tavrino {

enum class NewIconPlacement {
    Leave,        // where the shell put it
    TopLeft,      // the first free cell from the top-left corner
    BottomRight,  // the first free cell from the bottom-right corner
};

// As the settings store it: "leave", "top_left", "bottom_right"; anything else is Leave.
NewIconPlacement new_icon_placement_from_text(const QString& text);
QString new_icon_placement_text(NewIconPlacement placement);

// The cell pitch a grid falls back to when the icons show none.
inline constexpr QSize FALLBACK_CELL_PITCH{96, 96};

struct LayoutCorrections {
    std::vector<IconMove> put_back;  // kept icons that stand elsewhere, to their kept place
    std::vector<IconMove> place_new; // new icons, to a free cell
    bool empty() const { return put_back.empty() && place_new.empty(); }
};

// Icons whose names are in `kept` but not in `now` play no part. With
// `locked`, every icon of `now` that `kept` holds at another place (by the
// restore's rule of what is in place) goes back there. An icon of `now`
// that `kept` does not hold and `saved_names` (the names in any backup)
// does not hold is new: with a placement other than Leave it goes to the
// first free cell of `area` in the corner's order, on the grid the other
// icons stand on, one after the other so no two share a cell; when no cell
// is free it stays.
LayoutCorrections decide_corrections(const IconMap& kept, const IconMap& now, bool locked,
                                     NewIconPlacement placement, const QSet<QString>& saved_names,
                                     const QRect& area);

// Whether decide_corrections may find anything to do, without asking the
// backups or the screen: locked and a kept icon stands elsewhere, or placing
// and an icon is not kept.
bool calls_for_corrections(const IconMap& kept, const IconMap& now, bool locked, NewIconPlacement placement);

// The icons of `now` that `kept` does not hold: the ones that may be new.
QSet<QString> names_not_kept(const IconMap& kept, const IconMap& now);

// `kept` with the corrections made: icons put back stay as kept, icons
// placed stand where they went, and the others of `now` join as they are.
IconMap after_corrections(const IconMap& kept, const IconMap& now, const QStringList& placed_names,
                          const LayoutCorrections& corrections);

} // namespace tavrino
