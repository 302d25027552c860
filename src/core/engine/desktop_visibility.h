#pragma once
// Shows and hides the whole desktop icon layer by showing or hiding the
// shell's desktop view window. Finds its windows itself, before every call,
// so a restarted shell is found again.
#include <QString>
#include <functional>
#include <optional>

#include "platform/shell_api.h"

namespace tavrino {

class DesktopVisibilityManager {
public:
    using LogCallback = std::function<void(const QString&)>;

    explicit DesktopVisibilityManager(platform::ShellApi& shell);

    bool toggle_icon_visibility(const LogCallback& log_callback = {});
    bool show_icons(const LogCallback& log_callback = {});
    bool hide_icons(const LogCallback& log_callback = {});
    // True when visible, false when hidden, nothing when it cannot be told.
    std::optional<bool> get_current_visibility_state();

    platform::WindowHandle hwnd_progman() const { return hwnd_progman_; }
    platform::WindowHandle hwnd_shelldll() const { return hwnd_shelldll_; }

private:
    void update_handles();
    bool icons_visible();
    bool hide_step(const LogCallback& log);
    bool show_step(const LogCallback& log);

    platform::ShellApi& shell_;
    platform::WindowHandle hwnd_progman_ = 0;
    platform::WindowHandle hwnd_shelldll_ = 0;
};

} // namespace tavrino
