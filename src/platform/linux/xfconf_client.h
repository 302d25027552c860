#pragma once
// Reads and sets Xfce settings through the xfconf daemon on the session bus
// (what xfconf-query does), without starting a process per call.
#include <optional>
#include <string>

namespace tavrino::platform {

// The integer value of a property; empty when it is not set or the daemon is unreachable.
std::optional<int> xfconf_get_int(const std::string& channel, const std::string& property);
bool xfconf_set_int(const std::string& channel, const std::string& property, int value, std::string* error);

} // namespace tavrino::platform
