#pragma once
// Numeric values of the Windows SDK names the program uses. Kept free of
// <windows.h> so the same numbers serve the simulated shell and the tests;
// since <windows.h> defines these names as macros, a file includes one or
// the other, never both.
#include <cstdint>

namespace tavrino::win32 {

// List-view and window messages.
inline constexpr std::uint32_t WM_SETREDRAW = 0x000B;
inline constexpr std::uint32_t WM_CLOSE = 0x0010;
inline constexpr std::uint32_t WM_SETTINGCHANGE = 0x001A;
inline constexpr std::uint32_t LVM_GETITEMCOUNT = 0x1004;
inline constexpr std::uint32_t LVM_SETITEMPOSITION = 0x100F;
inline constexpr std::uint32_t LVM_GETITEMPOSITION = 0x1010;
inline constexpr std::uint32_t LVM_GETITEMTEXTW = 0x1073;

inline constexpr std::uint32_t LVIF_TEXT = 0x0001;

// Process access and virtual memory.
inline constexpr std::uint32_t PROCESS_ALL_ACCESS = 0x001FFFFF;
inline constexpr std::uint32_t MEM_COMMIT = 0x1000;
inline constexpr std::uint32_t MEM_RELEASE = 0x8000;
inline constexpr std::uint32_t PAGE_READWRITE = 0x04;

// ShowWindow commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;

// GetSystemMetrics indexes for the virtual screen.
inline constexpr int SM_XVIRTUALSCREEN = 76;
inline constexpr int SM_YVIRTUALSCREEN = 77;
inline constexpr int SM_CXVIRTUALSCREEN = 78;
inline constexpr int SM_CYVIRTUALSCREEN = 79;

// SendMessageTimeoutW.
inline constexpr std::uint32_t SMTO_ABORTIFHUNG = 0x0002;
inline constexpr std::uintptr_t HWND_BROADCAST = 0xFFFF;

// GetLastError codes the program tells apart or the simulated shell reports.
inline constexpr std::uint32_t ERROR_SUCCESS = 0;
inline constexpr std::uint32_t ERROR_ACCESS_DENIED = 5;
inline constexpr std::uint32_t ERROR_INVALID_HANDLE = 6;
inline constexpr std::uint32_t ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr std::uint32_t ERROR_INVALID_PARAMETER = 87;
inline constexpr std::uint32_t ERROR_ALREADY_EXISTS = 183;
inline constexpr std::uint32_t ERROR_PARTIAL_COPY = 299;
inline constexpr std::uint32_t ERROR_NOACCESS = 998;
inline constexpr std::uint32_t ERROR_INVALID_WINDOW_HANDLE = 1400;
inline constexpr std::uint32_t ERROR_TIMEOUT = 1460;

} // namespace tavrino::win32
