// IconLayoutManager::refresh_desktop: makes the shell repaint its icons after
// a save, so the desktop shows what was just read.
#include <QCoreApplication>

#include "core/engine/icon_layout_manager.h"
#include "platform/shell_error.h"
#include "platform/win32_constants.h"

namespace tavrino {
namespace {

// Travels as the lParam of WM_SETTINGCHANGE, where receivers expect a string naming the settings
// that changed.
const char16_t kIconMetrics[] = u"IconMetrics";
// With a broadcast the limit applies to each window in turn, so several slow windows can hold the
// call for longer than these five seconds in total.
constexpr std::uint32_t kBroadcastTimeoutMs = 5000;

} // namespace

// A failed refresh is reported as a warning and a false result, not as an exception, so a caller
// can treat the repaint as separate from the work before it.
bool IconLayoutManager::refresh_desktop(const LogCallback& log_callback) const
{
    const auto log = [&](const QString& message) {
        if (log_callback)
            log_callback(message);
    };
    // The worker's report lines, so they keep its context.
    log(QCoreApplication::translate("IconWorker", "Forcing desktop refresh..."));
    const platform::WindowHandle list = hwnd_listview();
    try {
        // The 1 turns drawing back on. This precedes the invalidation because a list with redraw
        // switched off would not paint the area marked below.
        shell_.send_message(list, win32::WM_SETREDRAW, 1, 0);
        if (!shell_.invalidate_rect(list, true)) {
            // The error code is fetched before anything else is called, since a later system call
            // could overwrite it.
            const auto code = shell_.get_last_error();
            throw platform::ShellError("InvalidateRect failed: " + shell_.describe_error(code), code);
        }
        std::uintptr_t answer = 0;
        if (!shell_.send_message_timeout(win32::HWND_BROADCAST, win32::WM_SETTINGCHANGE, 0,
                                         reinterpret_cast<std::intptr_t>(kIconMetrics), win32::SMTO_ABORTIFHUNG,
                                         kBroadcastTimeoutMs, &answer)) {
            const auto code = shell_.get_last_error();
            throw platform::ShellError("SendMessageTimeout failed: " + shell_.describe_error(code), code);
        }
        log(QCoreApplication::translate("IconWorker", "Desktop refresh signal sent successfully."));
        return true;
    } catch (const std::exception& failure) {
        log(QCoreApplication::translate("IconWorker", "Warning: Failed to send desktop refresh signals: %1")
                .arg(QString::fromUtf8(failure.what())));
        return false;
    }
}

void close_own_console_window(platform::ShellApi& shell)
{
    try {
        const platform::WindowHandle console = shell.get_console_window();
        // A count of 1 means this process is alone on the console. Started from a terminal, the
        // command shell is attached too, and its window must stay open.
        if (console && shell.get_console_process_count() == 1)
            shell.post_message(console, win32::WM_CLOSE, 0, 0);
    } catch (...) {
        // Closing the console is a courtesy; the program ends either way.
    }
}

} // namespace tavrino
