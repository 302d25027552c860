/*
 * Finds the desktop's view and list view by walking class names down from Progman, and enumerates
 * the top-level windows when that path yields 0. refresh_desktop_listview() tests a held handle by
 * its class first and searches only when that fails. No handle is kept between calls, so each
 * search asks the shell anew.
 */
#include "platform/desktop_listview_locator.h"

#include <vector>

namespace tavrino::platform {
namespace {

const std::u16string kProgman = u"Progman";
const std::u16string kDefView = u"SHELLDLL_DefView";
const std::u16string kListView = u"SysListView32";

// Every top-level window's desktop view, in enumeration order. The
// enumeration always runs to its end, as the caller asked for all of them.
std::vector<WindowHandle> enumerate_desktop_views(ShellApi& shell)
{
    std::vector<WindowHandle> views;
    shell.enum_windows([&](WindowHandle top) {
        if (const WindowHandle view = shell.find_window_ex(top, 0, kDefView))
            views.push_back(view);
        return true;
    });
    return views;
}

} // namespace

WindowHandle find_desktop_listview(ShellApi& shell)
{
    const WindowHandle progman = shell.find_window(kProgman);
    const WindowHandle view = shell.find_window_ex(progman, 0, kDefView);
    if (const WindowHandle list = shell.find_window_ex(view, 0, kListView))
        return list;

    std::vector<WindowHandle> lists;
    // Views without a list view are skipped, so the front entry comes from the first view that has
    // one.
    for (WindowHandle candidate : enumerate_desktop_views(shell)) {
        if (const WindowHandle list = shell.find_window_ex(candidate, 0, kListView))
            lists.push_back(list);
    }
    return lists.empty() ? 0 : lists.front();
}

ListViewLookup refresh_desktop_listview(ShellApi& shell, WindowHandle held)
{
    if (held != 0 && shell.get_class_name(held) == kListView)
        return {held, false};
    const WindowHandle found = find_desktop_listview(shell);
    if (found == 0 || found == held)
        return {held, false};
    return {found, true};
}

WindowHandle find_desktop_view(ShellApi& shell)
{
    const WindowHandle progman = shell.find_window(kProgman);
    // The view is enough here, even if it holds no list view, so this can succeed where
    // find_desktop_listview() returns 0.
    if (const WindowHandle view = shell.find_window_ex(progman, 0, kDefView))
        return view;
    const auto views = enumerate_desktop_views(shell);
    return views.empty() ? 0 : views.front();
}

} // namespace tavrino::platform
