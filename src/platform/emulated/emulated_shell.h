#pragma once
// Explorer's desktop emulated in process: a window tree with the desktop's
// list view, a shell process whose memory the program reads and writes
// through handles, and the list view's messages working on that memory byte
// for byte as the real control does. The icons live in a desktop store: a
// real Linux desktop's own (linux/), or a JSON file for the stand-in desktop
// (file_desktop_store.h). This is how the program drives every Linux desktop.
// Every handle and block is accounted for, so tests can prove that an
// operation released what it took; tests inject failures and record calls
// through a subclass of their own (tests/support/instrumented_shell.h).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/shell_api.h"
#include "platform/emulated/desktop_store.h"
#include "platform/emulated/desktop_model.h"

namespace tavrino::platform {

class EmulatedShell : public ShellApi {
public:
    explicit EmulatedShell(DesktopModel desktop = {}, ScreenRect virtual_screen = {});
    ~EmulatedShell() override;

    // Keeps the desktop in `path`: loads it (or creates it from `fallback` when
    // the file does not exist), reloads it when another program changed the
    // file, and writes every change back once the list view repaints.
    bool attach_storage(const std::filesystem::path& path, const DesktopModel& fallback, std::string* error);
    // Keeps the desktop in `store` instead (a real desktop's own store): loads
    // it now, again whenever the store says it changed, and saves every change.
    // With `raise_save_failures` a change the store refuses throws ShellError
    // from the call that made it (a real desktop that could not be updated
    // must not look like success); the simulated desktop only reports it.
    bool attach_store(std::unique_ptr<DesktopStore> store, std::string* error, bool raise_save_failures = false);
    // What announces a change of the attached store; nothing without one.
    StoreChangeSources change_sources() const;

    // --- controls for tests and the helper tool ---
    DesktopModel desktop() const;
    void set_desktop(DesktopModel desktop);
    void set_layout(DesktopLayout layout);
    void set_virtual_screen(ScreenRect screen);
    // Explorer restarted: every window and the shell process get new handles
    // (kept in the desktop file, so other programs using it see the restart).
    void restart_shell();
    // A console window attached to this process, shared by `processes` processes.
    void set_console(WindowHandle console, std::uint32_t processes);

    // --- accounting ---
    int open_process_handles() const;
    int live_blocks() const;
    int open_mutex_handles() const;
    int memory_violations() const;  // accesses outside every block: Explorer would crash
    bool redraw_enabled() const;
    int messages_sent() const;      // SendMessageW calls, whatever the window
    WindowHandle listview_handle() const;
    WindowHandle desktop_view_handle() const;
    ProcessId shell_process_id() const;

    // --- ShellApi ---
    WindowHandle find_window(const std::u16string& class_name) override;
    WindowHandle find_window_ex(WindowHandle parent, WindowHandle child_after,
                                const std::u16string& class_name) override;
    void enum_windows(const std::function<bool(WindowHandle)>& callback) override;
    ProcessId get_window_thread_process_id(WindowHandle window) override;
    std::u16string get_class_name(WindowHandle window) override;
    ProcessHandle open_process(std::uint32_t access, bool inherit, ProcessId pid) override;
    RemoteAddress virtual_alloc_ex(ProcessHandle process, RemoteAddress preferred, std::size_t size,
                                   std::uint32_t allocation_type, std::uint32_t protect) override;
    bool virtual_free_ex(ProcessHandle process, RemoteAddress address, std::size_t size,
                         std::uint32_t free_type) override;
    bool read_process_memory(ProcessHandle process, RemoteAddress address, void* buffer, std::size_t size) override;
    bool write_process_memory(ProcessHandle process, RemoteAddress address, const void* data,
                              std::size_t size) override;
    bool close_handle(std::uintptr_t handle) override;
    std::intptr_t send_message(WindowHandle window, std::uint32_t message, std::uintptr_t wparam,
                               std::intptr_t lparam) override;
    bool send_message_timeout(WindowHandle window, std::uint32_t message, std::uintptr_t wparam,
                              std::intptr_t lparam, std::uint32_t flags, std::uint32_t timeout_ms,
                              std::uintptr_t* result) override;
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

protected:
    // What GetLastError reports on the calling thread next.
    static void set_last_error(std::uint32_t code);

private:
    struct Window {
        WindowHandle handle;
        std::u16string class_name;
        WindowHandle parent;  // 0 for top-level windows
        bool visible;
    };
    struct NamedMutex {
        std::u16string name;
        bool owner;  // false for a second handle to a mutex that already existed
    };
    void rebuild_windows();
    const Window* window(WindowHandle handle) const;
    WindowHandle first_of_class(const std::u16string& class_name) const;
    bool is_shell_process(ProcessHandle process) const;
    // Bytes [address, address + size) inside one live block, or null.
    std::uint8_t* memory_at(RemoteAddress address, std::size_t size);
    std::intptr_t list_view_message(std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam);
    void persist();
    void reload_if_changed();
    void fail(std::uint32_t code) const;

    mutable std::mutex mutex_;
    DesktopModel desktop_;
    ScreenRect virtual_screen_;
    std::vector<Window> windows_;
    std::map<ProcessHandle, ProcessId> process_handles_;
    std::map<RemoteAddress, std::vector<std::uint8_t>> blocks_;
    std::map<MutexHandle, NamedMutex> mutexes_;
    std::uintptr_t next_handle_ = 0x1A4;
    RemoteAddress next_block_ = 0x00007FF6'2A000000ull;
    bool redraw_ = true;
    bool dirty_ = false;
    int memory_violations_ = 0;
    int messages_ = 0;
    std::unique_ptr<DesktopStore> store_;
    bool raise_save_failures_ = false;
    WindowHandle console_ = 0;
    std::uint32_t console_processes_ = 0;
};

} // namespace tavrino::platform
