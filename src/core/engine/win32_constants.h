#pragma once
// The list-view message numbers and memory flags the engine sends through
// the shell, by the names the rest of the program's documentation uses.
#include <cstdint>

#include "platform/win32_constants.h"

namespace tavrino {

struct Win32Constants {
    static constexpr std::uint32_t LVM_GETITEMCOUNT = win32::LVM_GETITEMCOUNT;
    static constexpr std::uint32_t LVM_GETITEMTEXTW = win32::LVM_GETITEMTEXTW;
    static constexpr std::uint32_t LVM_GETITEMPOSITION = win32::LVM_GETITEMPOSITION;
    static constexpr std::uint32_t LVM_SETITEMPOSITION = win32::LVM_SETITEMPOSITION;
    static constexpr std::uint32_t MEM_COMMIT = win32::MEM_COMMIT;
    static constexpr std::uint32_t MEM_RELEASE = win32::MEM_RELEASE;
    static constexpr std::uint32_t PAGE_READWRITE = win32::PAGE_READWRITE;
};

} // namespace tavrino
