#pragma once
// Values by icon name in the order the names first occurred; setting a name
// again replaces its value and keeps its place.
#include <QHash>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace tavrino {

template <typename Value>
class OrderedNameMap {
public:
    using Entry = std::pair<QString, Value>;

    void set(const QString& name, const Value& value)
    {
        const auto found = index_.constFind(name);
        if (found != index_.constEnd()) {
            entries_[static_cast<std::size_t>(*found)].second = value;
            return;
        }
        index_.insert(name, static_cast<int>(entries_.size()));
        entries_.emplace_back(name, value);
    }

    std::optional<Value> value(const QString& name) const
    {
        const auto found = index_.constFind(name);
        if (found == index_.constEnd())
            return std::nullopt;
        return entries_[static_cast<std::size_t>(*found)].second;
    }

    // Room for `count` names, so filling a large map does not rehash on the way.
    void reserve(int count)
    {
        entries_.reserve(static_cast<std::size_t>(count));
        index_.reserve(count);
    }

    bool contains(const QString& name) const { return index_.contains(name); }
    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }
    bool operator==(const OrderedNameMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<Entry> entries_;
    QHash<QString, int> index_;
};

} // namespace tavrino
