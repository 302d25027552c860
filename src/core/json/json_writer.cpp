/*
 * Turns an ordered JSON document into indented text. `append_value` walks the tree recursively and
 * appends to one shared output string, handing keys and strings to `append_string` and floats to
 * `format_json_float`. The latter takes the shortest digits from `std::to_chars` and places the
 * decimal point or exponent itself.
 */
#include "core/json/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tavrino {
namespace {

constexpr int kIndent = 4;

void append_string(std::string& out, const std::string& text)
{
    out += '"';
    // Unsigned matters: as negative chars, the bytes of non-ASCII UTF-8 would pass the `c < 0x20`
    // test and be escaped instead of copied.
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (c < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                out += escape;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

void append_value(std::string& out, const ordered_json& value, int depth)
{
    // Members sit one level deeper than the closing bracket: at depth 1 they get 8 spaces and the
    // bracket 4. The opening bracket gets no indentation here, as it follows a key or the caller's
    // own indentation.
    const std::string inner(static_cast<std::size_t>((depth + 1) * kIndent), ' ');
    const std::string outer(static_cast<std::size_t>(depth * kIndent), ' ');
    switch (value.type()) {
    case ordered_json::value_t::object: {
        if (value.empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            // The separator goes before every member but the first, so none trails the last one.
            if (!first)
                out += ",\n";
            first = false;
            out += inner;
            append_string(out, key);
            out += ": ";
            append_value(out, member, depth + 1);
        }
        out += '\n' + outer + '}';
        return;
    }
    case ordered_json::value_t::array: {
        if (value.empty()) {
            out += "[]";
            return;
        }
        out += "[\n";
        bool first = true;
        for (const auto& element : value) {
            if (!first)
                out += ",\n";
            first = false;
            out += inner;
            append_value(out, element, depth + 1);
        }
        out += '\n' + outer + ']';
        return;
    }
    case ordered_json::value_t::string:
        append_string(out, value.get_ref<const std::string&>());
        return;
    case ordered_json::value_t::number_float:
        out += format_json_float(value.get<double>());
        return;
    case ordered_json::value_t::number_integer:
        out += std::to_string(value.get<std::int64_t>());
        return;
    case ordered_json::value_t::number_unsigned:
        out += std::to_string(value.get<std::uint64_t>());
        return;
    case ordered_json::value_t::boolean:
        out += value.get<bool>() ? "true" : "false";
        return;
    default:  // null and discarded values
        out += "null";
        return;
    }
}

} // namespace

std::string format_json_float(double value)
{
    // NaN and infinities have no digits to rearrange, so they must leave before the parsing below.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";

    // Shortest round-trip digits in scientific form, e.g. "-4.91853098e+03".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);
    const std::size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    const int exponent = std::stoi(scientific.substr(e + 1));

    // The sign is set aside so that `digits` holds digits alone. Negative zero keeps its sign and
    // comes out as "-0.0".
    std::string sign;
    if (!mantissa.empty() && mantissa[0] == '-') {
        sign = "-";
        mantissa.erase(0, 1);
    }
    std::string digits;
    for (char c : mantissa) {
        if (c != '.')
            digits += c;
    }
    // The value is 0.DIGITS times ten to the power `point`.
    const int point = exponent + 1;
    // For 4918.53098 the digits are 491853098, `exponent` is 3, `point` is 4 and `count` is 9.
    const int count = static_cast<int>(digits.size());

    // 0.0001 has `point` -3 and stays positional, while 0.00001 has -4 and becomes "1e-05". At the
    // upper end 1e15 is still written out, and 1e16, with `point` 17, becomes "1e+16".
    if (point <= -4 || point > 16) {
        std::string text = sign + digits.substr(0, 1);
        if (count > 1)
            text += '.' + digits.substr(1);
        char exponent_text[16];
        std::snprintf(exponent_text, sizeof exponent_text, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return text + exponent_text;
    }
    // Leading zeros fill the gap: 0.0001 needs three of them before its digit 1.
    if (point <= 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    // The point falls inside the digits: four of them before it give "4918.53098".
    if (point < count)
        return sign + digits.substr(0, static_cast<std::size_t>(point)) + '.' + digits.substr(static_cast<std::size_t>(point));
    // A whole number is padded with zeros up to the point; 100 has the single digit 1 and `point`
    // 3, giving "100.0". The ".0" keeps it recognisable as a float when read back.
    return sign + digits + std::string(static_cast<std::size_t>(point - count), '0') + ".0";
}

std::string write_json_document(const ordered_json& document)
{
    std::string out;
    append_value(out, document, 0);
    return out;
}

} // namespace tavrino
