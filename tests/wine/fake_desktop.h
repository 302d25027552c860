#pragma once
// The items of the fake shell's desktop, shared by the fake shell (which
// creates them) and the probe (which reads them back across processes).
#include <cwchar>
#include <string>
#include <vector>

namespace fake_desktop {

struct Item {
    std::wstring name;
    int x;
    int y;
};

inline std::vector<Item> items()
{
    return {
        {L"Recycle Bin", 20, 2},
        {L"Caf\u00e9 \u00dcn\u00efcode \u65e5\u672c \U0001F600", 20, 110},
        {std::wstring(200, L'L') + L" long", 20, 220},
        {L"Short", 120, 2},
        {L"Twin", 120, 110},
        {L"Twin", 120, 220},
        {L"", 220, 2},
        {L"Left of the primary monitor", -300, 40},
    };
}

inline const wchar_t* mutex_name() { return L"Global\\Tavrino_SingleInstance_v1"; }

} // namespace fake_desktop
