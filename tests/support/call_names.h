#pragma once
// The Windows SDK names of the values the program passes to the shell, so
// that the simulated shell's record of calls reads like the Win32 code that
// made them. Values without a name are written as numbers.
#include <cstdint>
#include <string>

namespace tavrino::test {

std::string message_name(std::uint32_t message);        // "WM_SETREDRAW", else "0x0400"
std::string show_command_name(int command);             // "SW_HIDE", "SW_SHOW", ..., else "42"
std::string system_metric_name(int index);              // "SM_CXVIRTUALSCREEN", else "0"
std::string timeout_flags_name(std::uint32_t flags);    // "SMTO_ABORTIFHUNG", "SMTO_BLOCK|SMTO_ABORTIFHUNG"

} // namespace tavrino::test
