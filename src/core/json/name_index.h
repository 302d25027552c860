#pragma once
// Places of names in a list, found by hash. Open addressing over a flat
// array that keeps each name's hash, so a probe compares names only when
// the hashes match and growing never touches the names. QHash compares the
// names themselves at every probe (a cache miss each, with 100,000 icon
// names), and std::unordered_map allocates a node per name.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace tavrino {

class NameIndex {
public:
    // The place already stored for `name`; otherwise stores `place` for it
    // and returns nothing. `name_at(place)` gives the name at a stored place.
    template <typename NameAt>
    std::optional<std::size_t> find_or_insert(std::string_view name, std::size_t place, const NameAt& name_at)
    {
        if ((used_ + 1) * 2 > slots_.size())
            grow();
        const std::uint64_t hash = hash_of(name);
        for (std::size_t i = hash & mask(); ; i = (i + 1) & mask()) {
            Slot& slot = slots_[i];
            if (slot.place_plus_one == 0) {
                slot = {hash, place + 1};
                ++used_;
                return std::nullopt;
            }
            if (slot.hash == hash && name_at(slot.place_plus_one - 1) == name)
                return slot.place_plus_one - 1;
        }
    }

    template <typename NameAt>
    std::optional<std::size_t> find(std::string_view name, const NameAt& name_at) const
    {
        if (slots_.empty())
            return std::nullopt;
        const std::uint64_t hash = hash_of(name);
        for (std::size_t i = hash & mask(); ; i = (i + 1) & mask()) {
            const Slot& slot = slots_[i];
            if (slot.place_plus_one == 0)
                return std::nullopt;
            if (slot.hash == hash && name_at(slot.place_plus_one - 1) == name)
                return slot.place_plus_one - 1;
        }
    }

    // Room for `count` names without growing.
    void reserve(std::size_t count)
    {
        while (count * 2 > slots_.size())
            grow();
    }

    void clear()
    {
        slots_.clear();
        used_ = 0;
    }

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::size_t place_plus_one = 0;  // 0: empty
    };

    static std::uint64_t hash_of(std::string_view name) { return std::hash<std::string_view>()(name); }
    std::size_t mask() const { return slots_.size() - 1; }

    // Doubles the table (at least 16 slots), placing each entry by its kept hash.
    void grow()
    {
        std::vector<Slot> old(std::max<std::size_t>(16, slots_.size() * 2));
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.place_plus_one == 0)
                continue;
            std::size_t i = slot.hash & mask();
            while (slots_[i].place_plus_one != 0)
                i = (i + 1) & mask();
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_;  // a power of two in size, at most half full
    std::size_t used_ = 0;
};

} // namespace tavrino
