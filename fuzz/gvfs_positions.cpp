// The position strings caja, nemo and GNOME's extension keep in gvfs metadata
// ("x,y"), each line of the input one string: a string is read exactly when
// it is two whole numbers that fit an int, the first followed by a comma and
// the second by nothing (blanks and a sign before each, as "%d" reads them);
// what is read is written back as text that reads the same.
#include <cctype>
#include <climits>
#include <optional>
#include <string>

#include "fuzz_input.h"
#include "platform/linux/gvfs_icon_store.h"

using namespace tavrino;

namespace {

// A second reading, digit by digit, to hold the parser to.
std::optional<long long> number(const std::string& text, std::size_t& at)
{
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    const std::size_t first = at;
    long long value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        if (value <= 1LL << 40)
            value = value * 10 + (text[at] - '0');
        ++at;
    }
    if (at == first)
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<std::pair<int, int>> expected(const std::string& text)
{
    std::size_t at = 0;
    const auto x = number(text, at);
    if (!x || at >= text.size() || text[at] != ',')
        return std::nullopt;
    ++at;
    const auto y = number(text, at);
    if (!y || at != text.size())
        return std::nullopt;
    if (*x < INT_MIN || *x > INT_MAX || *y < INT_MIN || *y > INT_MAX)
        return std::nullopt;
    return std::make_pair(static_cast<int>(*x), static_cast<int>(*y));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(fuzz::text_of(data, size));
    std::size_t start = 0;
    while (start <= input.size()) {
        const auto end = input.find('\n', start);
        const std::string line = input.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? input.size() + 1 : end + 1;
        // Metadata values are C strings: what follows a NUL is not seen.
        const std::string value = line.substr(0, line.find('\0'));
        const auto position = platform::parse_gvfs_position(value.c_str());
        fuzz::check(position == expected(value), "a position read otherwise than its digits say");
        if (position) {
            const std::string text = platform::gvfs_position_text(position->first, position->second);
            fuzz::check(platform::parse_gvfs_position(text.c_str()) == position, "a written position reads otherwise");
        }
    }
    fuzz::check(!platform::parse_gvfs_position(nullptr), "no value read as a position");
    return 0;
}
