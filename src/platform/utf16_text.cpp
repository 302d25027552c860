/*
 * Converts between UTF-16 and UTF-8 and checks both for well-formed text. The raw byte functions
 * copy code units without judging surrogates; the conversions to and from UTF-8 are strict. Bad
 * UTF-16 throws InvalidTextError, whereas bad UTF-8 gives an empty optional or an offset. One
 * decoder serves both UTF-8 functions, with or without an output string.
 */
#include "platform/utf16_text.h"

#include "platform/shell_error.h"

#include <cstring>

namespace tavrino::platform {
namespace {

bool is_high_surrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Picks the shortest form for the code point: U+20AC takes three bytes, E2 82 AC. Surrogates are
// not checked here; utf16_to_utf8 rejects unpaired ones first.
void append_utf8(std::string& out, char32_t code_point)
{
    if (code_point < 0x80) {
        out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        out += static_cast<char>(0xC0 | (code_point >> 6));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        out += static_cast<char>(0xE0 | (code_point >> 12));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code_point >> 18));
        out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}

} // namespace

std::u16string decode_utf16le_until_nul(const std::uint8_t* bytes, std::size_t size)
{
    std::u16string text;
    // The bound keeps bytes[i + 1] inside the buffer, so an odd last byte is ignored. Without a
    // NUL the text runs to the end.
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const auto unit = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
        if (unit == 0)
            break;
        text += unit;
    }
    return text;
}

std::string encode_utf16le_with_nul(const std::u16string& text)
{
    std::string bytes;
    bytes.reserve((text.size() + 1) * 2);
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    // A UTF-16 terminator is two zero bytes, and both count in the string's size.
    bytes += '\0';
    bytes += '\0';
    return bytes;
}

bool is_valid_utf16(const std::u16string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (is_high_surrogate(text[i])) {
            if (i + 1 >= text.size() || !is_low_surrogate(text[i + 1]))
                return false;
            // Steps over the low half, which would otherwise be taken for an unpaired one on the
            // next round.
            ++i;
        } else if (is_low_surrogate(text[i])) {
            return false;
        }
    }
    return true;
}

std::string utf16_to_utf8(const std::u16string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (is_high_surrogate(unit)) {
            if (i + 1 >= text.size() || !is_low_surrogate(text[i + 1]))
                throw InvalidTextError("unpaired high surrogate in item text at position " + std::to_string(i));
            // Each half carries 10 bits. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            const char32_t code_point = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            append_utf8(out, code_point);
            ++i;
        } else if (is_low_surrogate(unit)) {
            throw InvalidTextError("unpaired low surrogate in item text at position " + std::to_string(i));
        } else {
            append_utf8(out, unit);
        }
    }
    return out;
}

namespace {

// Decodes strictly, appending to `out` when one is given; returns the offset
// of the first byte that is not part of a well-formed sequence, or nothing
// when the whole text is UTF-8.
std::optional<std::size_t> decode_utf8(std::string_view text, std::u16string* out)
{
    // UTF-16 never needs more units than UTF-8 has bytes, so this one reservation is enough.
    if (out)
        out->reserve(text.size());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        // Runs of ASCII, eight bytes at a time: most of a backup is ASCII.
        if (!out) {
            while (i + 8 <= size) {
                std::uint64_t block;
                std::memcpy(&block, text.data() + i, 8);
                // The mask tests the top bit of all eight bytes, so byte order does not matter. A
                // block with a non-ASCII byte is left to the decoder below, and the fast loop is
                // tried again after each sequence.
                if (block & 0x8080808080808080ull)
                    break;
                i += 8;
            }
            // The blocks may have used up the text exactly; reading text[i] would then go past the
            // end.
            if (i >= size)
                break;
        }
        const auto lead = static_cast<unsigned char>(text[i]);
        char32_t code_point = 0;
        std::size_t length = 0;
        if (lead < 0x80) {
            code_point = lead;
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            code_point = lead & 0x1F;
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            code_point = lead & 0x0F;
            length = 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            code_point = lead & 0x07;
            length = 4;
        } else {
            return i;
        }
        // i is below size here, so the subtraction cannot wrap around. A sequence cut off by the
        // end is reported at its lead byte.
        if (length > size - i)
            return i;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return i;
            code_point = (code_point << 6) | (next & 0x3F);
        }
        // The lead byte alone does not rule these out: E0 9F BF decodes to 0x7FF, which fits in
        // two bytes, and F4 90 80 80 to 0x110000. Two-byte forms need no check, as C2 already
        // starts at 0x80.
        const bool overlong = (length == 3 && code_point < 0x800) || (length == 4 && code_point < 0x10000);
        if (overlong || code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF))
            return i;
        if (out) {
            if (code_point >= 0x10000) {
                // Splits the remaining 20 bits: 0x1F600 leaves 0xF600, whose halves 0x3D and 0x200
                // give D83D DE00.
                code_point -= 0x10000;
                *out += static_cast<char16_t>(0xD800 + (code_point >> 10));
                *out += static_cast<char16_t>(0xDC00 + (code_point & 0x3FF));
            } else {
                *out += static_cast<char16_t>(code_point);
            }
        }
        i += length;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::u16string> utf8_to_utf16(std::string_view text)
{
    std::u16string out;
    // A returned offset, even 0, means failure; the part decoded so far is dropped.
    if (decode_utf8(text, &out))
        return std::nullopt;
    return out;
}

std::optional<std::size_t> first_invalid_utf8_offset(std::string_view text)
{
    // Passing no output also enables the eight-byte ASCII loop.
    return decode_utf8(text, nullptr);
}

} // namespace tavrino::platform
