/*
 * Simulates in memory the Windows calls needed to find the desktop's list view, read its icons
 * through the shell process's memory and move them. A DesktopModel holds the icons, and the window
 * list is derived from its layout, visibility and restart count. List-view messages exchange data
 * with the caller through blocks that virtual_alloc_ex handed out. Changes go to an attached store
 * through persist, and some queries first take in outside changes through reload_if_changed. Entry
 * points that touch this state lock mutex_, and the helpers rely on it being held. Failed calls
 * leave a code that get_last_error reads on the same thread.
 */
#include "platform/emulated/emulated_shell.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <set>

#include "platform/listview_records.h"
#include "platform/emulated/file_desktop_store.h"
#include "platform/shell_error.h"
#include "platform/utf16_text.h"
#include "platform/win32_constants.h"

namespace tavrino::platform {
namespace {

// One value per thread, shared by all EmulatedShell objects, so a failure on one thread does not
// replace the code another thread is about to read.
thread_local std::uint32_t t_last_error = 0;

constexpr std::size_t kPageSize = 4096;
// The shell's process id is this plus four per restart: generation 0 gives 4312, generation 2
// gives 4320.
constexpr ProcessId kFirstShellPid = 4312;
constexpr ProcessId kOwnPid = 9120;

const std::u16string kListViewClass = u"SysListView32";
const std::u16string kDefViewClass = u"SHELLDLL_DefView";

// Named mutexes are machine-wide: shared by every simulated shell of the process.
std::mutex g_mutex_registry_lock;
// Holds a name for as long as the handle that first registered it is open. Where both locks are
// needed, mutex_ is taken before the registry lock; the opposite order could deadlock.
std::set<std::u16string> g_mutex_names;

} // namespace

EmulatedShell::EmulatedShell(DesktopModel desktop, ScreenRect virtual_screen)
    : desktop_(std::move(desktop)), virtual_screen_(virtual_screen)
{
    // No store is attached yet, so until attach_store succeeds changes stay in memory and persist
    // only clears the dirty flag.
    rebuild_windows();
}

// Saves moves that were still held back because redrawing was off, then gives up the mutex names
// this shell registered.
EmulatedShell::~EmulatedShell()
{
    std::lock_guard lock(mutex_);
    // persist can throw when save failures are raised, and an exception leaving a destructor would
    // end the process, so the failure is only logged.
    try {
        if (dirty_)
            persist();
    } catch (const std::exception& failure) {
        std::cerr << "simulated shell: " << failure.what() << std::endl;
    }
    std::lock_guard registry(g_mutex_registry_lock);
    for (const auto& [handle, mutex] : mutexes_) {
        // Entries without the owner flag came from a create_mutex call that found the name taken;
        // erasing for them would free a name that another handle registered.
        if (mutex.owner)
            g_mutex_names.erase(mutex.name);
    }
}

// Seeds the file with `fallback` only when none is found, so an existing desktop is kept. The file
// is then loaded back through attach_store, which makes the stored content the one in use.
bool EmulatedShell::attach_storage(const std::filesystem::path& path, const DesktopModel& fallback,
                                    std::string* error)
{
    std::error_code code;
    if (!std::filesystem::exists(path, code) && !save_desktop_file(path.string(), fallback, error))
        return false;
    return attach_store(std::make_unique<FileDesktopStore>(path), error);
}

StoreChangeSources EmulatedShell::change_sources() const
{
    std::lock_guard lock(mutex_);
    return store_ ? store_->change_sources() : StoreChangeSources{};
}

// Loads before replacing anything: when the store cannot be read, the current desktop, its windows
// and the earlier store stay in place, and the rejected store is destroyed on return.
bool EmulatedShell::attach_store(std::unique_ptr<DesktopStore> store, std::string* error, bool raise_save_failures)
{
    std::lock_guard lock(mutex_);
    raise_save_failures_ = raise_save_failures;
    auto loaded = store->load(error);
    if (!loaded)
        return false;
    desktop_ = std::move(*loaded);
    store_ = std::move(store);
    rebuild_windows();
    return true;
}

// Hands the whole desktop to the store; the caller holds mutex_. On failure the outcome depends on
// raise_save_failures_: either the error is logged and the change lives on in memory, or the
// stored state is shown again and a ShellError is thrown.
void EmulatedShell::persist()
{
    // Cleared before saving, so a failed save is not repeated by the next redraw, and
    // reload_if_changed is no longer held back.
    dirty_ = false;
    if (!store_)
        return;
    std::string error;
    if (store_->save(desktop_, &error))
        return;
    if (!raise_save_failures_) {
        std::cerr << "simulated shell: " << error << std::endl;
        return;
    }
    // Show what the store really holds now, then say that the change failed.
    if (auto loaded = store_->load(nullptr))
        desktop_ = std::move(*loaded);
    // Visibility is kept twice, in the model and on the desktop view window, so the window has to
    // follow the reloaded model. The list is not rebuilt here, and its handles stay as they are.
    for (auto& candidate : windows_) {
        if (candidate.class_name == kDefViewClass)
            candidate.visible = desktop_.icons_visible;
    }
    throw ShellError(store_->describe() + ": " + error, win32::ERROR_ACCESS_DENIED);
}

// Takes in changes made to the store by others. It may rebuild windows_, which invalidates Window
// pointers, so callers run it before window() and not between a lookup and its use.
void EmulatedShell::reload_if_changed()
{
    // With unsaved moves pending, a reload would throw them away, so it waits until they have been
    // persisted.
    if (!store_ || dirty_ || !store_->changed())
        return;
    if (auto loaded = store_->load(nullptr)) {
        const DesktopLayout old_layout = desktop_.layout;
        const std::uint32_t old_generation = desktop_.shell_generation;
        desktop_ = std::move(*loaded);
        // Only a new layout or generation alters the tree or its handles. When just icons or
        // visibility changed, the list is kept and the view's flag is updated. A failed load
        // leaves the old desktop in use.
        if (desktop_.layout != old_layout || desktop_.shell_generation != old_generation) {
            rebuild_windows();
        } else {
            for (auto& candidate : windows_) {
                if (candidate.class_name == kDefViewClass)
                    candidate.visible = desktop_.icons_visible;
            }
        }
    }
}

// --- controls ---

DesktopModel EmulatedShell::desktop() const
{
    std::lock_guard lock(mutex_);
    return desktop_;
}

void EmulatedShell::set_desktop(DesktopModel desktop)
{
    std::lock_guard lock(mutex_);
    desktop_ = std::move(desktop);
    rebuild_windows();
    persist();
}

void EmulatedShell::set_layout(DesktopLayout layout)
{
    std::lock_guard lock(mutex_);
    desktop_.layout = layout;
    rebuild_windows();
    persist();
}

// The screen is not part of the model: it is not saved, and the icons keep their coordinates when
// it changes.
void EmulatedShell::set_virtual_screen(ScreenRect screen)
{
    std::lock_guard lock(mutex_);
    virtual_screen_ = screen;
}

// Imitates a crashed and restarted shell. Going from generation 0 to 1 turns the list view handle
// 0x10024 into 0x11024 and the process id 4312 into 4316, so window handles and process handles
// obtained before stop working. The icons stay.
void EmulatedShell::restart_shell()
{
    std::lock_guard lock(mutex_);
    ++desktop_.shell_generation;
    rebuild_windows();
    persist();
}

// Derives the window list from layout, visibility and generation. The order in the list is the
// order in which find_window_ex and enum_windows meet the windows, so moving an entry changes
// which one is found first.
void EmulatedShell::rebuild_windows()
{
    // Window handles are even numbers that change with every shell generation.
    const WindowHandle base = 0x10000 + desktop_.shell_generation * 0x1000;
    const WindowHandle tray = base + 0x10, progman = base + 0x20, defview = base + 0x22,
                       listview = base + 0x24, worker_empty = base + 0x30, worker = base + 0x40;
    const bool visible = desktop_.icons_visible;
    windows_.clear();
    windows_.push_back({tray, u"Shell_TrayWnd", 0, true});
    switch (desktop_.layout) {
    case DesktopLayout::Progman:
        windows_.push_back({progman, u"Progman", 0, true});
        // Hiding the icons hides this view, not the list view below it; is_window_visible reports
        // the list view as hidden because it checks the parents too.
        windows_.push_back({defview, kDefViewClass, progman, visible});
        windows_.push_back({listview, kListViewClass, defview, true});
        windows_.push_back({worker_empty, u"WorkerW", 0, true});
        break;
    case DesktopLayout::WorkerW:
        // The empty WorkerW comes first on purpose of order: a search that stops at the first
        // WorkerW finds no desktop view in it and has to go on to the next one.
        windows_.push_back({worker_empty, u"WorkerW", 0, true});
        windows_.push_back({worker, u"WorkerW", 0, true});
        windows_.push_back({defview, kDefViewClass, worker, visible});
        windows_.push_back({listview, kListViewClass, defview, true});
        windows_.push_back({progman, u"Progman", 0, true});
        break;
    case DesktopLayout::None:
        windows_.push_back({progman, u"Progman", 0, true});
        break;
    }
}

// Returns a pointer into windows_, valid only until the next rebuild. Handle 0 belongs to no
// window, so it gives null.
const EmulatedShell::Window* EmulatedShell::window(WindowHandle handle) const
{
    for (const auto& candidate : windows_) {
        if (candidate.handle == handle)
            return &candidate;
    }
    return nullptr;
}

// Gives 0 when the class is absent, as for the list view and the desktop view under
// DesktopLayout::None.
WindowHandle EmulatedShell::first_of_class(const std::u16string& class_name) const
{
    for (const auto& candidate : windows_) {
        if (candidate.class_name == class_name)
            return candidate.handle;
    }
    return 0;
}

WindowHandle EmulatedShell::listview_handle() const
{
    std::lock_guard lock(mutex_);
    return first_of_class(kListViewClass);
}

WindowHandle EmulatedShell::desktop_view_handle() const
{
    std::lock_guard lock(mutex_);
    return first_of_class(kDefViewClass);
}

ProcessId EmulatedShell::shell_process_id() const
{
    std::lock_guard lock(mutex_);
    return kFirstShellPid + desktop_.shell_generation * 4;
}

int EmulatedShell::open_process_handles() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(process_handles_.size());
}

// Counts allocations that have not been released. A shell restart does not clear them, so blocks
// from before it still count.
int EmulatedShell::live_blocks() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(blocks_.size());
}

int EmulatedShell::open_mutex_handles() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(mutexes_.size());
}

// Counts list-view messages whose record or text address did not lie inside one allocated block.
// Failed read_process_memory and write_process_memory calls are not included.
int EmulatedShell::memory_violations() const
{
    std::lock_guard lock(mutex_);
    return memory_violations_;
}

bool EmulatedShell::redraw_enabled() const
{
    std::lock_guard lock(mutex_);
    return redraw_;
}

int EmulatedShell::messages_sent() const
{
    std::lock_guard lock(mutex_);
    return messages_;
}


void EmulatedShell::set_last_error(std::uint32_t code)
{
    t_last_error = code;
}

void EmulatedShell::fail(std::uint32_t code) const
{
    set_last_error(code);
}

// --- windows ---

WindowHandle EmulatedShell::find_window(const std::u16string& class_name)
{
    return find_window_ex(0, 0, class_name);
}

// Searches the direct children of `parent`, or the top-level windows when it is 0, starting behind
// `child_after`. Finding nothing returns 0 without setting an error; only an unknown parent sets
// one.
WindowHandle EmulatedShell::find_window_ex(WindowHandle parent, WindowHandle child_after,
                                            const std::u16string& class_name)
{
    std::lock_guard lock(mutex_);
    reload_if_changed();
    if (parent != 0 && !window(parent)) {
        fail(win32::ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    bool past_start = child_after == 0;
    for (const auto& candidate : windows_) {
        if (candidate.parent != parent)
            continue;
        if (!past_start) {
            // Siblings up to and including `child_after` are passed over. In the WorkerW layout at
            // generation 0, searching for WorkerW after 0x10030 skips the tray and 0x10030 itself
            // and returns 0x10040. A `child_after` that is no child of `parent` never matches, and
            // the result is 0.
            past_start = candidate.handle == child_after;
            continue;
        }
        if (candidate.class_name == class_name)
            return candidate.handle;
    }
    return 0;
}

// Works on a copy of the top-level handles. If the callback causes a reload that rebuilds the
// windows, the remaining handles may already be dead.
void EmulatedShell::enum_windows(const std::function<bool(WindowHandle)>& callback)
{
    std::vector<WindowHandle> top_level;
    {
        std::lock_guard lock(mutex_);
        for (const auto& candidate : windows_) {
            if (candidate.parent == 0)
                top_level.push_back(candidate.handle);
        }
    }
    // The callback may call back into the shell, so it runs unlocked.
    for (WindowHandle handle : top_level) {
        if (!callback(handle))
            break;
    }
}

ProcessId EmulatedShell::get_window_thread_process_id(WindowHandle handle)
{
    std::lock_guard lock(mutex_);
    if (!window(handle)) {
        fail(win32::ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return kFirstShellPid + desktop_.shell_generation * 4;
}

std::u16string EmulatedShell::get_class_name(WindowHandle handle)
{
    std::lock_guard lock(mutex_);
    // Reloading first lets a restart made by another program show up here as an invalid handle,
    // which is how a caller holding an old list view handle can notice it.
    reload_if_changed();
    const Window* found = window(handle);
    if (!found) {
        fail(win32::ERROR_INVALID_WINDOW_HANDLE);
        return {};
    }
    return found->class_name;
}

// --- process memory ---

ProcessHandle EmulatedShell::open_process(std::uint32_t, bool, ProcessId pid)
{
    std::lock_guard lock(mutex_);
    if (pid != kFirstShellPid + desktop_.shell_generation * 4) {
        fail(win32::ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Process and mutex handles come from the same counter, so one number never means both and
    // close_handle can tell them apart by lookup.
    const ProcessHandle handle = next_handle_;
    next_handle_ += 4;
    process_handles_[handle] = pid;
    return handle;
}

// Compares the id stored at opening with the current one. A handle opened at 4312 fails once a
// restart has made the shell 4316, though it still has to be closed.
bool EmulatedShell::is_shell_process(ProcessHandle process) const
{
    const auto found = process_handles_.find(process);
    return found != process_handles_.end() && found->second == kFirstShellPid + desktop_.shell_generation * 4;
}

// Ignores the wished-for address and accepts only committed read-write memory. The block is filled
// with zeros.
RemoteAddress EmulatedShell::virtual_alloc_ex(ProcessHandle process, RemoteAddress, std::size_t size,
                                               std::uint32_t allocation_type, std::uint32_t protect)
{
    std::lock_guard lock(mutex_);
    if (!is_shell_process(process)) {
        fail(win32::ERROR_INVALID_HANDLE);
        return 0;
    }
    if (size == 0 || !(allocation_type & win32::MEM_COMMIT) || protect != win32::PAGE_READWRITE) {
        fail(win32::ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Rounds up to whole pages: 5000 bytes become 8192.
    const std::size_t rounded = (size + kPageSize - 1) / kPageSize * kPageSize;
    const RemoteAddress address = next_block_;
    // Addresses advance by at least 0x10000, so small blocks have a gap behind them and an overrun
    // hits no neighbour. Addresses are not reused after a release.
    next_block_ += std::max<std::size_t>(rounded, 0x10000);
    blocks_[address] = std::vector<std::uint8_t>(rounded, 0);
    return address;
}

bool EmulatedShell::virtual_free_ex(ProcessHandle process, RemoteAddress address, std::size_t size,
                                     std::uint32_t free_type)
{
    std::lock_guard lock(mutex_);
    if (!is_shell_process(process)) {
        fail(win32::ERROR_INVALID_HANDLE);
        return false;
    }
    // A release needs size 0 and the exact start address of a block. The erase stands last in the
    // condition, so a call with wrong arguments frees nothing.
    if (free_type != win32::MEM_RELEASE || size != 0 || blocks_.erase(address) == 0) {
        fail(win32::ERROR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

// Translates a simulated address into real memory, or null unless the whole range lies inside one
// block. The pointer is valid until that block is released.
std::uint8_t* EmulatedShell::memory_at(RemoteAddress address, std::size_t size)
{
    // upper_bound finds the first block that starts behind the address, so the one before it is
    // the only block that can contain it.
    auto block = blocks_.upper_bound(address);
    if (block == blocks_.begin())
        return nullptr;
    --block;
    const RemoteAddress start = block->first;
    const std::size_t length = block->second.size();
    // Compares with the space left instead of adding address and size, which could overflow. At
    // offset 4090 of a 4096-byte block 6 bytes are left, so a request for 8 is refused.
    if (address < start || address - start > length || size > length - (address - start))
        return nullptr;
    return block->second.data() + (address - start);
}

bool EmulatedShell::read_process_memory(ProcessHandle process, RemoteAddress address, void* buffer,
                                         std::size_t size)
{
    std::lock_guard lock(mutex_);
    if (!is_shell_process(process)) {
        fail(win32::ERROR_INVALID_HANDLE);
        return false;
    }
    // A range that is only partly inside a block copies nothing at all, and the buffer is left
    // untouched.
    const std::uint8_t* source = memory_at(address, size);
    if (!source) {
        fail(win32::ERROR_PARTIAL_COPY);
        return false;
    }
    std::memcpy(buffer, source, size);
    return true;
}

bool EmulatedShell::write_process_memory(ProcessHandle process, RemoteAddress address, const void* data,
                                          std::size_t size)
{
    std::lock_guard lock(mutex_);
    if (!is_shell_process(process)) {
        fail(win32::ERROR_INVALID_HANDLE);
        return false;
    }
    std::uint8_t* target = memory_at(address, size);
    if (!target) {
        fail(win32::ERROR_NOACCESS);
        return false;
    }
    std::memcpy(target, data, size);
    return true;
}

// Looks among process handles first, then mutexes. A mutex name is freed only along with the
// handle that registered it.
bool EmulatedShell::close_handle(std::uintptr_t handle)
{
    std::lock_guard lock(mutex_);
    if (process_handles_.erase(handle) != 0)
        return true;
    const auto mutex = mutexes_.find(handle);
    if (mutex != mutexes_.end()) {
        std::lock_guard registry(g_mutex_registry_lock);
        if (mutex->second.owner)
            g_mutex_names.erase(mutex->second.name);
        mutexes_.erase(mutex);
        return true;
    }
    fail(win32::ERROR_INVALID_HANDLE);
    return false;
}

// --- messages ---

std::intptr_t EmulatedShell::send_message(WindowHandle handle, std::uint32_t message, std::uintptr_t wparam,
                                           std::intptr_t lparam)
{
    std::lock_guard lock(mutex_);
    // Counted before the handle is checked, so messages to dead windows are included.
    ++messages_;
    const Window* target = window(handle);
    if (!target) {
        fail(win32::ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (target->class_name == kListViewClass)
        return list_view_message(message, wparam, lparam);
    return 0;
}

// Answers the list-view messages. The icon's place in desktop_.icons is its item index, and
// addresses in lparam refer to simulated shell memory, never to the caller's own.
std::intptr_t EmulatedShell::list_view_message(std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam)
{
    // Only the low 32 bits count, read as signed: 0xFFFFFFFF becomes -1 and is rejected instead of
    // being taken for a huge index.
    const auto index = static_cast<std::int64_t>(static_cast<std::int32_t>(wparam));
    const bool valid_item = index >= 0 && index < static_cast<std::int64_t>(desktop_.icons.size());
    switch (message) {
    case win32::LVM_GETITEMCOUNT:
        // Of the messages handled here only the count reloads. Position and text are answered from
        // the desktop in memory, so these messages do not themselves shift the indexes during a
        // walk over the items.
        reload_if_changed();
        return static_cast<std::intptr_t>(desktop_.icons.size());
    case win32::LVM_GETITEMPOSITION: {
        if (!valid_item)
            return 0;
        // The point is two 32-bit numbers, hence 8 bytes. A bad address is counted and answered
        // with 0, without a last-error code.
        std::uint8_t* target = memory_at(static_cast<RemoteAddress>(lparam), 8);
        if (!target) {
            ++memory_violations_;
            return 0;
        }
        const auto& icon = desktop_.icons[static_cast<std::size_t>(index)];
        const auto bytes = encode_point({icon.x, icon.y});
        std::memcpy(target, bytes.data(), bytes.size());
        return 1;
    }
    case win32::LVM_GETITEMTEXTW: {
        const std::uint8_t* record = memory_at(static_cast<RemoteAddress>(lparam), LVITEMW_RECORD_SIZE);
        if (!record) {
            ++memory_violations_;
            return 0;
        }
        // The record itself lies in shell memory and holds a second address, for the text. Both
        // ranges are checked separately, since a valid record can point to an invalid buffer.
        const DecodedTextRequest request = decode_text_request(record);
        if (!valid_item || request.text_capacity <= 0)
            return 0;
        const std::u16string& name = desktop_.icons[static_cast<std::size_t>(index)].name;
        // One unit is kept for the terminator. With a capacity of 5, a nine-letter name is cut to
        // 4 units and written as 10 bytes, and the result is 4. A capacity of 1 writes just the
        // terminator and returns 0.
        const std::size_t copied = std::min(name.size(), static_cast<std::size_t>(request.text_capacity - 1));
        const std::string bytes = encode_utf16le_with_nul(name.substr(0, copied));
        std::uint8_t* text = memory_at(request.text_address, bytes.size());
        if (!text) {
            ++memory_violations_;
            return 0;
        }
        std::memcpy(text, bytes.data(), bytes.size());
        return static_cast<std::intptr_t>(copied);
    }
    case win32::LVM_SETITEMPOSITION: {
        if (!valid_item)
            return 0;
        const ItemPoint point = unpack_item_position(lparam);
        auto& icon = desktop_.icons[static_cast<std::size_t>(index)];
        icon.x = point.x;
        icon.y = point.y;
        // With redrawing off the move only marks the desktop as dirty, so a long series of moves
        // costs one save when redrawing is switched on again. With redrawing on, each move is
        // saved at once.
        dirty_ = true;
        if (redraw_)
            persist();
        return 1;
    }
    case win32::WM_SETREDRAW:
        redraw_ = wparam != 0;
        // Switching redrawing on is what saves the collected moves; if the store raises failures,
        // the ShellError comes out of this message and not out of the moves.
        if (redraw_ && dirty_)
            persist();
        return 0;
    default:
        return 0;
    }
}

// Checks the target and reports success at once with a result of 0; the message has no effect on
// the desktop. The broadcast handle is accepted although it is not in the window list.
bool EmulatedShell::send_message_timeout(WindowHandle handle, std::uint32_t, std::uintptr_t, std::intptr_t,
                                          std::uint32_t, std::uint32_t, std::uintptr_t* result)
{
    std::lock_guard lock(mutex_);
    ++messages_;
    if (handle != win32::HWND_BROADCAST && !window(handle)) {
        fail(win32::ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    if (result)
        *result = 0;
    return true;
}

bool EmulatedShell::post_message(WindowHandle handle, std::uint32_t, std::uintptr_t, std::intptr_t)
{
    std::lock_guard lock(mutex_);
    // The console window is not part of windows_, so it is compared separately. The test for 0
    // matters because console_ may be 0 too, and a null handle would then pass as the console.
    if (!window(handle) && (handle == 0 || handle != console_)) {
        fail(win32::ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    return true;
}

bool EmulatedShell::invalidate_rect(WindowHandle handle, bool)
{
    std::lock_guard lock(mutex_);
    if (!window(handle)) {
        fail(win32::ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    // Saves pending moves even while redrawing is still off.
    if (dirty_)
        persist();
    return true;
}

bool EmulatedShell::is_window_visible(WindowHandle handle)
{
    std::lock_guard lock(mutex_);
    reload_if_changed();
    // A window counts as visible only if it and every parent up to the top level are. An unknown
    // handle ends the loop at once and gives false.
    for (const Window* current = window(handle); current; current = window(current->parent)) {
        if (!current->visible)
            return false;
        if (current->parent == 0)
            return true;
    }
    return false;
}

// Returns the earlier visibility, so false can mean either that the window was hidden or that the
// handle is invalid; the last error is set only in the second case.
bool EmulatedShell::show_window(WindowHandle handle, int command)
{
    std::lock_guard lock(mutex_);
    auto found = std::find_if(windows_.begin(), windows_.end(),
                              [&](const Window& candidate) { return candidate.handle == handle; });
    if (found == windows_.end()) {
        fail(win32::ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    const bool was_visible = found->visible;
    found->visible = command != win32::SW_HIDE;
    // Only the desktop view's state belongs to the model and is saved, and only when it really
    // changes. The state of other windows lasts until the next rebuild.
    if (found->class_name == kDefViewClass && desktop_.icons_visible != found->visible) {
        desktop_.icons_visible = found->visible;
        persist();
    }
    return was_visible;
}

int EmulatedShell::get_system_metrics(int index)
{
    std::lock_guard lock(mutex_);
    switch (index) {
    case win32::SM_XVIRTUALSCREEN:
        return virtual_screen_.x;
    case win32::SM_YVIRTUALSCREEN:
        return virtual_screen_.y;
    case win32::SM_CXVIRTUALSCREEN:
        return virtual_screen_.width;
    case win32::SM_CYVIRTUALSCREEN:
        return virtual_screen_.height;
    default:
        return 0;
    }
}

// Returns a usable handle in both cases; the caller learns from get_last_error whether the name
// was already taken. The flag asking for initial ownership is ignored.
MutexHandle EmulatedShell::create_mutex(bool, const std::u16string& name)
{
    std::lock_guard lock(mutex_);
    const MutexHandle handle = next_handle_;
    next_handle_ += 4;
    std::lock_guard registry(g_mutex_registry_lock);
    const bool existed = !g_mutex_names.insert(name).second;
    if (existed) {
        // Windows hands out a handle to the existing mutex and says so.
        fail(win32::ERROR_ALREADY_EXISTS);
        mutexes_[handle] = {name, false};
        return handle;
    }
    mutexes_[handle] = {name, true};
    // Success is set explicitly, because an ERROR_ALREADY_EXISTS left from an earlier call on this
    // thread would make a new mutex look like an existing one.
    fail(win32::ERROR_SUCCESS);
    return handle;
}

WindowHandle EmulatedShell::get_console_window()
{
    std::lock_guard lock(mutex_);
    return console_;
}

std::uint32_t EmulatedShell::get_console_process_count()
{
    std::lock_guard lock(mutex_);
    // Without a console the stored process count is not reported, whatever set_console was given.
    return console_ ? console_processes_ : 0;
}

void EmulatedShell::set_console(WindowHandle console, std::uint32_t processes)
{
    std::lock_guard lock(mutex_);
    console_ = console;
    console_processes_ = processes;
}

std::uint32_t EmulatedShell::get_last_error()
{
    return t_last_error;
}

std::string EmulatedShell::describe_error(std::uint32_t code)
{
    switch (code) {
    case win32::ERROR_SUCCESS:
        return "The operation completed successfully.";
    case win32::ERROR_ACCESS_DENIED:
        return "Access is denied.";
    case win32::ERROR_INVALID_HANDLE:
        return "The handle is invalid.";
    case win32::ERROR_NOT_ENOUGH_MEMORY:
        return "Not enough memory resources are available to process this command.";
    case win32::ERROR_INVALID_PARAMETER:
        return "The parameter is incorrect.";
    case win32::ERROR_ALREADY_EXISTS:
        return "Cannot create a file when that file already exists.";
    case win32::ERROR_PARTIAL_COPY:
        return "Only part of a ReadProcessMemory or WriteProcessMemory request was completed.";
    case win32::ERROR_NOACCESS:
        return "Invalid access to memory location.";
    case win32::ERROR_INVALID_WINDOW_HANDLE:
        return "Invalid window handle.";
    case win32::ERROR_TIMEOUT:
        return "This operation returned because the timeout period expired.";
    default:
        return "Error " + std::to_string(code) + ".";
    }
}

} // namespace tavrino::platform
