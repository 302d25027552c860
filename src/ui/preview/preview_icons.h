#pragma once
// Icon positions as the previews take them: names in the backup's order,
// positions that may be fractional.
#include <QHash>
#include <QPointF>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "core/icon_map.h"

namespace tavrino::preview {

class PreviewIcons {
public:
    PreviewIcons() = default;
    // An `icons` object of a backup; entries whose position is not a pair of numbers are left out.
    static PreviewIcons from_json(const nlohmann::ordered_json& icons);
    static PreviewIcons from_icon_map(const IconMap& icons);

    void add(const QString& name, QPointF position);
    std::optional<QPointF> value(const QString& name) const;
    bool empty() const { return entries_.empty(); }
    int size() const { return static_cast<int>(entries_.size()); }
    const std::vector<std::pair<QString, QPointF>>& entries() const { return entries_; }

private:
    std::vector<std::pair<QString, QPointF>> entries_;
    QHash<QString, int> index_;
};

} // namespace tavrino::preview
