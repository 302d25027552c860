/*
 * Compares two JSON trees with an explicit stack of node pairs in place of recursion. Each round
 * takes one pair, and containers of equal size push their children. The first mismatch ends the
 * comparison; an emptied stack means equality.
 */
#include "core/json/json_equality.h"

namespace tavrino {

bool JsonEquality::operator()(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b)
{
    // An earlier call that returned false may have left pairs behind.
    pending_.clear();
    pending_.emplace_back(&a, &b);
    while (!pending_.empty()) {
        // Copied, not referenced, because `pop_back` destroys the element.
        const auto [x, y] = pending_.back();
        pending_.pop_back();
        if (x->is_array() && y->is_array()) {
            if (x->size() != y->size())
                return false;
            for (std::size_t i = 0; i < x->size(); ++i)
                pending_.emplace_back(&(*x)[i], &(*y)[i]);
        } else if (x->is_object() && y->is_object()) {
            if (x->size() != y->size())
                return false;
            const auto& left = x->get_ref<const nlohmann::ordered_json::object_t&>();
            const auto& right = y->get_ref<const nlohmann::ordered_json::object_t&>();
            for (std::size_t i = 0; i < left.size(); ++i) {
                // The base class's operator indexes by position; the object type's own one looks
                // up a key.
                const auto& l = left.Container::operator[](i);
                const auto& r = right.Container::operator[](i);
                if (l.first != r.first)
                    return false;
                pending_.emplace_back(&l.second, &r.second);
            }
        } else if (x->is_structured() || y->is_structured()) {
            return false;
        } else if (*x != *y) {  // two scalars: no recursion here
            return false;
        }
    }
    return true;
}

} // namespace tavrino
