// IconLayoutManager::move_icons: a few named icons put where they belong,
// as the layout lock and the placement of new icons do it.
#include <QCoreApplication>
#include <QHash>

#include "core/engine/desktop_items.h"
#include "core/engine/first_failure.h"
#include "core/engine/icon_layout_manager.h"
#include "platform/listview_records.h"
#include "platform/listview_session.h"
#include "platform/win32_constants.h"

namespace tavrino {

// Each name is turned into an item index and then into one position message. A name given twice is
// moved twice and listed twice. An empty list still means success, for instance when none of the
// names is on the desktop; only a thrown failure gives nothing.
std::optional<QStringList> IconLayoutManager::move_icons(const std::vector<IconMove>& moves,
                                                         const LogCallback& log_callback) const
{
    FirstFailure failure;
    platform::WindowHandle list = hwnd_listview_.load();
    std::optional<platform::ListViewSession> session;
    QStringList moved;
    bool redraw_off = false;
    failure.attempt([&] {
        list = live_listview(log_callback);
        session.emplace(shell_, hwnd_listview_);
        // Names are looked up afresh: indexes change when items come and go.
        const QHash<QString, int> live = read_item_indexes(*session);
        shell_.send_message(list, win32::WM_SETREDRAW, 0, 0);
        // Set only once the message has gone out, so a failure while finding the list view or
        // reading the names skips the closing steps below.
        redraw_off = true;
        for (const IconMove& move : moves) {
            const auto item = live.constFind(move.name);
            if (item == live.constEnd())
                continue;
            shell_.send_message(list, win32::LVM_SETITEMPOSITION, static_cast<std::uintptr_t>(*item),
                                platform::pack_item_position(move.to.x(), move.to.y()));
            moved.append(move.name);
        }
    });
    if (redraw_off) {
        // Two separate attempts, so the repaint is still asked for when switching redrawing back
        // on throws.
        failure.attempt([&] { shell_.send_message(list, win32::WM_SETREDRAW, 1, 0); });
        failure.attempt([&] { shell_.invalidate_rect(list, true); });
    }
    // Ends the session before the log callback runs the caller's code.
    session.reset();
    if (failure) {
        if (log_callback)
            log_callback(QCoreApplication::translate("IconLayoutManager", "✗ Error moving icons: %1").arg(failure.text()));
        return std::nullopt;
    }
    return moved;
}

QRect IconLayoutManager::desktop_area() const
{
    // Left, top, width and height, in QRect's order; left or top is negative when a monitor stands
    // left of or above the primary one.
    return QRect(shell_.get_system_metrics(win32::SM_XVIRTUALSCREEN), shell_.get_system_metrics(win32::SM_YVIRTUALSCREEN),
                 shell_.get_system_metrics(win32::SM_CXVIRTUALSCREEN),
                 shell_.get_system_metrics(win32::SM_CYVIRTUALSCREEN));
}

} // namespace tavrino
