/*
 * Overrides emulator calls so that they pass through up to three steps: write the call down as
 * text, fail if a fault is set for it, otherwise forward to EmulatedShell and note the resulting
 * event in the journal. Calls are recorded before forwarding and events after it, so the call list
 * shows attempts and the journal shows effects. One mutex guards the faults, the known process
 * handles and both lists. It is not recursive and is released before forwarding, and note,
 * record_call and throw_if_injected take it themselves, so they must not be called with it held.
 */
#include "support/instrumented_shell.h"

#include <cstdio>

#include "platform/shell_error.h"
#include "platform/utf16_text.h"
#include "platform/win32_constants.h"
#include "support/call_names.h"

namespace tavrino::test {
namespace {

using namespace tavrino::platform;

// A long-running test must not grow without bound: keep the recent entries.
void append_bounded(std::vector<std::string>& entries, std::string entry)
{
    constexpr std::size_t kKept = 512;
    // Dropping half at once keeps the costly shift to the front rare: at 512 entries the oldest
    // 256 go, and the new one makes 257.
    if (entries.size() >= kKept)
        entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(kKept / 2));
    entries.push_back(std::move(entry));
}

std::string number_text(std::int64_t value)
{
    return std::to_string(value);
}

// send_message uses this to skip both the window name lookup and the record for these messages.
bool is_item_message(std::uint32_t message)
{
    return message == win32::LVM_GETITEMCOUNT || message == win32::LVM_GETITEMPOSITION
        || message == win32::LVM_GETITEMTEXTW || message == win32::LVM_SETITEMPOSITION;
}

} // namespace

// Replaces the whole set, so the read and write countdowns start again from the given values and
// faults left at their defaults are switched off.
void InstrumentedShell::set_faults(const ShellFaults& faults)
{
    std::lock_guard lock(lock_);
    faults_ = faults;
}

// Returns a copy made under the lock, so the caller can walk it while other threads go on adding
// events.
std::vector<std::string> InstrumentedShell::journal() const
{
    std::lock_guard lock(lock_);
    return journal_;
}

std::vector<std::string> InstrumentedShell::calls() const
{
    std::lock_guard lock(lock_);
    return calls_;
}

void InstrumentedShell::clear_journal()
{
    std::lock_guard lock(lock_);
    journal_.clear();
    calls_.clear();
}

void InstrumentedShell::note(std::string event)
{
    std::lock_guard lock(lock_);
    append_bounded(journal_, std::move(event));
}

void InstrumentedShell::record_call(std::string call)
{
    std::lock_guard lock(lock_);
    append_bounded(calls_, std::move(call));
}

// Matches the exact name in throwing_calls. The error code travels in the exception; the
// emulator's last error is not set here.
void InstrumentedShell::throw_if_injected(const char* call) const
{
    std::lock_guard lock(lock_);
    if (faults_.throwing_calls.count(call) != 0)
        throw ShellError(std::string("simulated failure of ") + call, win32::ERROR_ACCESS_DENIED);
}

std::string InstrumentedShell::window_name(WindowHandle window)
{
    // The broadcast value stands for all top-level windows and has no class of its own, so it is
    // answered before the lookup.
    if (window == win32::HWND_BROADCAST)
        return "HWND_BROADCAST";
    // The class lookup may change the last error. Saving and restoring it keeps the recording
    // invisible to a program that reads the error afterwards.
    const std::uint32_t error = EmulatedShell::get_last_error();
    const std::u16string name = EmulatedShell::get_class_name(window);
    set_last_error(error);
    if (!name.empty())
        return utf16_to_utf8(name);
    char text[24];
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(window));
    return text;
}

WindowHandle InstrumentedShell::find_window(const std::u16string& class_name)
{
    throw_if_injected("find_window");
    return EmulatedShell::find_window(class_name);
}

ProcessHandle InstrumentedShell::open_process(std::uint32_t access, bool inherit, ProcessId pid)
{
    {
        std::lock_guard lock(lock_);
        // Fails the way Win32 does, with a null handle and a last error, and without reaching the
        // emulator, so no handle is left to close.
        if (faults_.deny_open_process) {
            set_last_error(win32::ERROR_ACCESS_DENIED);
            return 0;
        }
    }
    const ProcessHandle process = EmulatedShell::open_process(access, inherit, pid);
    if (process != 0) {
        std::lock_guard lock(lock_);
        // Remembered so that close_handle, which takes handles of other kinds too, can tell when a
        // process handle is closed.
        processes_.insert(process);
    }
    return process;
}

RemoteAddress InstrumentedShell::virtual_alloc_ex(ProcessHandle process, RemoteAddress preferred, std::size_t size,
                                                  std::uint32_t allocation_type, std::uint32_t protect)
{
    {
        std::lock_guard lock(lock_);
        if (faults_.fail_allocation) {
            set_last_error(win32::ERROR_NOT_ENOUGH_MEMORY);
            return 0;
        }
    }
    return EmulatedShell::virtual_alloc_ex(process, preferred, size, allocation_type, protect);
}

bool InstrumentedShell::virtual_free_ex(ProcessHandle process, RemoteAddress address, std::size_t size,
                                        std::uint32_t free_type)
{
    const bool freed = EmulatedShell::virtual_free_ex(process, address, size, free_type);
    // A failed free leaves no event, so a "free" in the journal means that the memory was really
    // released.
    if (freed)
        note("free");
    return freed;
}

bool InstrumentedShell::read_process_memory(ProcessHandle process, RemoteAddress address, void* buffer,
                                            std::size_t size)
{
    {
        std::lock_guard lock(lock_);
        // Zero means the allowance is used up, and a negative value passes both tests and never
        // runs out. With 2, two reads succeed and the third fails with ERROR_PARTIAL_COPY.
        if (faults_.reads_before_failure == 0) {
            set_last_error(win32::ERROR_PARTIAL_COPY);
            return false;
        }
    }
    const bool read = EmulatedShell::read_process_memory(process, address, buffer, size);
    std::lock_guard lock(lock_);
    // Reads that the emulator itself refuses do not use up the allowance. The test for a positive
    // count is repeated because the lock was released in between: going below zero would turn the
    // fault off.
    if (read && faults_.reads_before_failure > 0)
        --faults_.reads_before_failure;
    return read;
}

bool InstrumentedShell::write_process_memory(ProcessHandle process, RemoteAddress address, const void* data,
                                             std::size_t size)
{
    {
        std::lock_guard lock(lock_);
        // The same countdown as for reads, kept separately, so a test can let reads work while
        // writes fail.
        if (faults_.writes_before_failure == 0) {
            set_last_error(win32::ERROR_NOACCESS);
            return false;
        }
    }
    const bool written = EmulatedShell::write_process_memory(process, address, data, size);
    std::lock_guard lock(lock_);
    if (written && faults_.writes_before_failure > 0)
        --faults_.writes_before_failure;
    return written;
}

bool InstrumentedShell::close_handle(std::uintptr_t handle)
{
    const bool closed = EmulatedShell::close_handle(handle);
    bool process = false;
    {
        // This scope ends before note is called, which locks the same mutex.
        std::lock_guard lock(lock_);
        process = processes_.erase(handle) != 0;
    }
    if (closed && process)
        note("close process");
    return closed;
}

std::intptr_t InstrumentedShell::send_message(WindowHandle window, std::uint32_t message, std::uintptr_t wparam,
                                              std::intptr_t lparam)
{
    const bool redraw = message == win32::WM_SETREDRAW;
    // Stays empty for item messages. WM_SETREDRAW is not one of them, so the name is filled in by
    // the time the redraw test below needs it.
    std::string name;
    if (!is_item_message(message)) {
        name = window_name(window);
        record_call("SendMessageW(" + name + ", " + message_name(message) + ", "
                    + number_text(static_cast<std::int64_t>(wparam)) + ", " + number_text(lparam) + ")");
    }
    const std::intptr_t answer = EmulatedShell::send_message(window, message, wparam, lparam);
    // Noted once the message has been delivered, and just for the list view; redraw messages to
    // other windows appear in the call list alone.
    if (redraw && name == "SysListView32")
        note(wparam != 0 ? "redraw 1" : "redraw 0");
    return answer;
}

bool InstrumentedShell::send_message_timeout(WindowHandle window, std::uint32_t message, std::uintptr_t wparam,
                                             std::intptr_t lparam, std::uint32_t flags, std::uint32_t timeout_ms,
                                             std::uintptr_t* result)
{
    // WM_SETTINGCHANGE carries the name of the changed area as text.
    std::u16string area;
    // Here lparam is a pointer to zero-terminated UTF-16 text. It is copied before sending because
    // both the call record and the journal entry use it; a null pointer leaves the area empty and
    // is recorded as NULL.
    if (message == win32::WM_SETTINGCHANGE && lparam != 0) {
        for (auto* unit = reinterpret_cast<const char16_t*>(lparam); *unit != 0; ++unit)
            area += *unit;
    }
    const std::string lparam_text = message != win32::WM_SETTINGCHANGE ? number_text(lparam)
        : lparam == 0                                                    ? std::string("NULL")
                                                                         : "L\"" + utf16_to_utf8(area) + "\"";
    record_call("SendMessageTimeoutW(" + window_name(window) + ", " + message_name(message) + ", "
                + number_text(static_cast<std::int64_t>(wparam)) + ", " + lparam_text + ", "
                + timeout_flags_name(flags) + ", " + number_text(timeout_ms) + ")");
    if (!EmulatedShell::send_message_timeout(window, message, wparam, lparam, flags, timeout_ms, result))
        return false;
    // Comes before the simulated time-out, so the journal shows the broadcast even when the caller
    // is told that it failed. It must also precede the lock below, which note takes as well.
    if (message == win32::WM_SETTINGCHANGE)
        note("settingchange " + utf16_to_utf8(area));
    std::lock_guard lock(lock_);
    if (faults_.hang_on_broadcast) {
        set_last_error(win32::ERROR_TIMEOUT);
        return false;
    }
    return true;
}

bool InstrumentedShell::post_message(WindowHandle window, std::uint32_t message, std::uintptr_t wparam,
                                     std::intptr_t lparam)
{
    record_call("PostMessageW(" + window_name(window) + ", " + message_name(message) + ", "
                + number_text(static_cast<std::int64_t>(wparam)) + ", " + number_text(lparam) + ")");
    const bool posted = EmulatedShell::post_message(window, message, wparam, lparam);
    // The journal holds the message as a decimal number, so WM_CLOSE (0x0010) reads "post 16",
    // while the call record uses its name.
    if (posted)
        note("post " + std::to_string(message));
    return posted;
}

bool InstrumentedShell::invalidate_rect(WindowHandle window, bool erase)
{
    record_call("InvalidateRect(" + window_name(window) + ", NULL, " + (erase ? "TRUE" : "FALSE") + ")");
    // Thrown after the call is recorded but before the emulator acts: the attempt is in the call
    // list, and no "invalidate" reaches the journal.
    throw_if_injected("invalidate_rect");
    const bool invalidated = EmulatedShell::invalidate_rect(window, erase);
    if (invalidated)
        note("invalidate");
    return invalidated;
}

bool InstrumentedShell::is_window_visible(WindowHandle window)
{
    // This query leaves no trace in the call list or the journal; it can just be made to throw.
    throw_if_injected("is_window_visible");
    return EmulatedShell::is_window_visible(window);
}

bool InstrumentedShell::show_window(WindowHandle window, int command)
{
    const std::string name = window_name(window);
    record_call("ShowWindow(" + name + ", " + show_command_name(command) + ")");
    throw_if_injected("show_window");
    const std::uint32_t error = EmulatedShell::get_last_error();
    // ShowWindow returns the earlier visibility, not success, so its false cannot tell a hidden
    // window from an unknown one. A non-empty class name decides instead whether a "show" event is
    // noted. The last error is put back so that this lookup does not disturb it.
    const bool known = !EmulatedShell::get_class_name(window).empty();
    set_last_error(error);
    const bool was_visible = EmulatedShell::show_window(window, command);
    if (known)
        note("show " + std::to_string(command));
    return was_visible;
}

int InstrumentedShell::get_system_metrics(int index)
{
    // Recorded first, so a metric whose query is made to throw still shows in the call list.
    record_call("GetSystemMetrics(" + system_metric_name(index) + ")");
    throw_if_injected("get_system_metrics");
    return EmulatedShell::get_system_metrics(index);
}

MutexHandle InstrumentedShell::create_mutex(bool initial_owner, const std::u16string& name)
{
    {
        std::lock_guard lock(lock_);
        // Returns before the emulator sees the name, so the failed attempt creates no mutex that a
        // later call could find.
        if (faults_.fail_create_mutex) {
            set_last_error(win32::ERROR_ACCESS_DENIED);
            return 0;
        }
    }
    return EmulatedShell::create_mutex(initial_owner, name);
}

} // namespace tavrino::test
