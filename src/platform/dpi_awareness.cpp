/*
 * Looks the DPI functions up by name at run time, from the newest to the oldest, so the program
 * still starts on a Windows that lacks some of them.
 */
#include "platform/dpi_awareness.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace tavrino::platform {

#ifdef _WIN32

void enable_dpi_awareness()
{
    using SetContext = BOOL(WINAPI*)(HANDLE);
    using SetAwareness = HRESULT(WINAPI*)(int);
    using SetAware = BOOL(WINAPI*)();

    // Kept loaded for the whole function, as the last fallback looks up a second function in it.
    HMODULE user32 = LoadLibraryW(L"user32.dll");
    if (user32) {
        if (auto set_context = reinterpret_cast<SetContext>(
                reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDpiAwarenessContext")))) {
            // -4 is a pseudo-handle, not an address; INT_PTR sign-extends it to the full pointer
            // width on 64-bit.
            set_context(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4)));  // PER_MONITOR_AWARE_V2
            return;
        }
    }
    if (HMODULE shcore = LoadLibraryW(L"shcore.dll")) {
        if (auto set_awareness = reinterpret_cast<SetAwareness>(
                reinterpret_cast<void*>(GetProcAddress(shcore, "SetProcessDpiAwareness")))) {
            set_awareness(1);  // PROCESS_SYSTEM_DPI_AWARE
            return;
        }
    }
    if (user32) {
        if (auto set_aware = reinterpret_cast<SetAware>(reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDPIAware"))))
            set_aware();
    }
}

#else

void enable_dpi_awareness() {}

#endif

} // namespace tavrino::platform
