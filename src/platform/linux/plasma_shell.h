#pragma once
// The running plasmashell on the session bus: its scripting, which gives the
// live `positions` of screen 0's desktop (the file follows a move only
// seconds later), and whether it is up (its name has an owner once its
// desktop is set up). Each call waits a few seconds at most.
#include <optional>
#include <string>

namespace tavrino::platform {

// Empty when the shell does not answer.
std::optional<std::string> plasma_live_positions();
bool plasma_on_bus();

} // namespace tavrino::platform
