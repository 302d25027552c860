/*
 * Declares the Windows implementation of the ShellApi interface. Handles and remote addresses
 * appear as integer types and windows.h stays in the source file, so code that includes this
 * header does not get its macros.
 */
#pragma once
// The real shell: every call goes to the Win32 function of the same name.
#include "platform/shell_api.h"

namespace tavrino::platform {

// Has no fields of its own, so nothing is remembered between calls. Process handles, mutex handles
// and remote memory blocks are the caller's to release.
class Win32Shell : public ShellApi {
public:
    WindowHandle find_window(const std::u16string& class_name) override;
    WindowHandle find_window_ex(WindowHandle parent, WindowHandle child_after,
                                const std::u16string& class_name) override;
    void enum_windows(const std::function<bool(WindowHandle)>& callback) override;
    ProcessId get_window_thread_process_id(WindowHandle window) override;
    std::u16string get_class_name(WindowHandle window) override;
    ProcessHandle open_process(std::uint32_t access, bool inherit, ProcessId pid) override;
    // A preferred address of zero lets the system choose. The returned address belongs to the
    // other process and must not be dereferenced here; zero means failure.
    RemoteAddress virtual_alloc_ex(ProcessHandle process, RemoteAddress preferred, std::size_t size,
                                   std::uint32_t allocation_type, std::uint32_t protect) override;
    // With MEM_RELEASE, Windows requires size zero and the very address that virtual_alloc_ex
    // returned.
    bool virtual_free_ex(ProcessHandle process, RemoteAddress address, std::size_t size,
                         std::uint32_t free_type) override;
    bool read_process_memory(ProcessHandle process, RemoteAddress address, void* buffer, std::size_t size) override;
    bool write_process_memory(ProcessHandle process, RemoteAddress address, const void* data,
                              std::size_t size) override;
    bool close_handle(std::uintptr_t handle) override;
    std::intptr_t send_message(WindowHandle window, std::uint32_t message, std::uintptr_t wparam,
                               std::intptr_t lparam) override;
    // result may be null. It is written on failure too, so the return value decides whether it
    // holds a reply.
    bool send_message_timeout(WindowHandle window, std::uint32_t message, std::uintptr_t wparam,
                              std::intptr_t lparam, std::uint32_t flags, std::uint32_t timeout_ms,
                              std::uintptr_t* result) override;
    // True means that the message was queued, not that the window has handled it.
    bool post_message(WindowHandle window, std::uint32_t message, std::uintptr_t wparam,
                      std::intptr_t lparam) override;
    bool invalidate_rect(WindowHandle window, bool erase) override;
    bool is_window_visible(WindowHandle window) override;
    bool show_window(WindowHandle window, int command) override;
    int get_system_metrics(int index) override;
    MutexHandle create_mutex(bool initial_owner, const std::u16string& name) override;
    WindowHandle get_console_window() override;
    std::uint32_t get_console_process_count() override;
    std::uint32_t get_last_error() override;
    std::string describe_error(std::uint32_t code) override;
};

} // namespace tavrino::platform
