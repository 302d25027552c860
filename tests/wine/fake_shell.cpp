// A stand-in for Explorer under Wine: "Progman" > "SHELLDLL_DefView" > a real
// comctl32 "SysListView32" in icon view without auto-arrange, holding the
// items of fake_desktop.h; with --workerw the view hangs under a top-level
// "WorkerW" instead. Prints "ready" once everything is in place, and quits
// when Progman gets WM_CLOSE (or after its lifetime, two minutes unless
// --lifetime SECONDS says otherwise, so it can never linger).
//   --hold-instance-mutex  holds the program's single-instance mutex, as a
//                          running copy of the program would
//   --icons N              N icons "Icon 1" ... "Icon N" on a grid instead of
//                          the fixed desktop (for measurements)
// The same program, started again with one of these, talks to the running
// shell and ends:
//   --report    the running shell prints "item X Y NAME" for every icon and
//               then "end" on its standard output (its own read-back)
//   --shuffle   the running shell moves every icon somewhere else
//   --close     the running shell ends
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fake_desktop.h"

namespace {

constexpr UINT REPORT_MESSAGE = WM_APP + 1;
constexpr UINT SHUFFLE_MESSAGE = WM_APP + 2;

HWND g_list = nullptr;

std::string utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

// Read in this process, straight from the control: what the desktop shows.
void report_items()
{
    const int count = static_cast<int>(SendMessageW(g_list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        POINT point{};
        SendMessageW(g_list, LVM_GETITEMPOSITION, i, reinterpret_cast<LPARAM>(&point));
        wchar_t name[600] = {};
        LVITEMW item{};
        item.iSubItem = 0;
        item.pszText = name;
        item.cchTextMax = 600;
        SendMessageW(g_list, LVM_GETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
        std::printf("item %ld %ld %s\n", point.x, point.y, utf8(name).c_str());
    }
    std::printf("end\n");
    std::fflush(stdout);
}

// Every icon to another place, none where it was.
void shuffle_items()
{
    const int count = static_cast<int>(SendMessageW(g_list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        POINT point{};
        SendMessageW(g_list, LVM_GETITEMPOSITION, i, reinterpret_cast<LPARAM>(&point));
        SendMessageW(g_list, LVM_SETITEMPOSITION, i, MAKELPARAM(point.x + 333 + 7 * i, point.y + 211));
    }
}

LRESULT CALLBACK top_level_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_TIMER:
        DestroyWindow(window);
        return 0;
    case REPORT_MESSAGE:
        report_items();
        return 1;
    case SHUFFLE_MESSAGE:
        shuffle_items();
        return 1;
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

void register_class(const wchar_t* name, WNDPROC procedure)
{
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = name;
    RegisterClassW(&window_class);
}

void pump_messages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool has_option(int argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

int number_option(int argc, char** argv, const char* option, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return std::atoi(argv[i + 1]);
    }
    return fallback;
}

// Talks to the running shell; SendMessage returns once it has acted.
int control_running_shell(UINT message)
{
    const HWND progman = FindWindowW(L"Progman", nullptr);
    if (!progman) {
        std::printf("no fake shell runs\n");
        return 1;
    }
    if (message == WM_CLOSE)
        PostMessageW(progman, WM_CLOSE, 0, 0);
    else
        SendMessageW(progman, message, 0, 0);
    return 0;
}

std::vector<fake_desktop::Item> desktop_items(int generated)
{
    if (generated <= 0)
        return fake_desktop::items();
    std::vector<fake_desktop::Item> items;
    for (int i = 0; i < generated; ++i)
        items.push_back({L"Icon " + std::to_wstring(i + 1), 20 + (i / 20) * 90, 2 + (i % 20) * 100});
    return items;
}

} // namespace

int main(int argc, char** argv)
{
    if (has_option(argc, argv, "--report"))
        return control_running_shell(REPORT_MESSAGE);
    if (has_option(argc, argv, "--shuffle"))
        return control_running_shell(SHUFFLE_MESSAGE);
    if (has_option(argc, argv, "--close"))
        return control_running_shell(WM_CLOSE);
    const bool workerw = has_option(argc, argv, "--workerw");
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    register_class(L"Progman", top_level_procedure);
    register_class(L"WorkerW", DefWindowProcW);
    register_class(L"SHELLDLL_DefView", DefWindowProcW);

    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const HANDLE mutex = has_option(argc, argv, "--hold-instance-mutex")
        ? CreateMutexW(nullptr, TRUE, fake_desktop::mutex_name())
        : nullptr;
    HWND progman = CreateWindowExW(0, L"Progman", L"Program Manager", WS_POPUP | WS_VISIBLE, 0, 0, 1024, 768,
                                   nullptr, nullptr, instance, nullptr);
    HWND view_parent = progman;
    if (workerw) {
        CreateWindowExW(0, L"WorkerW", L"", WS_POPUP | WS_VISIBLE, 0, 0, 1024, 768, nullptr, nullptr, instance, nullptr);
        view_parent = CreateWindowExW(0, L"WorkerW", L"", WS_POPUP | WS_VISIBLE, 0, 0, 1024, 768, nullptr, nullptr,
                                      instance, nullptr);
    }
    HWND view = CreateWindowExW(0, L"SHELLDLL_DefView", L"", WS_CHILD | WS_VISIBLE, 0, 0, 1024, 768, view_parent,
                                nullptr, instance, nullptr);
    HWND list = CreateWindowExW(0, WC_LISTVIEWW, L"FolderView", WS_CHILD | WS_VISIBLE | LVS_ICON, 0, 0, 1024, 768,
                                view, nullptr, instance, nullptr);
    if (!progman || !view || !list) {
        std::printf("failed to create the windows\n");
        return 1;
    }

    g_list = list;
    const auto desktop = desktop_items(number_option(argc, argv, "--icons", 0));
    for (std::size_t i = 0; i < desktop.size(); ++i) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(i);
        item.pszText = const_cast<wchar_t*>(desktop[i].name.c_str());
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    // A list view that has never painted replaces earlier positions by its default rows.
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    pump_messages();
    for (std::size_t i = 0; i < desktop.size(); ++i)
        SendMessageW(list, LVM_SETITEMPOSITION, i, MAKELPARAM(desktop[i].x, desktop[i].y));
    pump_messages();

    SetTimer(progman, 1, 1000u * static_cast<UINT>(number_option(argc, argv, "--lifetime", 120)), nullptr);
    std::printf("ready\n");
    std::fflush(stdout);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (mutex)
        CloseHandle(mutex);
    return 0;
}
