#pragma once
// Taking a machine-wide named mutex through the shell, telling a mutex that
// another process already holds apart from one this call created.
#include <string>

#include "platform/shell_api.h"

namespace tavrino::platform {

struct NamedMutex {
    enum class Outcome { Created, AlreadyExists, Failed };
    Outcome outcome = Outcome::Failed;
    MutexHandle handle = 0;  // open for Created; closed again for AlreadyExists
};

NamedMutex acquire_named_mutex(ShellApi& api, const std::u16string& name);

} // namespace tavrino::platform
