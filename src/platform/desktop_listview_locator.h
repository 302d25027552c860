#pragma once
#include "platform/shell_api.h"

namespace tavrino::platform {

// The desktop's list view: Progman > SHELLDLL_DefView > SysListView32, or,
// when the view hangs under another top-level window (a "WorkerW"), the
// first one found by enumerating all top-level windows. 0 when there is none.
WindowHandle find_desktop_listview(ShellApi& shell);

struct ListViewLookup {
    WindowHandle handle = 0;
    bool found_again = false;  // the held handle was dead and another list view was found
};

// `held` while it still is a list view; otherwise (the shell restarted and
// its windows are gone) the desktop list view found now, or `held` again when
// there is none yet, so the caller's operation fails on it as before.
ListViewLookup refresh_desktop_listview(ShellApi& shell, WindowHandle held);

// The desktop view window (SHELLDLL_DefView) found the same way.
WindowHandle find_desktop_view(ShellApi& shell);

} // namespace tavrino::platform
