/*
 * Hides or shows the desktop icons through the view window inside the shell's Progman window. The
 * public calls first look up both handles, then ask whether the view is visible, and only then run
 * a hide or show step or report that nothing needs doing. The two handles are the state these
 * calls share, so the order matters: the visibility check and the hide step use whatever the last
 * lookup stored. Results go to the caller's log, and the application log also records completed
 * changes and exceptions.
 */
#include "core/engine/desktop_visibility.h"

#include <QCoreApplication>

#include "platform/win32_constants.h"
#include "core/logging/logging_config.h"

namespace tavrino {
namespace {

// The callback is optional, and calling an empty std::function would throw, so messages pass
// through this check.
void send(const DesktopVisibilityManager::LogCallback& log, const QString& message)
{
    if (log)
        log(message);
}

void send_error(const DesktopVisibilityManager::LogCallback& log, const QString& message)
{
    send(log, QStringLiteral("✗ ") + message);
}

void send_note(const DesktopVisibilityManager::LogCallback& log, const QString& message)
{
    send(log, QStringLiteral("ℹ ") + message);
}

// An error both for the caller's log and, without the mark, for the application log.
bool fail(const DesktopVisibilityManager::LogCallback& log, const QString& message)
{
    send_error(log, message);
    get_logger().error(message);
    return false;
}

QString what(const std::exception& failure)
{
    return QString::fromUtf8(failure.what());
}

} // namespace

DesktopVisibilityManager::DesktopVisibilityManager(platform::ShellApi& shell) : shell_(shell)
{
    update_handles();
}

// Lookup exceptions are logged and go no further, so the constructor still completes when the
// shell cannot be queried. Callers judge the outcome by the handles, where 0 means not found.
void DesktopVisibilityManager::update_handles()
{
    try {
        hwnd_progman_ = shell_.find_window(u"Progman");
        // The view is searched for as a child of Progman. A parent of 0 would make the search
        // start from the desktop's top-level windows instead.
        if (hwnd_progman_ != 0)
            hwnd_shelldll_ = shell_.find_window_ex(hwnd_progman_, 0, u"SHELLDLL_DefView");
    } catch (const std::exception& failure) {
        get_logger().error(QStringLiteral("Error updating window handles: ") + what(failure));
    }
}

// Without a view window the answer is false, which leads toggling and showing into show_step; that
// looks the window up again and reports it if it is still missing.
bool DesktopVisibilityManager::icons_visible()
{
    if (hwnd_shelldll_ == 0)
        return false;
    try {
        return shell_.is_window_visible(hwnd_shelldll_);
    } catch (const std::exception& failure) {
        get_logger().error(QStringLiteral("Error checking icon visibility: ") + what(failure));
        // A query that throws counts as visible, so toggling and hiding go on to attempt the hide.
        return true;
    }
}

// Relies on the caller having refreshed the handles, unlike show_step, which does so itself.
bool DesktopVisibilityManager::hide_step(const LogCallback& log)
{
    try {
        if (hwnd_shelldll_ == 0) {
            // A missing window is told only to the caller's log, whereas an exception goes through
            // fail() and reaches the application log too.
            send_error(log, QCoreApplication::translate("DesktopVisibilityManager", "Unable to locate the desktop view window."));
            return false;
        }
        shell_.show_window(hwnd_shelldll_, win32::SW_HIDE);
        send(log, QCoreApplication::translate("DesktopVisibilityManager", "✓ Desktop icons hidden successfully."));
        get_logger().info(QCoreApplication::translate("DesktopVisibilityManager", "Desktop icons hidden"));
        return true;
    } catch (const std::exception& failure) {
        return fail(log, QCoreApplication::translate("DesktopVisibilityManager", "Error hiding desktop icons: %1").arg(what(failure)));
    }
}

bool DesktopVisibilityManager::show_step(const LogCallback& log)
{
    try {
        // Looked up again although the public callers have just done so, because the view may have
        // appeared since then.
        update_handles();
        if (hwnd_shelldll_ == 0) {
            send_error(log, QCoreApplication::translate("DesktopVisibilityManager", "Unable to locate the desktop view window."));
            return false;
        }
        shell_.show_window(hwnd_shelldll_, win32::SW_SHOW);
        send(log, QCoreApplication::translate("DesktopVisibilityManager", "✓ Desktop icons shown successfully."));
        get_logger().info(QCoreApplication::translate("DesktopVisibilityManager", "Desktop icons shown"));
        return true;
    } catch (const std::exception& failure) {
        return fail(log, QCoreApplication::translate("DesktopVisibilityManager", "Error showing desktop icons: %1").arg(what(failure)));
    }
}

// Decides from the window's actual state and not from a remembered flag, so a change made outside
// the program is taken into account.
bool DesktopVisibilityManager::toggle_icon_visibility(const LogCallback& log)
{
    try {
        update_handles();
        if (hwnd_progman_ == 0)
            return fail(log, QCoreApplication::translate("DesktopVisibilityManager", "Unable to locate the desktop window."));
        return icons_visible() ? hide_step(log) : show_step(log);
    } catch (const std::exception& failure) {
        return fail(log, QCoreApplication::translate("DesktopVisibilityManager", "Error toggling desktop icon visibility: %1").arg(what(failure)));
    }
}

// Succeeds without touching the window when the icons are already visible, so repeated calls are
// harmless and only add a note to the caller's log.
bool DesktopVisibilityManager::show_icons(const LogCallback& log)
{
    try {
        update_handles();
        if (!icons_visible())
            return show_step(log);
        send_note(log, QCoreApplication::translate("DesktopVisibilityManager", "Desktop icons are already visible."));
        return true;
    } catch (const std::exception& failure) {
        return fail(log, QCoreApplication::translate("DesktopVisibilityManager", "Error showing desktop icons: %1").arg(what(failure)));
    }
}

bool DesktopVisibilityManager::hide_icons(const LogCallback& log)
{
    try {
        update_handles();
        // The check keeps a second hide from sending another request to the shell; the caller gets
        // true in both cases, because the wanted state holds.
        if (icons_visible())
            return hide_step(log);
        send_note(log, QCoreApplication::translate("DesktopVisibilityManager", "Desktop icons are already hidden."));
        return true;
    } catch (const std::exception& failure) {
        return fail(log, QCoreApplication::translate("DesktopVisibilityManager", "Error hiding desktop icons: %1").arg(what(failure)));
    }
}

std::optional<bool> DesktopVisibilityManager::get_current_visibility_state()
{
    try {
        update_handles();
        return icons_visible();
    } catch (const std::exception& failure) {
        get_logger().error(QStringLiteral("Error getting visibility state: ") + what(failure));
        return std::nullopt;
    }
}

} // namespace tavrino
