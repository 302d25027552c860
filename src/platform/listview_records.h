#pragma once
// Byte layouts exchanged with the shell's list view through its memory.
#include <array>
#include <cstddef>
#include <cstdint>

namespace tavrino::platform {

// Leading members of LVITEMW in its 64-bit layout, up to and including lParam.
inline constexpr std::size_t LVITEMW_RECORD_SIZE = 48;
inline constexpr std::size_t LVITEMW_OFFSET_MASK = 0;
inline constexpr std::size_t LVITEMW_OFFSET_ITEM = 4;
inline constexpr std::size_t LVITEMW_OFFSET_SUBITEM = 8;
inline constexpr std::size_t LVITEMW_OFFSET_STATE = 12;
inline constexpr std::size_t LVITEMW_OFFSET_STATE_MASK = 16;
inline constexpr std::size_t LVITEMW_OFFSET_TEXT = 24;
inline constexpr std::size_t LVITEMW_OFFSET_TEXT_MAX = 32;
inline constexpr std::size_t LVITEMW_OFFSET_IMAGE = 36;
inline constexpr std::size_t LVITEMW_OFFSET_LPARAM = 40;

using LvItemRecord = std::array<std::uint8_t, LVITEMW_RECORD_SIZE>;

// The record asking for the text of item `item` into `text_capacity` UTF-16
// code units at `text_address`.
LvItemRecord encode_text_request(std::int32_t item, std::uint64_t text_address, std::int32_t text_capacity);

struct DecodedTextRequest {
    std::uint32_t mask;
    std::int32_t item;
    std::int32_t sub_item;
    std::uint64_t text_address;
    std::int32_t text_capacity;
};
DecodedTextRequest decode_text_request(const std::uint8_t* record);

struct ItemPoint {
    std::int32_t x;
    std::int32_t y;
    bool operator==(const ItemPoint& other) const { return x == other.x && y == other.y; }
};

// POINT: two signed 32-bit little-endian integers.
ItemPoint decode_point(const std::uint8_t* bytes);
std::array<std::uint8_t, 8> encode_point(ItemPoint point);

// LVM_SETITEMPOSITION's lParam: x in the low 16 bits, y in the next 16, each
// as a 16-bit two's-complement value. Coordinates outside int16 wrap around.
std::intptr_t pack_item_position(std::int64_t x, std::int64_t y);
ItemPoint unpack_item_position(std::intptr_t lparam);

// Little-endian helpers.
void store_u32(std::uint8_t* out, std::uint32_t value);
void store_u64(std::uint8_t* out, std::uint64_t value);
std::uint32_t load_u32(const std::uint8_t* in);
std::uint64_t load_u64(const std::uint8_t* in);

} // namespace tavrino::platform
