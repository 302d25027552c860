#pragma once
// Parses JSON into an ordered document in linear time. nlohmann's own parser
// looks every key up in the ordered object (a vector), which is quadratic in
// the number of members: a backup with 10,000 icons took 100 ms and more.
// Repeated keys behave as in most JSON readers: the first place, the last value.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace tavrino {

// Arrays and objects nested deeper than this are refused. A backup nests four
// levels; a document a million levels deep would be copied, compared and
// written by recursion and exhaust the stack (1 MB on Windows' main thread).
inline constexpr std::size_t MAX_JSON_NESTING = 512;

// On failure returns false and sets `error` to the parser's message.
bool parse_ordered_json(std::string_view text, nlohmann::ordered_json& document, std::string& error);

// Appends a member the caller knows to be new, without looking for it first.
// The caller reserves room for all of them first: growing the member list
// copies every member value.
void append_new_member(nlohmann::ordered_json& object, std::string key, nlohmann::ordered_json value);

} // namespace tavrino
