// The backup reader: the ordered, linear-time JSON reader must accept exactly
// what nlohmann's own parser accepts and give the same values (the first
// place and the last value of a repeated name); the UTF-8 check must agree
// with the strict decoder; reading never throws, and calls an encoding failure by its name.
#include <QByteArray>
#include <algorithm>

#include "core/backup/backup_file.h"
#include "core/backup/backup_reader.h"
#include "core/json/json_equality.h"
#include "core/json/json_reader.h"
#include "fuzz_input.h"
#include "platform/utf16_text.h"

using namespace tavrino;

namespace {

// The deepest nesting of arrays and objects in the text, brackets inside
// strings left out (only meaningful for text that parses).
std::size_t nesting_of(std::string_view text)
{
    std::size_t depth = 0, deepest = 0;
    bool in_string = false, escaped = false;
    for (const char c : text) {
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::text_of(data, size);

    const auto invalid_at = platform::first_invalid_utf8_offset(text);
    const auto decoded = platform::utf8_to_utf16(text);
    fuzz::check(invalid_at.has_value() != decoded.has_value(), "the UTF-8 check and the decoder disagree");
    if (decoded)
        fuzz::check(platform::utf16_to_utf8(*decoded) == text, "UTF-8 does not survive a trip through UTF-16");

    nlohmann::ordered_json ordered;
    std::string error;
    const bool read = parse_ordered_json(text, ordered, error);
    const auto reference = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    const bool too_deep = nesting_of(text) > MAX_JSON_NESTING;
    fuzz::check(read == (!reference.is_discarded() && !too_deep), "the ordered reader and nlohmann disagree on validity");
    if (read) {
        // Unordered, nlohmann's own document: the same names and values.
        fuzz::check(nlohmann::json(ordered) == reference, "the ordered reader's document differs from nlohmann's");
        JsonEquality equal;
        fuzz::check(equal(ordered, ordered), "a document is not equal to itself");
    }

    const auto parsed = parse_backup_bytes(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    const bool byte_order_mark = text.substr(0, 3) == "\xEF\xBB\xBF";
    // JSON text starts with ASCII: a zero among the first two bytes is UTF-16 or UTF-32.
    const bool wide = text.size() >= 2 && (text[0] == '\0' || text[1] == '\0');
    fuzz::check(std::holds_alternative<nlohmann::ordered_json>(parsed) == (read && !invalid_at && !byte_order_mark && !wide),
                "a backup is read that should not be, or the other way round");
    if (const auto* error = std::get_if<BackupReadError>(&parsed)) {
        const bool encoding = error->kind == BackupReadError::Kind::Encoding;
        fuzz::check(encoding == (invalid_at.has_value() || wide), "an encoding error for valid UTF-8, or none for invalid");
    }
    return 0;
}
