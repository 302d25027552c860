// Drives the program's own Win32 backend and list-view protocol against the
// fake shell in another process, and fails unless every check holds.
// The SDK's macros name the messages here: the program's own constants
// header spells the same names and cannot share a file with <windows.h>.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "fake_desktop.h"
#include "platform/desktop_listview_locator.h"
#include "platform/listview_records.h"
#include "platform/listview_session.h"
#include "platform/utf16_text.h"
#include "platform/win32/win32_shell.h"

using namespace tavrino::platform;

namespace {

// Exercises the Win32 backend on a desktop list view that belongs to another process, and turns
// the results into an exit code. main looks the list view up once and passes its handle to the
// check functions, which report through check() into two global tallies. CountingShell forwards to
// the real backend and keeps the totals that main compares at the end. A fake shell with the fixed
// items must already be running, and the restart check comes after the others because it ends that
// shell.
int g_passed = 0;
int g_failures = 0;

void check(bool condition, const std::string& what)
{
    std::printf("%s %s\n", condition ? "ok  " : "FAIL", what.c_str());
    // The conditional yields the chosen counter itself, not a copy, so the increment lands in the
    // global.
    ++(condition ? g_passed : g_failures);
}

// The real backend, counting what it hands out and takes back.
class CountingShell : public Win32Shell {
public:
    int processes_opened = 0, processes_closed = 0, blocks_allocated = 0, blocks_freed = 0;

    // A failed open returns zero and is not counted, since it leaves nothing to close.
    ProcessHandle open_process(std::uint32_t access, bool inherit, ProcessId pid) override
    {
        const ProcessHandle process = Win32Shell::open_process(access, inherit, pid);
        if (process) {
            ++processes_opened;
            open_ = process;
        }
        return process;
    }
    bool close_handle(std::uintptr_t handle) override
    {
        if (handle == open_)
            ++processes_closed;
        return Win32Shell::close_handle(handle);
    }
    RemoteAddress virtual_alloc_ex(ProcessHandle process, RemoteAddress preferred, std::size_t size,
                                   std::uint32_t type, std::uint32_t protect) override
    {
        const RemoteAddress block = Win32Shell::virtual_alloc_ex(process, preferred, size, type, protect);
        if (block)
            ++blocks_allocated;
        return block;
    }
    // Counts only the frees the backend reports as successful, so a refused free leaves the totals
    // unequal in main.
    bool virtual_free_ex(ProcessHandle process, RemoteAddress address, std::size_t size, std::uint32_t type) override
    {
        const bool freed = Win32Shell::virtual_free_ex(process, address, size, type);
        if (freed)
            ++blocks_freed;
        return freed;
    }

private:
    ProcessHandle open_ = 0;
};

std::wstring class_of(HWND window)
{
    // The zeroed buffer makes the result an empty string when the call fails, for example on a
    // null window.
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// Shortens names for the printed label only; the comparisons use the full text. A surrogate pair
// prints as two question marks, and the 205 units of item 2 print as 40 letters and "...".
std::string narrow(const std::u16string& text)
{
    std::string out;
    for (char16_t unit : text)
        out += unit < 0x80 ? static_cast<char>(unit) : '?';
    return out.size() > 40 ? out.substr(0, 40) + "..." : out;
}

// Climbs from the list to its parents. With a zero handle the class names come back empty, so the
// checks fail without a crash.
void check_lookup(CountingShell& shell, WindowHandle list, bool workerw)
{
    check(list != 0, "the desktop list view is found");
    const HWND view = GetParent(reinterpret_cast<HWND>(list));
    const HWND top = GetParent(view);
    check(class_of(view) == L"SHELLDLL_DefView", "its parent is SHELLDLL_DefView");
    check(class_of(top) == (workerw ? L"WorkerW" : L"Progman"),
          workerw ? "found by enumeration under a WorkerW" : "found through the Progman chain");
    const WindowHandle progman = shell.find_window(u"Progman");
    check(progman != 0, "Progman exists");
    // One comparison serves both modes: the view must be missing under Progman exactly when
    // workerw is set.
    check((shell.find_window_ex(progman, 0, u"SHELLDLL_DefView") == 0) == workerw,
          workerw ? "Progman has no desktop view" : "Progman holds the desktop view");
}

// Expects the items in insertion order at their original places, so it must run on a shell whose
// icons have not been moved, and not on one started with --icons.
void check_items(CountingShell& shell, WindowHandle list)
{
    const auto expected = fake_desktop::items();
    ListViewSession session(shell, list);
    check(session.item_count() == static_cast<int>(expected.size()), "item count");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::u16string name = session.item_text(static_cast<int>(i));
        const ItemPoint point = session.item_position(static_cast<int>(i));
        // wchar_t is 16 bits wide on Windows, so copying unit by unit keeps the UTF-16 intact:
        // U+1F600 stays the pair D83D DE00.
        const std::u16string wanted(expected[i].name.begin(), expected[i].name.end());
        check(name == wanted, "name of item " + std::to_string(i) + " '" + narrow(name) + "'");
        check(point.x == expected[i].x && point.y == expected[i].y,
              "position of item " + std::to_string(i) + " (" + std::to_string(point.x) + ", " + std::to_string(point.y)
                  + ")");
    }
    check(is_valid_utf16(session.item_text(1)), "the non-ASCII name is valid UTF-16 (surrogate pair kept)");
}

void check_moves(CountingShell& shell, WindowHandle list)
{
    ListViewSession session(shell, list);
    // The message carries each coordinate as a signed 16-bit half, so the first two targets are
    // the ends of that range. (-1, -2) travels as 0xFFFEFFFF; a single -1 is an ordinary
    // coordinate, unlike the pair tested below.
    const ItemPoint targets[] = {{-32768, 32767}, {32767, -32768}, {-1, -2}, {-2, -1}, {500, 400}, {-300, 40}};
    // Redrawing stays off during the moves and must be switched on again below; the invalidation
    // after that asks for the repaint.
    shell.send_message(list, WM_SETREDRAW, 0, 0);
    for (const ItemPoint target : targets) {
        shell.send_message(list, LVM_SETITEMPOSITION, 3, pack_item_position(target.x, target.y));
        const ItemPoint arrived = session.item_position(3);
        check(arrived == target, "move to (" + std::to_string(target.x) + ", " + std::to_string(target.y)
                                     + ") arrives as (" + std::to_string(arrived.x) + ", " + std::to_string(arrived.y) + ")");
    }
    // The list view reads (-1, -1) as "at the origin": the one position that cannot be set.
    shell.send_message(list, LVM_SETITEMPOSITION, 3, pack_item_position(-1, -1));
    check(session.item_position(3) == (ItemPoint{0, 0}), "(-1, -1) puts the item at the origin");
    // Returns item 3 to its place in fake_desktop::items().
    shell.send_message(list, LVM_SETITEMPOSITION, 3, pack_item_position(120, 2));
    shell.send_message(list, WM_SETREDRAW, 1, 0);
    check(shell.invalidate_rect(list, true), "InvalidateRect of the whole list view");
}

void check_visibility(CountingShell& shell)
{
    // Hiding the view hides the list inside it too, so it has to be shown again before returning.
    // A window counts as visible only if its parents are visible as well.
    const WindowHandle view = find_desktop_view(shell);
    shell.show_window(view, SW_HIDE);
    check(!shell.is_window_visible(view), "SW_HIDE hides the desktop view");
    shell.show_window(view, SW_SHOW);
    check(shell.is_window_visible(view), "SW_SHOW shows it again");
}

// Needs a shell started with --hold-instance-mutex. Creating a mutex that exists still returns a
// handle, so only the error code tells the two cases apart.
void check_mutex_and_broadcast(CountingShell& shell)
{
    const std::wstring name = fake_desktop::mutex_name();
    const MutexHandle mutex = shell.create_mutex(true, std::u16string(name.begin(), name.end()));
    // Read straight after the creation, before another call can overwrite it.
    const std::uint32_t error = shell.get_last_error();
    check(mutex != 0 && error == ERROR_ALREADY_EXISTS,
          "a second process meets the existing mutex (error " + std::to_string(error) + ")");
    if (mutex)
        shell.close_handle(mutex);

    static const char16_t icon_metrics[] = u"IconMetrics";
    std::uintptr_t answer = 0;
    // Hung windows are not waited for; each other top-level window may take up to five seconds.
    check(shell.send_message_timeout(reinterpret_cast<WindowHandle>(HWND_BROADCAST), WM_SETTINGCHANGE, 0,
                                     reinterpret_cast<std::intptr_t>(icon_metrics), SMTO_ABORTIFHUNG, 5000,
                                     &answer),
          "the IconMetrics broadcast returns");
    check(shell.get_system_metrics(SM_CXVIRTUALSCREEN) > 0, "the virtual screen has a width");
}

// Posts the message and returns at once, so a caller that needs the shell gone must wait for it.
// Without a Progman it does nothing, which lets main call it even after the restart check.
void close_shell()
{
    if (const HWND progman = FindWindowW(L"Progman", nullptr))
        PostMessageW(progman, WM_CLOSE, 0, 0);
}

// Starts another fake shell from this program's folder, as Explorer starts
// again after it ended.
PROCESS_INFORMATION start_new_shell()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring command = path;
    // Keeps the folder with its last backslash and swaps the file name: C:\t\shell_probe.exe
    // becomes "C:\t\fake_shell.exe", quoted in case the path has spaces. With no options passed,
    // the new shell uses the fixed items under Progman.
    command = L"\"" + command.substr(0, command.find_last_of(L'\\') + 1) + L"fake_shell.exe\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write to the command line, hence the mutable buffer. On failure the
    // handles are null, which the caller tests; on success the caller must close both.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        process = {};
    return process;
}

// The shell ends and a new one starts while the program holds the list
// view's handle: the handle is found dead and the new list view is found.
void check_shell_restart(CountingShell& shell, WindowHandle held)
{
    close_shell();
    bool gone = false;
    // Polls for up to about 30 seconds, since the close was only posted. An empty class name means
    // that the handle no longer names a window.
    for (int waited = 0; waited < 300 && !gone; ++waited) {
        gone = shell.get_class_name(held).empty();
        if (!gone)
            Sleep(100);
    }
    check(gone, "the ended shell's list view handle no longer names a window");
    check(refresh_desktop_listview(shell, held).handle == held, "no desktop yet: the held handle is kept");

    const PROCESS_INFORMATION restarted = start_new_shell();
    check(restarted.hProcess != nullptr, "a new shell starts");
    ListViewLookup lookup;
    // Allows about 60 seconds for the new shell to create its list view.
    for (int waited = 0; waited < 600 && !lookup.found_again; ++waited) {
        lookup = refresh_desktop_listview(shell, held);
        if (!lookup.found_again)
            Sleep(100);
    }
    check(lookup.found_again && lookup.handle != held, "the new shell's list view is found again");
    if (lookup.found_again) {
        Sleep(500);  // the new shell places its items once it has painted
        check_items(shell, lookup.handle);
        check(!refresh_desktop_listview(shell, lookup.handle).found_again, "a live handle is kept as it is");
    }
    close_shell();
    if (restarted.hProcess) {
        check(WaitForSingleObject(restarted.hProcess, 30000) == WAIT_OBJECT_0, "the new shell ends");
        // Both handles from the process start must be closed, or main's final handle count would
        // differ.
        CloseHandle(restarted.hProcess);
        CloseHandle(restarted.hThread);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Only the first argument is read, so the two modes exclude each other.
    const bool workerw = argc > 1 && std::strcmp(argv[1], "--workerw") == 0;
    const bool restart = argc > 1 && std::strcmp(argv[1], "--restart") == 0;
    CountingShell shell;
    DWORD handles_before = 0, handles_after = 0;
    // The baseline is taken before the shell is used, so a handle still open at the end shows up
    // as a difference.
    GetProcessHandleCount(GetCurrentProcess(), &handles_before);

    const WindowHandle list = find_desktop_listview(shell);
    check_lookup(shell, list, workerw);
    if (list) {
        check_items(shell, list);
        check_moves(shell, list);
        check_visibility(shell);
    }
    check_mutex_and_broadcast(shell);
    if (restart && list)
        check_shell_restart(shell, list);

    GetProcessHandleCount(GetCurrentProcess(), &handles_after);
    check(shell.processes_opened > 0 && shell.processes_opened == shell.processes_closed,
          "every process handle closed (" + std::to_string(shell.processes_opened) + ")");
    // Requiring at least one allocation keeps two zero totals from passing.
    check(shell.blocks_allocated > 0 && shell.blocks_allocated == shell.blocks_freed,
          "every remote block freed (" + std::to_string(shell.blocks_allocated) + ")");
    check(handles_after == handles_before, "no handle left open in this process");

    close_shell();
    std::printf("probe: %d passed, %d failed\n", g_passed, g_failures);
    return g_failures == 0 ? 0 : 1;
}
