/*
 * Turns text into integers and returns nothing for malformed or out-of-range input.
 */
#include "platform/linux/file_numbers.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>

namespace tavrino::platform {

std::optional<int> whole_number(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    // The end check refuses "12px", which from_chars alone would accept as 12.
    if (failure != std::errc() || stop != end || text.empty())
        return std::nullopt;
    return value;
}

std::optional<int> leading_number(const char*& at, long min, long max)
{
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    const long value = std::strtol(at, &end, 10);
    if (end == at || errno == ERANGE || value < min || value > max)
        return std::nullopt;
    at = end;
    return static_cast<int>(value);
}

} // namespace tavrino::platform
