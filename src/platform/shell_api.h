#pragma once
// The whole contact surface with the Windows shell. The real backend passes
// each call to the Win32 function of the same name; the simulated backend
// emulates it. Handles and addresses are plain integers so that nothing here
// depends on <windows.h>.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace tavrino::platform {

using WindowHandle = std::uintptr_t;   // HWND
using ProcessHandle = std::uintptr_t;  // HANDLE of a process
using MutexHandle = std::uintptr_t;    // HANDLE of a mutex
using RemoteAddress = std::uint64_t;   // address in another process
using ProcessId = std::uint32_t;

class ShellApi {
public:
    virtual ~ShellApi() = default;

    // Window lookup. Null results are 0.
    virtual WindowHandle find_window(const std::u16string& class_name) = 0;
    virtual WindowHandle find_window_ex(WindowHandle parent, WindowHandle child_after,
                                        const std::u16string& class_name) = 0;
    // Calls the callback once per top-level window; false from it stops.
    virtual void enum_windows(const std::function<bool(WindowHandle)>& callback) = 0;
    // Process id of the window's owner, 0 when the window does not exist.
    virtual ProcessId get_window_thread_process_id(WindowHandle window) = 0;
    // The window's class name (GetClassNameW); empty when the window does not
    // exist, which is how a handle left over from an ended shell shows.
    virtual std::u16string get_class_name(WindowHandle window) = 0;

    // Memory of another process.
    virtual ProcessHandle open_process(std::uint32_t access, bool inherit, ProcessId pid) = 0;
    virtual RemoteAddress virtual_alloc_ex(ProcessHandle process, RemoteAddress preferred, std::size_t size,
                                           std::uint32_t allocation_type, std::uint32_t protect) = 0;
    virtual bool virtual_free_ex(ProcessHandle process, RemoteAddress address, std::size_t size,
                                 std::uint32_t free_type) = 0;
    virtual bool read_process_memory(ProcessHandle process, RemoteAddress address, void* buffer,
                                     std::size_t size) = 0;
    virtual bool write_process_memory(ProcessHandle process, RemoteAddress address, const void* data,
                                      std::size_t size) = 0;
    virtual bool close_handle(std::uintptr_t handle) = 0;

    // Messages.
    virtual std::intptr_t send_message(WindowHandle window, std::uint32_t message, std::uintptr_t wparam,
                                       std::intptr_t lparam) = 0;
    // lparam may be the address of data in this process (such as a
    // NUL-terminated UTF-16 string for WM_SETTINGCHANGE).
    virtual bool send_message_timeout(WindowHandle window, std::uint32_t message, std::uintptr_t wparam,
                                      std::intptr_t lparam, std::uint32_t flags, std::uint32_t timeout_ms,
                                      std::uintptr_t* result) = 0;
    virtual bool post_message(WindowHandle window, std::uint32_t message, std::uintptr_t wparam,
                              std::intptr_t lparam) = 0;
    // Invalidates the whole client area.
    virtual bool invalidate_rect(WindowHandle window, bool erase) = 0;

    // Visibility.
    virtual bool is_window_visible(WindowHandle window) = 0;
    virtual bool show_window(WindowHandle window, int command) = 0;

    virtual int get_system_metrics(int index) = 0;

    // Named mutex; GetLastError tells ERROR_ALREADY_EXISTS apart.
    virtual MutexHandle create_mutex(bool initial_owner, const std::u16string& name) = 0;
    virtual WindowHandle get_console_window() = 0;
    // How many processes share this process's console (GetConsoleProcessList); 0 without one.
    virtual std::uint32_t get_console_process_count() = 0;

    // The calling thread's last error, as GetLastError, and its text.
    virtual std::uint32_t get_last_error() = 0;
    virtual std::string describe_error(std::uint32_t code) = 0;
};

} // namespace tavrino::platform
