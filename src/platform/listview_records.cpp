/*
 * Converts list view requests, points and packed positions to and from the exact bytes and bits
 * the messages use. Everything goes through the four little-endian helpers at the top, so the
 * result depends neither on the host's byte order nor on struct padding. Each encoder has a
 * decoder that reverses it, except that packed positions keep just 16 bits per coordinate.
 */
#include "platform/listview_records.h"

#include "platform/win32_constants.h"

namespace tavrino::platform {

void store_u32(std::uint8_t* out, std::uint32_t value)
{
    // The lowest byte goes first: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void store_u64(std::uint8_t* out, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t load_u32(const std::uint8_t* in)
{
    std::uint32_t value = 0;
    // Starts at the highest byte, so each shift makes room for the next lower one.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | in[i];
    return value;
}

std::uint64_t load_u64(const std::uint8_t* in)
{
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | in[i];
    return value;
}

LvItemRecord encode_text_request(std::int32_t item, std::uint64_t text_address, std::int32_t text_capacity)
{
    LvItemRecord record{};  // state, stateMask, padding, iImage and lParam stay 0
    store_u32(record.data() + LVITEMW_OFFSET_MASK, win32::LVIF_TEXT);
    store_u32(record.data() + LVITEMW_OFFSET_ITEM, static_cast<std::uint32_t>(item));
    // Subitem 0 is the item itself, whose text is its label.
    store_u32(record.data() + LVITEMW_OFFSET_SUBITEM, 0);
    store_u64(record.data() + LVITEMW_OFFSET_TEXT, text_address);
    store_u32(record.data() + LVITEMW_OFFSET_TEXT_MAX, static_cast<std::uint32_t>(text_capacity));
    return record;
}

// Reads up to the end of the text capacity field, so record must hold at least 36 bytes.
DecodedTextRequest decode_text_request(const std::uint8_t* record)
{
    DecodedTextRequest request{};
    request.mask = load_u32(record + LVITEMW_OFFSET_MASK);
    request.item = static_cast<std::int32_t>(load_u32(record + LVITEMW_OFFSET_ITEM));
    request.sub_item = static_cast<std::int32_t>(load_u32(record + LVITEMW_OFFSET_SUBITEM));
    request.text_address = load_u64(record + LVITEMW_OFFSET_TEXT);
    request.text_capacity = static_cast<std::int32_t>(load_u32(record + LVITEMW_OFFSET_TEXT_MAX));
    return request;
}

ItemPoint decode_point(const std::uint8_t* bytes)
{
    // Needs 8 readable bytes. The casts restore the sign: 0xFFFFFFFF becomes -1.
    return {static_cast<std::int32_t>(load_u32(bytes)), static_cast<std::int32_t>(load_u32(bytes + 4))};
}

std::array<std::uint8_t, 8> encode_point(ItemPoint point)
{
    std::array<std::uint8_t, 8> bytes{};
    store_u32(bytes.data(), static_cast<std::uint32_t>(point.x));
    store_u32(bytes.data() + 4, static_cast<std::uint32_t>(point.y));
    return bytes;
}

std::intptr_t pack_item_position(std::int64_t x, std::int64_t y)
{
    // Unsigned arithmetic keeps the low 16 bits of negative values as two's complement.
    const auto low = static_cast<std::uint64_t>(x) & 0xFFFFu;
    // For x = -8 and y = 100 the halves are 0xFFF8 and 0x0064, packed as 0x0064FFF8.
    const auto high = static_cast<std::uint64_t>(y) & 0xFFFFu;
    return static_cast<std::intptr_t>((high << 16) | low);
}

ItemPoint unpack_item_position(std::intptr_t lparam)
{
    const auto bits = static_cast<std::uint64_t>(lparam);
    // Going through int16 extends the sign, so 0xFFF8 comes back as -8 and not 65528. Bits above
    // the low 32 are ignored.
    return {static_cast<std::int16_t>(bits & 0xFFFFu), static_cast<std::int16_t>((bits >> 16) & 0xFFFFu)};
}

} // namespace tavrino::platform
