#pragma once
#include "shell_api.h"

namespace tavrino::platform {

// The desktop's list view: Progman > SHELLDLL_DefView > SysListView32, or,
// when the view hangs under another top-level window (a "WorkerW"), the
// first one found by enumerating all top-level windows. 0 when there is none.
WindowHandle find_desktop_listview(ShellApi& shell);

// The desktop view window (SHELLDLL_DefView) found the same way.
WindowHandle find_desktop_view(ShellApi& shell);

} // namespace tavrino::platform
