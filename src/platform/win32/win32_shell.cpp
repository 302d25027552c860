/*
 * Carries out shell operations on a real Windows desktop. Integer handles, remote addresses and
 * UTF-16 strings are cast to Win32 types, passed to the system, and the answer is cast back. Where
 * a call can show failure, it does so with zero, false or an empty string and throws nothing of
 * its own. The reason then has to be fetched with get_last_error at once, before another system
 * call replaces it, and can be turned into text with describe_error.
 */
#include "platform/win32/win32_shell.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "platform/utf16_text.h"

namespace tavrino::platform {
namespace {

HWND to_hwnd(WindowHandle handle) { return reinterpret_cast<HWND>(handle); }
WindowHandle from_hwnd(HWND window) { return reinterpret_cast<WindowHandle>(window); }
HANDLE to_handle(std::uintptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
// wchar_t has 16 bits on Windows, so the code units are passed without a copy. The pointer is good
// only while text lives unchanged.
LPCWSTR wide(const std::u16string& text) { return reinterpret_cast<LPCWSTR>(text.c_str()); }
LPVOID to_pointer(RemoteAddress address) { return reinterpret_cast<LPVOID>(static_cast<std::uintptr_t>(address)); }

BOOL CALLBACK enum_windows_thunk(HWND window, LPARAM context)
{
    auto& callback = *reinterpret_cast<const std::function<bool(WindowHandle)>*>(context);
    return callback(from_hwnd(window)) ? TRUE : FALSE;
}

} // namespace

WindowHandle Win32Shell::find_window(const std::u16string& class_name)
{
    return from_hwnd(FindWindowW(wide(class_name), nullptr));
}

WindowHandle Win32Shell::find_window_ex(WindowHandle parent, WindowHandle child_after,
                                        const std::u16string& class_name)
{
    // With child_after zero the search starts at the first child. Passing the previous result
    // continues behind it, so a caller can walk the children of one class.
    return from_hwnd(FindWindowExW(to_hwnd(parent), to_hwnd(child_after), wide(class_name), nullptr));
}

void Win32Shell::enum_windows(const std::function<bool(WindowHandle)>& callback)
{
    // EnumWindows returns after the last callback, so the pointer to the caller's function stays
    // valid throughout. Its result is dropped because it is also FALSE when the callback ended the
    // search early.
    EnumWindows(enum_windows_thunk, reinterpret_cast<LPARAM>(&callback));
}

ProcessId Win32Shell::get_window_thread_process_id(WindowHandle window)
{
    // The return value of the call is the thread id, so the process id comes through pid. For a
    // bad handle the zero remains.
    DWORD pid = 0;
    GetWindowThreadProcessId(to_hwnd(window), &pid);
    return pid;
}

std::u16string Win32Shell::get_class_name(WindowHandle window)
{
    // Class names are at most 256 characters long.
    wchar_t name[257] = {};
    const int length = GetClassNameW(to_hwnd(window), name, 257);
    if (length <= 0)
        return {};
    return std::u16string(reinterpret_cast<const char16_t*>(name), static_cast<std::size_t>(length));
}

ProcessHandle Win32Shell::open_process(std::uint32_t access, bool inherit, ProcessId pid)
{
    return reinterpret_cast<ProcessHandle>(OpenProcess(access, inherit ? TRUE : FALSE, pid));
}

RemoteAddress Win32Shell::virtual_alloc_ex(ProcessHandle process, RemoteAddress preferred, std::size_t size,
                                           std::uint32_t allocation_type, std::uint32_t protect)
{
    return reinterpret_cast<std::uintptr_t>(
        VirtualAllocEx(to_handle(process), to_pointer(preferred), size, allocation_type, protect));
}

bool Win32Shell::virtual_free_ex(ProcessHandle process, RemoteAddress address, std::size_t size,
                                 std::uint32_t free_type)
{
    return VirtualFreeEx(to_handle(process), to_pointer(address), size, free_type) != FALSE;
}

bool Win32Shell::read_process_memory(ProcessHandle process, RemoteAddress address, void* buffer, std::size_t size)
{
    // A partial copy counts as failure: 60 of 100 bytes gives false, although buffer may then be
    // partly filled.
    SIZE_T done = 0;
    return ReadProcessMemory(to_handle(process), to_pointer(address), buffer, size, &done) != FALSE && done == size;
}

bool Win32Shell::write_process_memory(ProcessHandle process, RemoteAddress address, const void* data,
                                      std::size_t size)
{
    SIZE_T done = 0;
    return WriteProcessMemory(to_handle(process), to_pointer(address), data, size, &done) != FALSE && done == size;
}

bool Win32Shell::close_handle(std::uintptr_t handle)
{
    return CloseHandle(to_handle(handle)) != FALSE;
}

std::intptr_t Win32Shell::send_message(WindowHandle window, std::uint32_t message, std::uintptr_t wparam,
                                       std::intptr_t lparam)
{
    // Blocks until the window has handled the message. Pointers inside list-view messages are not
    // translated between processes, so they must refer to memory of the window's own process.
    return SendMessageW(to_hwnd(window), message, wparam, lparam);
}

bool Win32Shell::send_message_timeout(WindowHandle window, std::uint32_t message, std::uintptr_t wparam,
                                      std::intptr_t lparam, std::uint32_t flags, std::uint32_t timeout_ms,
                                      std::uintptr_t* result)
{
    DWORD_PTR answer = 0;
    const LRESULT ok = SendMessageTimeoutW(to_hwnd(window), message, wparam, lparam, flags, timeout_ms, &answer);
    if (result)
        *result = answer;
    return ok != 0;
}

bool Win32Shell::post_message(WindowHandle window, std::uint32_t message, std::uintptr_t wparam,
                              std::intptr_t lparam)
{
    return PostMessageW(to_hwnd(window), message, wparam, lparam) != FALSE;
}

bool Win32Shell::invalidate_rect(WindowHandle window, bool erase)
{
    return InvalidateRect(to_hwnd(window), nullptr, erase ? TRUE : FALSE) != FALSE;
}

bool Win32Shell::is_window_visible(WindowHandle window)
{
    return IsWindowVisible(to_hwnd(window)) != FALSE;
}

bool Win32Shell::show_window(WindowHandle window, int command)
{
    // ShowWindow tells whether the window was visible before, not whether the command worked.
    return ShowWindow(to_hwnd(window), command) != FALSE;
}

int Win32Shell::get_system_metrics(int index)
{
    return GetSystemMetrics(index);
}

MutexHandle Win32Shell::create_mutex(bool initial_owner, const std::u16string& name)
{
    // If the name exists already, a handle to that mutex is returned as well. ERROR_ALREADY_EXISTS
    // from get_last_error tells the two cases apart.
    return reinterpret_cast<MutexHandle>(CreateMutexW(nullptr, initial_owner ? TRUE : FALSE, wide(name)));
}

WindowHandle Win32Shell::get_console_window()
{
    return from_hwnd(GetConsoleWindow());
}

std::uint32_t Win32Shell::get_console_process_count()
{
    // Two slots are enough, since the full count is returned even when the list does not fit:
    // three attached processes give 3. Zero means failure.
    DWORD processes[2];
    return GetConsoleProcessList(processes, 2);
}

std::uint32_t Win32Shell::get_last_error()
{
    return GetLastError();
}

std::string Win32Shell::describe_error(std::uint32_t code)
{
    wchar_t* text = nullptr;
    // The system allocates the buffer, so the address of text is passed and LocalFree has to
    // follow. Inserts are ignored because no arguments are supplied for them.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
        0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    std::u16string message;
    if (length != 0 && text)
        message.assign(reinterpret_cast<const char16_t*>(text), length);
    if (text)
        LocalFree(text);
    while (!message.empty() && (message.back() == u'\n' || message.back() == u'\r' || message.back() == u' '))
        message.pop_back();
    // utf16_to_utf8 throws on an unpaired surrogate, so such a message is replaced by the bare
    // number, as is an unknown code. Code 5 reads "[WinError 5] Access is denied." on an English
    // system.
    if (message.empty() || !is_valid_utf16(message))
        return "[WinError " + std::to_string(code) + "]";
    return "[WinError " + std::to_string(code) + "] " + utf16_to_utf8(message);
}

} // namespace tavrino::platform
