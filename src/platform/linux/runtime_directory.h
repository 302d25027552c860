#pragma once
// A runtime directory for sessions that have none (cron, a bare shell, a
// container): XDG lets a program fall back to a directory of its own with
// the same guarantees, owned by the user and closed to everyone else.
#include <string>
#include <sys/types.h>

namespace tavrino::platform {

// `<temp_root>/runtime-<uid>`, made with mode 0700 when missing. An existing
// one is used only when it is a real directory (not a link) owned by `uid`;
// its mode is narrowed to 0700. Returns the path, or "" when there is none
// to be had (the caller then leaves the decision, and its warning, to Qt).
std::string private_runtime_directory(const std::string& temp_root, uid_t uid);

} // namespace tavrino::platform
