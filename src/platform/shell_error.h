#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tavrino::platform {

// A failed shell operation: what was attempted and the system's error text.
class ShellError : public std::runtime_error {
public:
    ShellError(const std::string& what, std::uint32_t code = 0)
        : std::runtime_error(what), code_(code) {}
    std::uint32_t code() const noexcept { return code_; }

private:
    std::uint32_t code_;
};

// A list-view item name that is not valid UTF-16 (an unpaired surrogate).
class InvalidTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tavrino::platform
