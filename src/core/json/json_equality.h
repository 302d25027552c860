#pragma once
// Equality of two JSON values without recursion, so that no nesting depth
// can exhaust the stack (the main thread on Windows has only 1 MB of it).
// Same meaning as nlohmann's operator==: numbers by value (10 equals 10.0),
// object members in order.
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace tavrino {

class JsonEquality {
public:
    bool operator()(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b);

private:
    // Kept between calls: comparing many small values allocates once.
    std::vector<std::pair<const nlohmann::ordered_json*, const nlohmann::ordered_json*>> pending_;
};

} // namespace tavrino
