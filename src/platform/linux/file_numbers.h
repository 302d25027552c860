#pragma once
// Numbers in the files other programs write for their desktops. A number
// that does not fit is no number: a value made up from it by an overflow
// would become an icon's position.
#include <optional>
#include <string_view>

namespace tavrino::platform {

// The whole text as one whole number that fits an int, and nothing else.
std::optional<int> whole_number(std::string_view text);

// A whole number at `at` as "%d" reads one (blanks, then a sign), within
// [min, max]; `at` then stands past it. Nothing, and `at` unchanged, else.
std::optional<int> leading_number(const char*& at, long min, long max);

// The largest coordinate X and the desktops' settings hold.
inline constexpr long kMaxScreenCoordinate = 32767;

} // namespace tavrino::platform
