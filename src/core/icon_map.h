#pragma once
// Icon names with their positions, in the order in which the names first
// occurred; assigning a name again moves it without changing its place.
#include <QHash>
#include <QPoint>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace tavrino {

class IconMap {
public:
    using Entry = std::pair<QString, QPoint>;

    void set(const QString& name, QPoint position);
    std::optional<QPoint> value(const QString& name) const;
    bool contains(const QString& name) const { return index_.contains(name); }
    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }

    // The `icons` object of a backup: name -> [x, y].
    nlohmann::ordered_json to_json() const;

    bool operator==(const IconMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<Entry> entries_;
    QHash<QString, int> index_;
};

} // namespace tavrino
