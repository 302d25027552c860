#pragma once
// Icon positions as the previews take them: names in the backup's order,
// positions that may be fractional.
#include <QPointF>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/engine/icon_map.h"
#include "core/json/ordered_name_map.h"

namespace tavrino::preview {

class PreviewIcons : public OrderedNameMap<QPointF> {
public:
    PreviewIcons() = default;
    // Positions already by name (a restore plan's targets): shared, not copied one by one.
    explicit PreviewIcons(const OrderedNameMap<QPointF>& positions) : OrderedNameMap<QPointF>(positions) {}

    // An `icons` object of a backup; entries whose position is not a pair of numbers are left out.
    static PreviewIcons from_json(const nlohmann::ordered_json& icons);
    static PreviewIcons from_icon_map(const IconMap& icons);

    void add(const QString& name, QPointF position) { set(name, position); }

    // The first icon, in map order, whose projected position lies closer
    // than HIT_RADIUS to `cursor`.
    const Entry* hit(QPointF cursor, const std::function<QPoint(QPointF)>& project) const;
};

} // namespace tavrino::preview
