/*
 * Converts Plasma's stored icon cells to and from PlasmaPositions, and looks up or edits entries
 * of the config file as plain text. On the way in a value loses KConfig's escapes, then the
 * list's, and what is left is parsed as JSON; on the way out the same layers go on in the opposite
 * order. The containment lookup, the key lookup and the key edit all walk the text through
 * lines_of, so they agree on which group a line belongs to. Nothing here touches the disk or keeps
 * state between calls.
 */
#include "platform/linux/plasma_positions.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/linux/file_numbers.h"

namespace tavrino::platform {
namespace {

constexpr const char* kDesktopScheme = "desktop:/";
constexpr int kCellWidth = 114;
constexpr int kCellHeight = 137;

int hex_digit(char c)
{
    // -1 marks a character that is no hex digit; callers test for it before they combine two
    // digits, as in "41" -> 4 * 16 + 1 = 65, "A".
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// KConfig's escapes in a file's value: \\ \s \t \n \r \xHH.
std::string kconfig_unescaped(const std::string& value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash that ends the value has nothing to escape and is kept as it is.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char next = value[++i];
        switch (next) {
        case '\\': out += '\\'; break;
        case 's': out += ' '; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 'x':
            if (i + 2 < value.size() && hex_digit(value[i + 1]) >= 0 && hex_digit(value[i + 2]) >= 0) {
                out += static_cast<char>(hex_digit(value[i + 1]) * 16 + hex_digit(value[i + 2]));
                i += 2;
                break;
            }
            [[fallthrough]];
        // An unknown escape keeps its backslash. That matters for "\,": it passes through whole,
        // and list_unescaped can still turn it into a comma.
        default:
            out += '\\';
            out += next;
        }
    }
    return out;
}

// A space needs its escape at the start of the value, where entry_of would trim it off on the next
// read; spaces further in stay plain.
std::string kconfig_escaped(const std::string& value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (c == ' ' && i == 0)
            out += "\\s";
        else
            out += c;
    }
    return out;
}

// Plasma keeps the text as one item of a KConfig list: "\," for a comma, "\\" for a backslash.
std::string list_unescaped(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Other pairs stay untouched, since they belong to the JSON inside: \" must reach the
        // parser with its backslash.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == ',' || text[i + 1] == '\\')) {
            out += text[++i];
            continue;
        }
        out += text[i];
    }
    return out;
}

std::string list_escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == ',' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The text is kept untrimmed, so that set_plasma_config_value can write back the lines it doesn't
// change.
struct Line {
    std::string text;
    std::string group;  // the group it belongs to ("" before the first)
    bool header = false;
};

std::vector<Line> lines_of(const std::string& text)
{
    std::vector<Line> lines;
    std::istringstream stream(text);
    std::string line;
    std::string group;
    while (std::getline(stream, line)) {
        const std::string bare = trimmed(line);
        // The size test keeps a lone "[" from counting as a header. Just the outer brackets come
        // off below, so "[Containments][1][General]" gives the group "Containments][1][General".
        const bool header = bare.size() >= 2 && bare.front() == '[' && bare.back() == ']';
        if (header)
            group = bare.substr(1, bare.size() - 2);
        lines.push_back({line, group, header});
    }
    return lines;
}

// "key=value" -> key (with any "[$e]" flags left on), value.
std::optional<std::pair<std::string, std::string>> entry_of(const std::string& line)
{
    // Split at the first "=", so a value may contain more of them.
    const auto equals = line.find('=');
    if (equals == std::string::npos)
        return std::nullopt;
    return std::make_pair(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
}

} // namespace

std::optional<PlasmaPositions> read_plasma_positions_text(const std::string& text)
{
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    const auto json = nlohmann::json::parse(list_unescaped(text), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    PlasmaPositions positions;
    for (const auto& [resolution, list] : json.items()) {
        if (!list.is_array() || list.size() < 2)
            continue;
        std::vector<std::string> items;
        for (const auto& item : list) {
            if (item.is_string())
                items.push_back(item.get<std::string>());
        }
        if (items.size() != list.size())
            continue;  // not Plasma's list of strings
        const auto rows = whole_number(items[0]);
        const auto columns = whole_number(items[1]);
        if (!rows || !columns || *columns <= 0 || *rows < 0)
            continue;
        PlasmaStripes stripes{*rows, *columns, {}};
        // Triples of url, row, column follow the two counts. With 7 items the triple at 2 is read
        // and the two left over from 5 on are ignored. A triple with an unusable row or column is
        // skipped alone; the rest of the list still counts.
        for (std::size_t i = 2; i + 2 < items.size(); i += 3) {
            const auto row = whole_number(items[i + 1]);
            const auto column = whole_number(items[i + 2]);
            if (row && column && *row >= 0 && *column >= 0)
                stripes.cells.push_back({items[i], *row, *column});
        }
        positions[resolution] = std::move(stripes);
    }
    return positions;
}

std::optional<PlasmaPositions> read_plasma_positions(const std::string& file_value)
{
    return read_plasma_positions_text(kconfig_unescaped(file_value));
}

std::string write_plasma_positions(const PlasmaPositions& positions)
{
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [resolution, stripes] : positions) {
        nlohmann::json list = nlohmann::json::array();
        list.push_back(std::to_string(stripes.rows));
        list.push_back(std::to_string(stripes.columns));
        for (const auto& cell : stripes.cells) {
            list.push_back(cell.url);
            list.push_back(std::to_string(cell.row));
            list.push_back(std::to_string(cell.column));
        }
        json[resolution] = std::move(list);
    }
    // The list's escapes must go on before KConfig's, because reading strips KConfig's first: a
    // comma becomes "\," and then "\\,". A file name need not be valid UTF-8, and dump would throw
    // on such bytes; with `replace` they become U+FFFD.
    return kconfig_escaped(list_escaped(json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

std::string plasma_url_name(const std::string& url)
{
    const std::string scheme = kDesktopScheme;
    if (url.compare(0, scheme.size(), scheme) != 0)
        return {};
    std::string name;
    for (std::size_t i = scheme.size(); i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size() && hex_digit(url[i + 1]) >= 0 && hex_digit(url[i + 2]) >= 0) {
            name += static_cast<char>(hex_digit(url[i + 1]) * 16 + hex_digit(url[i + 2]));
            i += 2;
        } else {
            name += url[i];
        }
    }
    // Checked after decoding, so an encoded slash (%2F) is refused like a plain one: the result is
    // a single name, never a path.
    return name.find('/') == std::string::npos ? name : std::string();
}

std::string plasma_name_url(const std::string& name)
{
    // "%" has to be encoded for the name to survive plasma_url_name: "50%25" becomes "50%2525" and
    // decodes to "50%25" again, where the bare name would decode to "50%".
    std::string url = kDesktopScheme;
    for (const char c : name) {
        if (c == '%')
            url += "%25";
        else if (c == '#')
            url += "%23";
        else if (c == '?')
            url += "%3F";
        else
            url += c;
    }
    return url;
}

std::string plasma_desktop_containment(const std::string& appletsrc, int screen)
{
    // Gathered first and judged afterwards, because `plugin` and `lastScreen` are separate lines
    // that may come in either order.
    std::map<std::string, std::map<std::string, std::string>> containments;
    for (const Line& line : lines_of(appletsrc)) {
        // The prefix is 14 characters long, which is where the search for a further "][" begins:
        // "Containments][1" has none, "Containments][1][General" has one.
        if (line.header || line.group.rfind("Containments][", 0) != 0)
            continue;
        // Only the containment's own group: "Containments][N".
        if (line.group.find("][", 14) != std::string::npos)
            continue;
        if (const auto entry = entry_of(line.text))
            containments[line.group][entry->first] = entry->second;
    }
    for (const auto& [group, keys] : containments) {
        const auto plugin = keys.find("plugin");
        const auto last_screen = keys.find("lastScreen");
        // A lastScreen that is no number gives an empty optional, which equals no screen. If
        // several containments match, the first in string order wins, so "…][10" comes before
        // "…][2".
        if (plugin != keys.end() && plugin->second == "org.kde.plasma.folder" && last_screen != keys.end()
            && whole_number(last_screen->second) == screen)
            return group;
    }
    return {};
}

std::optional<std::string> plasma_config_value(const std::string& appletsrc, const std::string& group,
                                               const std::string& key)
{
    for (const Line& line : lines_of(appletsrc)) {
        if (line.header || line.group != group)
            continue;
        if (const auto entry = entry_of(line.text); entry && entry->first == key)
            return entry->second;
    }
    return std::nullopt;
}

// Copies the file line by line and puts the entry in once; `done` tells whether that has happened.
// Further lines with the same key in the group are dropped, so one value remains. The value goes
// in as given: it must already carry the file's escapes, as write_plasma_positions returns it.
std::string set_plasma_config_value(const std::string& appletsrc, const std::string& group, const std::string& key,
                                    const std::string& value)
{
    const auto lines = lines_of(appletsrc);
    std::string out;
    bool done = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (!line.header && line.group == group) {
            const auto entry = entry_of(line.text);
            if (entry && entry->first == key) {
                if (!done)
                    out += key + "=" + value + "\n";
                done = true;
                continue;
            }
        }
        out += line.text + "\n";
        if (line.header && line.group == group && !done) {
            // A new key goes first in its group; an existing one is replaced where it stands.
            bool present = false;
            // Looks ahead as far as the next header. If the key turns up there, nothing is added
            // here and the loop replaces it when it gets to that line.
            for (std::size_t j = i + 1; j < lines.size() && !lines[j].header; ++j) {
                const auto entry = entry_of(lines[j].text);
                present = present || (entry && entry->first == key);
            }
            if (!present) {
                out += key + "=" + value + "\n";
                done = true;
            }
        }
    }
    // The group never appeared, so it is added at the end, after a blank line.
    if (!done) {
        if (!out.empty() && out.back() != '\n')
            out += '\n';
        if (!out.empty())
            out += '\n';
        out += "[" + group + "]\n" + key + "=" + value + "\n";
    }
    return out;
}

// Without a usable count the columns come from the width: 1280 / 114 gives 11, and the pitch is
// then 1280 / 11, about 116.4 pixels. Rows aren't stretched: a height of 760 holds 5, still 137
// apart. Both counts are at least 1, so dividing by them is possible even for an empty area.
PlasmaGrid plasma_grid(int x, int y, int width, int height, int columns)
{
    PlasmaGrid grid;
    grid.x = x;
    grid.y = y;
    // The file's count wins, up to a cell a pixel wide: more would make no grid.
    grid.columns = columns > 0 && columns <= std::max(1, width) ? columns : std::max(1, width / kCellWidth);
    grid.rows = std::max(1, height / kCellHeight);
    grid.pitch_x = width > 0 ? static_cast<double>(width) / grid.columns : kCellWidth;
    grid.pitch_y = kCellHeight;
    return grid;
}

} // namespace tavrino::platform
