// A stand-in for Explorer under Wine: "Progman" > "SHELLDLL_DefView" > a real
// comctl32 "SysListView32" in icon view without auto-arrange, holding the
// items of fake_desktop.h; with --workerw the view hangs under a top-level
// "WorkerW" instead. Holds the single-instance mutex, prints "ready" once
// everything is in place, and quits when Progman gets WM_CLOSE (or after
// two minutes, so it can never linger).
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "fake_desktop.h"

namespace {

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

} // namespace

int main(int argc, char** argv)
{
    const bool workerw = argc > 1 && std::strcmp(argv[1], "--workerw") == 0;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    register_class(L"Progman", top_level_procedure);
    register_class(L"WorkerW", DefWindowProcW);
    register_class(L"SHELLDLL_DefView", DefWindowProcW);

    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const HANDLE mutex = CreateMutexW(nullptr, TRUE, fake_desktop::mutex_name());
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

    const auto desktop = fake_desktop::items();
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

    SetTimer(progman, 1, 120000, nullptr);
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
