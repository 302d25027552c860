#pragma once
// The emulated shell with what tests need on top: failures injected on
// purpose, and a record of the calls the program made and of the events they
// caused. The program's own shell has neither.
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/emulated/emulated_shell.h"

namespace tavrino::test {

struct ShellFaults {
    bool deny_open_process = false;
    bool fail_allocation = false;
    int reads_before_failure = -1;   // successful ReadProcessMemory calls left; -1 never fails
    int writes_before_failure = -1;  // the same for WriteProcessMemory
    bool hang_on_broadcast = false;  // a window ignores WM_SETTINGCHANGE until the time-out
    bool fail_create_mutex = false;  // CreateMutexW returns a null handle
    // Calls that throw ShellError, by name: "find_window", "is_window_visible",
    // "show_window", "invalidate_rect", "get_system_metrics".
    std::set<std::string> throwing_calls;
};

class InstrumentedShell : public platform::EmulatedShell {
public:
    using EmulatedShell::EmulatedShell;

    void set_faults(const ShellFaults& faults);

    // Recent control events in order: "redraw 0", "redraw 1", "invalidate",
    // "free", "close process", "settingchange <area>", "show <cmd>", "post <msg>".
    std::vector<std::string> journal() const;
    // Recent calls whose arguments the emulation would otherwise not show,
    // with every argument, written as the Win32 code would make them:
    //   SendMessageW(SysListView32, WM_SETREDRAW, 1, 0)
    //   InvalidateRect(SysListView32, NULL, TRUE)
    //   SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, L"IconMetrics", SMTO_ABORTIFHUNG, 5000)
    //   ShowWindow(SHELLDLL_DefView, SW_HIDE)
    //   GetSystemMetrics(SM_CXVIRTUALSCREEN)
    //   PostMessageW(ConsoleWindowClass, WM_CLOSE, 0, 0)
    // Windows go by class name. The list view's item messages are left out:
    // their effect on the icons shows what they carried. A call is recorded
    // also when an injected fault makes it fail.
    std::vector<std::string> calls() const;
    // Clears the journal and the calls.
    void clear_journal();

    platform::WindowHandle find_window(const std::u16string& class_name) override;
    platform::ProcessHandle open_process(std::uint32_t access, bool inherit, platform::ProcessId pid) override;
    platform::RemoteAddress virtual_alloc_ex(platform::ProcessHandle process, platform::RemoteAddress preferred,
                                             std::size_t size, std::uint32_t allocation_type,
                                             std::uint32_t protect) override;
    bool virtual_free_ex(platform::ProcessHandle process, platform::RemoteAddress address, std::size_t size,
                         std::uint32_t free_type) override;
    bool read_process_memory(platform::ProcessHandle process, platform::RemoteAddress address, void* buffer,
                             std::size_t size) override;
    bool write_process_memory(platform::ProcessHandle process, platform::RemoteAddress address, const void* data,
                              std::size_t size) override;
    bool close_handle(std::uintptr_t handle) override;
    std::intptr_t send_message(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wparam,
                               std::intptr_t lparam) override;
    bool send_message_timeout(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wparam,
                              std::intptr_t lparam, std::uint32_t flags, std::uint32_t timeout_ms,
                              std::uintptr_t* result) override;
    bool post_message(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wparam,
                      std::intptr_t lparam) override;
    bool invalidate_rect(platform::WindowHandle window, bool erase) override;
    bool is_window_visible(platform::WindowHandle window) override;
    bool show_window(platform::WindowHandle window, int command) override;
    int get_system_metrics(int index) override;
    platform::MutexHandle create_mutex(bool initial_owner, const std::u16string& name) override;

private:
    // The class name of a window, "HWND_BROADCAST", or the handle in hex;
    // leaves the last error as it was.
    std::string window_name(platform::WindowHandle window);
    void throw_if_injected(const char* call) const;
    void note(std::string event);
    void record_call(std::string call);

    mutable std::mutex lock_;
    ShellFaults faults_;
    std::set<platform::ProcessHandle> processes_;
    std::vector<std::string> journal_;
    std::vector<std::string> calls_;
};

} // namespace tavrino::test
