/*
 * Reads item count, positions and names from a list view owned by another process. Messages that
 * return data through a pointer need memory the owner can reach, so the constructor allocates one
 * buffer there; each query lets the list view fill it and then copies the bytes back for decoding.
 * All queries share that buffer, so a result must be copied out before the next one starts.
 */
#include "platform/listview_session.h"

#include <array>

#include "platform/shell_error.h"
#include "platform/utf16_text.h"
#include "platform/win32_constants.h"

namespace tavrino::platform {

ListViewSession::ListViewSession(ShellApi& shell, WindowHandle listview)
    : shell_(shell), listview_(listview)
{
    // The destructor does not run for a constructor that throws: release here.
    try {
        const ProcessId pid = shell_.get_window_thread_process_id(listview_);
        if (pid == 0)
            fail("Cannot find the process of the desktop list view");
        process_ = shell_.open_process(win32::PROCESS_ALL_ACCESS, false, pid);
        if (process_ == 0)
            fail("Cannot open the shell process");
        buffer_ = shell_.virtual_alloc_ex(process_, 0, REMOTE_BUFFER_SIZE, win32::MEM_COMMIT, win32::PAGE_READWRITE);
        if (buffer_ == 0)
            fail("Cannot allocate memory in the shell process");
    } catch (...) {
        // fail has already put the error code into the exception, so the calls made by release
        // cannot disturb it.
        release();
        throw;
    }
}

ListViewSession::~ListViewSession()
{
    release();
}

void ListViewSession::release()
{
    // Freeing needs the process handle, so it comes before closing; MEM_RELEASE requires a size of
    // 0. Zeroing both members makes a second call harmless, such as the destructor's after an
    // explicit release.
    if (process_ != 0 && buffer_ != 0)
        shell_.virtual_free_ex(process_, buffer_, 0, win32::MEM_RELEASE);
    buffer_ = 0;
    if (process_ != 0)
        shell_.close_handle(process_);
    process_ = 0;
}

void ListViewSession::fail(const std::string& action)
{
    // Read first, since a later system call could replace the last error.
    const std::uint32_t code = shell_.get_last_error();
    throw ShellError(action + ": " + shell_.describe_error(code), code);
}

int ListViewSession::item_count()
{
    return static_cast<int>(shell_.send_message(listview_, win32::LVM_GETITEMCOUNT, 0, 0));
}

ItemPoint ListViewSession::item_position(int index)
{
    shell_.send_message(listview_, win32::LVM_GETITEMPOSITION, static_cast<std::uintptr_t>(index),
                        static_cast<std::intptr_t>(buffer_));
    std::array<std::uint8_t, 8> point{};
    if (!shell_.read_process_memory(process_, buffer_, point.data(), point.size()))
        fail("Cannot read an item position from the shell process");
    return decode_point(point.data());
}

std::u16string ListViewSession::item_text(int index)
{
    // The record fills bytes 0 to 47 and the text 256 to 1279 of the 4096, so they never overlap.
    const RemoteAddress text_address = buffer_ + TEXT_BUFFER_OFFSET;
    const LvItemRecord record = encode_text_request(index, text_address, TEXT_BUFFER_CHARS);
    if (!shell_.write_process_memory(process_, buffer_, record.data(), record.size()))
        fail("Cannot write to the shell process");
    shell_.send_message(listview_, win32::LVM_GETITEMTEXTW, static_cast<std::uintptr_t>(index),
                        static_cast<std::intptr_t>(buffer_));
    std::array<std::uint8_t, TEXT_BUFFER_CHARS * 2> text{};
    // The text's length is not known here, so the whole area is copied and the decoder stops at
    // the NUL.
    if (!shell_.read_process_memory(process_, text_address, text.data(), text.size()))
        fail("Cannot read an item name from the shell process");
    return decode_utf16le_until_nul(text.data(), text.size());
}

} // namespace tavrino::platform
