/*
 * Builds the starting set of icons and moves a desktop model to and from JSON. The parsing helpers
 * throw on bad input, and load_desktop_file() turns that into an error text, so a caller gets a
 * complete model or none. Saving writes the whole document beside the target and renames it into
 * place, so a failed write leaves the old file as it was.
 */
#include "platform/emulated/desktop_model.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/utf16_text.h"

namespace tavrino::platform {
namespace {

using nlohmann::ordered_json;

// The shell's default grid for medium icons at 100 % scale.
constexpr int kGridLeft = 20;
constexpr int kGridTop = 2;
constexpr int kCellWidth = 76;
constexpr int kCellHeight = 102;

ordered_json icon_to_json(const DesktopIcon& icon)
{
    ordered_json entry = ordered_json::object();
    if (is_valid_utf16(icon.name)) {
        entry["name"] = utf16_to_utf8(icon.name);
    } else {
        // JSON text cannot carry a lone surrogate: keep the code units.
        entry["name_utf16"] = std::vector<unsigned>(icon.name.begin(), icon.name.end());
    }
    entry["x"] = icon.x;
    entry["y"] = icon.y;
    return entry;
}

// A whole number within [low, high]; anything else (a fraction, 1e10, a
// value past the range) is refused rather than converted into another one.
std::int64_t whole_number(const ordered_json& value, std::int64_t low, std::int64_t high, const std::string& what)
{
    if (value.is_number_unsigned()) {
        // The parser stores non-negative numbers as unsigned. Comparing before the cast stops
        // 18446744073709551615 from turning into -1. `low` needs no test here because both callers
        // pass zero or less.
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(high))
            return static_cast<std::int64_t>(number);
    } else if (value.is_number_integer()) {
        // Negative numbers end up here: -5 passes as a coordinate but fails as a code unit, whose
        // lowest value is 0.
        const auto number = value.get<std::int64_t>();
        if (number >= low && number <= high)
            return number;
    }
    throw std::runtime_error(what + " is " + value.dump() + ", not a whole number from " + std::to_string(low)
                             + " to " + std::to_string(high));
}

std::int32_t coordinate(const ordered_json& entry, const char* key)
{
    // at() throws when the key is missing, so an icon without a position fails the load instead of
    // landing at 0,0.
    return static_cast<std::int32_t>(whole_number(entry.at(key), INT32_MIN, INT32_MAX, key));
}

DesktopIcon icon_from_json(const ordered_json& entry)
{
    DesktopIcon icon;
    // This key wins when both names are present. The 0xFFFF limit matters because the cast keeps
    // 16 bits: 65601 (0x10041) would otherwise become the letter A.
    if (entry.contains("name_utf16")) {
        for (const auto& unit : entry.at("name_utf16"))
            icon.name += static_cast<char16_t>(whole_number(unit, 0, 0xFFFF, "a UTF-16 code unit"));
    } else {
        const auto name = utf8_to_utf16(entry.at("name").get<std::string>());
        if (!name)
            throw std::runtime_error("icon name is not UTF-8");
        icon.name = *name;
    }
    icon.x = coordinate(entry, "x");
    icon.y = coordinate(entry, "y");
    return icon;
}

} // namespace

DesktopModel make_default_desktop(const ScreenRect& screen)
{
    static const char16_t* const names[] = {
        u"Recycle Bin", u"This PC",  u"Network",  u"Control Panel", u"User",     u"Documents",
        u"Downloads",   u"Pictures", u"Music",    u"Videos",        u"Résumé 2024.docx", u"日本語メモ.txt",
    };
    // Icons fill a column downwards, then start the next. A height of 1080 gives 1078 / 102 = 10
    // rows, so index 10 goes to column 1, row 0, at x 96, y 2. The minimum of 1 prevents a
    // division by zero on screens lower than 104.
    const int rows = std::max(1, (screen.height - kGridTop) / kCellHeight);
    DesktopModel desktop;
    int index = 0;
    for (const char16_t* name : names) {
        DesktopIcon icon;
        icon.name = name;
        icon.x = kGridLeft + (index / rows) * kCellWidth;
        icon.y = kGridTop + (index % rows) * kCellHeight;
        desktop.icons.push_back(icon);
        ++index;
    }
    return desktop;
}

const DesktopIcon* find_desktop_icon(const DesktopModel& desktop, const std::u16string& name)
{
    // The first match wins when names repeat. The pointer leads into `desktop.icons`, so it must
    // not be kept once that vector changes.
    for (const auto& icon : desktop.icons) {
        if (icon.name == name)
            return &icon;
    }
    return nullptr;
}

std::string layout_name(DesktopLayout layout)
{
    switch (layout) {
    case DesktopLayout::Progman:
        return "progman";
    case DesktopLayout::WorkerW:
        return "workerw";
    case DesktopLayout::None:
        return "none";
    }
    return "progman";
}

std::optional<DesktopLayout> layout_from_name(const std::string& name)
{
    // Goes through layout_name() so both directions share one spelling. A new layout has to be
    // added to this list too, or its files will not load.
    for (DesktopLayout layout : {DesktopLayout::Progman, DesktopLayout::WorkerW, DesktopLayout::None}) {
        if (layout_name(layout) == name)
            return layout;
    }
    return std::nullopt;
}

std::optional<DesktopModel> load_desktop_file(const std::string& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = "cannot open " + path;
        return std::nullopt;
    }
    try {
        const ordered_json document = ordered_json::parse(in);
        DesktopModel desktop;
        // Layout, visibility and generation may be absent and take their defaults; `icons` is
        // required, since at() throws without it.
        const auto layout = layout_from_name(document.value("layout", std::string("progman")));
        if (!layout)
            throw std::runtime_error("unknown layout");
        desktop.layout = *layout;
        desktop.icons_visible = document.value("icons_visible", true);
        desktop.shell_generation = document.value("shell_generation", std::uint32_t{0});
        const auto& icons = document.at("icons");
        for (std::size_t index = 0; index < icons.size(); ++index) {
            try {
                desktop.icons.push_back(icon_from_json(icons.at(index)));
            } catch (const std::exception& failure) {
                // Adds the position in the list, so the final message reads like "desk.json: icon
                // 3: x is 1.5, not a whole number from ...".
                throw std::runtime_error("icon " + std::to_string(index) + ": " + failure.what());
            }
        }
        return desktop;
    } catch (const std::exception& failure) {
        if (error)
            *error = path + ": " + failure.what();
        return std::nullopt;
    }
}

bool save_desktop_file(const std::string& path, const DesktopModel& desktop, std::string* error)
{
    ordered_json document = ordered_json::object();
    document["layout"] = layout_name(desktop.layout);
    document["icons_visible"] = desktop.icons_visible;
    // Zero is left out, and loading reads a missing value as zero, so nothing is lost.
    if (desktop.shell_generation != 0)
        document["shell_generation"] = desktop.shell_generation;
    document["icons"] = ordered_json::array();
    for (const auto& icon : desktop.icons)
        document["icons"].push_back(icon_to_json(icon));

    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document.dump(2) << '\n';
        // Buffered bytes may fail only when they are written out, so flush before testing the
        // stream. The enclosing block then closes the file before it is renamed.
        out.flush();
        if (!out) {
            if (error)
                *error = "cannot write " + temporary;
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code code;
    std::filesystem::rename(temporary, path, code);
    if (code) {
        if (error)
            *error = "cannot replace " + path + ": " + code.message();
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace tavrino::platform
