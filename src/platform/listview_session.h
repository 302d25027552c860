#pragma once
#include <cstdint>
#include <string>

#include "platform/listview_records.h"
#include "platform/shell_api.h"

namespace tavrino::platform {

inline constexpr std::size_t REMOTE_BUFFER_SIZE = 4096;
inline constexpr std::size_t TEXT_BUFFER_OFFSET = 256;
inline constexpr std::int32_t TEXT_BUFFER_CHARS = 512;

// One operation's access to the list view's items: opens the owning
// process and allocates one buffer in it, and releases both (buffer first,
// then the handle) when destroyed or released, whatever happened in between;
// a failed read leaves that to the owner, which may have more to do first.
// Failures throw ShellError; a name that is not UTF-16 throws InvalidTextError
// from the caller's conversion, not from here.
class ListViewSession {
public:
    ListViewSession(ShellApi& shell, WindowHandle listview);
    ~ListViewSession();
    ListViewSession(const ListViewSession&) = delete;
    ListViewSession& operator=(const ListViewSession&) = delete;

    int item_count();
    ItemPoint item_position(int index);
    // The item's text as raw UTF-16 code units, up to the first NUL.
    std::u16string item_text(int index);

    // Releases the buffer and the handle now (also done by the destructor).
    void release();

private:
    [[noreturn]] void fail(const std::string& action);

    ShellApi& shell_;
    WindowHandle listview_;
    ProcessHandle process_ = 0;
    RemoteAddress buffer_ = 0;
};

} // namespace tavrino::platform
