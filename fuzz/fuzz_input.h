#pragma once
// Helpers shared by the fuzz targets: the input as text, and a failure that
// stops the fuzzer with a message (libFuzzer keeps the input that caused it).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tavrino::fuzz {

inline std::string_view text_of(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void check(bool condition, const char* what)
{
    if (!condition)
        fail(what);
}

} // namespace tavrino::fuzz
