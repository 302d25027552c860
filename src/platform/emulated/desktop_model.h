#pragma once
// The state of the simulated shell that survives between runs: which window
// tree the desktop has, whether its icons are shown, and the icons in item
// order. Stored as a small JSON file, replaced atomically on every change.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrino::platform {

enum class DesktopLayout {
    Progman,  // Progman > SHELLDLL_DefView > SysListView32
    WorkerW,  // the desktop view under a top-level WorkerW, Progman empty
    None,     // no desktop view at all
};

struct DesktopIcon {
    std::u16string name;  // raw UTF-16; may hold unpaired surrogates for tests
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct DesktopModel {
    DesktopLayout layout = DesktopLayout::Progman;
    bool icons_visible = true;
    // Counts shell restarts: every window and the shell process get new
    // handles with each one, also in other programs that share the file.
    std::uint32_t shell_generation = 0;
    std::vector<DesktopIcon> icons;
};

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 1920;
    int height = 1080;
};

// A dozen icons a fresh desktop has, on the shell's grid inside `screen`.
DesktopModel make_default_desktop(const ScreenRect& screen);

// The icon named `name`, or null.
const DesktopIcon* find_desktop_icon(const DesktopModel& desktop, const std::u16string& name);

std::string layout_name(DesktopLayout layout);
std::optional<DesktopLayout> layout_from_name(const std::string& name);

// Reads the file; an empty optional with `error` set when it is missing or broken.
std::optional<DesktopModel> load_desktop_file(const std::string& path, std::string* error);
// Writes a temporary file beside `path` and renames it over `path`.
bool save_desktop_file(const std::string& path, const DesktopModel& desktop, std::string* error);

} // namespace tavrino::platform
