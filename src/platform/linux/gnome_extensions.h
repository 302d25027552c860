#pragma once
// GNOME Shell's extensions, asked of the shell itself on the session bus
// (org.gnome.Shell, interface org.gnome.Shell.Extensions; the name
// org.gnome.Shell.Extensions is a helper the bus would have to start):
// whether one runs, and switching it off and on. The desktop-icons extension
// keeps its layout while it is off, so switching it is how its icons hide.
// Every call waits at most a few seconds for the shell.
#include <optional>
#include <string>

namespace tavrino::platform {

// GNOME's desktop icons ("Desktop Icons NG").
inline constexpr const char* kGnomeDesktopIconsExtension = "ding@rastersoft.com";

// True while the extension runs, false when it is off; empty with `error`
// set when the shell does not answer or does not know it.
std::optional<bool> gnome_extension_enabled(const std::string& uuid, std::string* error);
bool set_gnome_extension_enabled(const std::string& uuid, bool enabled, std::string* error);

} // namespace tavrino::platform
