#pragma once
// A JSON value as a person reads it: text as itself, nothing for null, any
// other value (a number where text was expected, a list) in JSON notation.
#include <QString>
#include <nlohmann/json.hpp>

namespace tavrino {

QString json_value_text(const nlohmann::ordered_json& value);

} // namespace tavrino
