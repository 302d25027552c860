#pragma once
// Writes JSON exactly as the backup format asks: four-space indentation, one
// member or element per line, non-ASCII characters as themselves, and floats
// in the shortest form that reads back to the same value. nlohmann's dump()
// differs in its float notation (exponent thresholds, shortest digits), so
// the layout is written here and nlohmann only holds the ordered document.
#include <nlohmann/json.hpp>
#include <string>

namespace tavrino {

using ordered_json = nlohmann::ordered_json;

// The document as UTF-8 text, with "\n" line breaks and no final line break.
std::string write_json_document(const ordered_json& document);

// A double in the shortest round-trip form, with a decimal point or an
// exponent: 1.0, 4918.53098, 1e-05, 1e+16, NaN, Infinity.
std::string format_json_float(double value);

} // namespace tavrino
