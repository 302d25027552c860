#pragma once
// UTF-16 text as the list view hands it over, and conversions that refuse
// malformed input instead of replacing it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrino::platform {

// Code units of little-endian UTF-16 up to the first NUL (or the end).
std::u16string decode_utf16le_until_nul(const std::uint8_t* bytes, std::size_t size);

// UTF-16LE bytes of `text` followed by a NUL code unit.
std::string encode_utf16le_with_nul(const std::u16string& text);

bool is_valid_utf16(const std::u16string& text);
// Throws InvalidTextError on an unpaired surrogate.
std::string utf16_to_utf8(const std::u16string& text);
// Empty optional when `text` is not valid UTF-8.
std::optional<std::u16string> utf8_to_utf16(std::string_view text);
// Offset of the first byte that breaks UTF-8, or nothing for valid text.
// Reads in place: a backup of many megabytes is checked without a copy.
std::optional<std::size_t> first_invalid_utf8_offset(std::string_view text);

} // namespace tavrino::platform
