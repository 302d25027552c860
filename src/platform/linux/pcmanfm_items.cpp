/*
 * Reads and rewrites the icon places in the text of an items file; the disk is left to the caller.
 * `groups_of` splits the text into groups with their lines, and `item_of` decides which groups are
 * icons. Reading and writing share that test, so the groups the reader reports are the ones the
 * writer drops. The writer appends a group for the items it is given, so a caller passes the whole
 * layout and not just the changes. Names pass through one pair of converters per flavour, and
 * `pcmanfm_setting` looks up single values through the same splitter.
 */
#include "platform/linux/pcmanfm_items.h"

#include <optional>
#include <sstream>

#include "platform/utf16_text.h"
#include "platform/linux/file_numbers.h"

namespace tavrino::platform {
namespace {

constexpr char HEX[] = "0123456789ABCDEF";

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    // Text of blanks only must return here: `substr` throws when it is given npos as its start.
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// "@Point(582 232)" as QSettings writes a QPoint.
std::optional<std::pair<int, int>> qt_point(const std::string& value)
{
    const std::string prefix = "@Point(";
    // The check of the last character also protects the length below: a bare "@Point(" ends in '('
    // and is refused, where 7 - 7 - 1 would wrap round.
    if (value.compare(0, prefix.size(), prefix) != 0 || value.empty() || value.back() != ')')
        return std::nullopt;
    // "@Point(582 232)" has 15 characters; without the 7 of the prefix and the closing bracket the
    // inner 7, "582 232", remain.
    const std::string inner = value.substr(prefix.size(), value.size() - prefix.size() - 1);
    const auto space = inner.find(' ');
    if (space == std::string::npos)
        return std::nullopt;
    const auto x = whole_number(inner.substr(0, space));
    const auto y = whole_number(inner.substr(space + 1));
    if (!x || !y)
        return std::nullopt;
    return std::make_pair(*x, *y);
}

// Qt reads file names as UTF-8; a name that is not stays byte for byte (U+0080..U+00FF).
std::u16string utf16_units(const std::string& text)
{
    if (auto units = utf8_to_utf16(text))
        return *units;
    std::u16string bytes;
    // The step through unsigned char matters where char is signed: byte 0xE9 would otherwise
    // become U+FFE9 instead of U+00E9.
    for (const char c : text)
        bytes += static_cast<char16_t>(static_cast<unsigned char>(c));
    return bytes;
}

// Takes exactly `digits` hex digits in either case from `at`: "4F" gives 4 * 16 + 15 = 79. Text
// that ends too early or holds another character gives nothing, and the caller then keeps the
// escape as plain text.
std::optional<unsigned> hex_value(const std::string& text, std::size_t at, std::size_t digits)
{
    if (at + digits > text.size())
        return std::nullopt;
    unsigned value = 0;
    for (std::size_t k = 0; k < digits; ++k) {
        const char c = text[at + k];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + unsigned(digit);
    }
    return value;
}

// Works on UTF-16 units, so a character beyond U+FFFF becomes two %U escapes, one per surrogate. A
// space gives "%20", U+00E9 gives "%E9" and U+20AC gives "%U20AC". A real backslash becomes "%5C",
// which keeps it apart from the bare one that stands for '/'.
std::string qt_group_name(const std::string& name)
{
    std::string out;
    for (const char16_t unit : utf16_units(name)) {
        const bool plain = (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z') || (unit >= '0' && unit <= '9')
                           || unit == '_' || unit == '-' || unit == '.';
        if (plain) {
            out += static_cast<char>(unit);
        } else if (unit == '/') {
            out += '\\';  // QSettings' own stand-in for the separator of its sections
        } else if (unit <= 0xFF) {
            out += '%';
            out += HEX[unit >> 4];
            out += HEX[unit & 0xF];
        } else {
            out += "%U";
            // Four digits from the highest down, leading zeros included, because the reader takes
            // exactly four after "%U".
            for (int shift = 12; shift >= 0; shift -= 4)
                out += HEX[(unit >> shift) & 0xF];
        }
    }
    return out;
}

// Undoes `qt_group_name`. The units are collected first and converted to UTF-8 at the end, since a
// surrogate pair comes as two escapes that only mean a character together.
std::string qt_item_name(const std::string& group)
{
    std::u16string units;
    for (std::size_t i = 0; i < group.size();) {
        // 'U' is no hex digit, so "%U" cannot be confused with a two-digit escape.
        if (group[i] == '%' && i + 1 < group.size() && group[i + 1] == 'U') {
            if (const auto value = hex_value(group, i + 2, 4)) {
                units += static_cast<char16_t>(*value);
                // Six characters are used up: '%', 'U' and four digits.
                i += 6;
                continue;
            }
        } else if (group[i] == '%') {
            if (const auto value = hex_value(group, i + 1, 2)) {
                units += static_cast<char16_t>(*value);
                i += 3;
                continue;
            }
        }
        // Plain characters arrive here, and so does the '%' of a malformed escape: "100%" comes
        // out unchanged.
        units += group[i] == '\\' ? u'/' : static_cast<char16_t>(static_cast<unsigned char>(group[i]));
        ++i;
    }
    try {
        return utf16_to_utf8(units);
    } catch (const std::exception&) {
        return group;  // a surrogate without its pair: no name Qt writes
    }
}

// pcmanfm looks an icon up by its raw name; only names it cannot hold are
// refused (`pcmanfm_can_place`), so the raw name is the group.
std::string gtk_group_name(const std::string& name)
{
    return name;
}

// Undoes the escapes pcmanfm writes: the header "a\]b.txt" gives the name "a]b.txt".
std::string gtk_item_name(const std::string& group)
{
    std::string out;
    for (std::size_t i = 0; i < group.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept; without this test the
        // step below would read past the last character.
        if (group[i] != '\\' || i + 1 == group.size()) {
            out += group[i];
            continue;
        }
        const char next = group[++i];
        switch (next) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '\\': case '[': case ']': out += next; break;
        default: out += '\\'; out += next;  // not an escape pcmanfm writes: kept as written
        }
    }
    return out;
}

// The lines of `text`, each group with its own lines; the lines before the first group come first.
struct Group {
    std::string header;  // the name between the brackets, escaped as in the file; empty before any group
    bool has_header = false;
    std::vector<std::string> lines;
};

std::vector<Group> groups_of(const std::string& text)
{
    // The first group has no header, so `back()` is valid from the first line on, and empty text
    // gives one group without lines.
    std::vector<Group> groups(1);
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string bare = trimmed(line);
        // Only the outermost brackets count, so "[a\]b.txt]" is a header with the name's own
        // bracket still in it.
        if (bare.size() >= 2 && bare.front() == '[' && bare.back() == ']') {
            groups.push_back({bare.substr(1, bare.size() - 2), true, {}});
            continue;
        }
        // The line is stored untrimmed, so comments, blank lines and indentation survive a
        // rewrite; only a '\r' at its end is lost.
        groups.back().lines.push_back(line);
    }
    return groups;
}

// An icon needs both coordinates in the keys of its flavour. A group with x= but no y= is not an
// icon, so the reader skips it and the writer leaves it in the file. If a key is repeated, the
// last one counts.
std::optional<PcmanfmItem> item_of(PcmanfmFlavour flavour, const Group& group)
{
    // A file named "*" under pcmanfm-qt has the group "%2A", so the bare "*" is no icon there
    // either.
    if (!group.has_header || group.header == "*")
        return std::nullopt;
    std::optional<int> x, y;
    std::optional<std::pair<int, int>> pos;
    for (const std::string& line : group.lines) {
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = trimmed(line.substr(0, equals));
        const std::string value = trimmed(line.substr(equals + 1));
        if (flavour == PcmanfmFlavour::Gtk && key == "x")
            x = whole_number(value);
        else if (flavour == PcmanfmFlavour::Gtk && key == "y")
            y = whole_number(value);
        else if (flavour == PcmanfmFlavour::Qt && key == "pos")
            pos = qt_point(value);
    }
    if (pos) {
        x = pos->first;
        y = pos->second;
    }
    if (!x || !y)
        return std::nullopt;
    return PcmanfmItem{pcmanfm_item_name(flavour, group.header), *x, *y};
}

} // namespace

bool pcmanfm_can_place(PcmanfmFlavour flavour, const std::string& name)
{
    if (flavour == PcmanfmFlavour::Qt)
        return true;  // QSettings escapes every character
    // "*" is the group of the desktop's settings, which no icon's place joins.
    if (name.empty() || name == "*")
        return false;
    for (const char c : name) {
        // Bytes of UTF-8 sequences are 0x80 and above and pass; as a signed char they would be
        // negative and fail the test for control characters.
        const auto byte = static_cast<unsigned char>(c);
        // A backslash it writes escaped and then looks for unescaped: such a
        // name loses its place at the desktop's next save anyway.
        if (c == '[' || c == ']' || c == '\\' || byte < 0x20 || byte == 0x7F)
            return false;
    }
    return true;
}

// The name is not checked here: for the Gtk flavour, ask `pcmanfm_can_place` first, as the writer
// does.
std::string pcmanfm_group_name(PcmanfmFlavour flavour, const std::string& name)
{
    return flavour == PcmanfmFlavour::Gtk ? gtk_group_name(name) : qt_group_name(name);
}

std::string pcmanfm_item_name(PcmanfmFlavour flavour, const std::string& group)
{
    return flavour == PcmanfmFlavour::Gtk ? gtk_item_name(group) : qt_item_name(group);
}

// Items come in the order of the file, and a name that occurs twice is returned twice.
std::vector<PcmanfmItem> read_pcmanfm_items(PcmanfmFlavour flavour, const std::string& text)
{
    std::vector<PcmanfmItem> items;
    for (const Group& group : groups_of(text)) {
        if (auto item = item_of(flavour, group))
            items.push_back(std::move(*item));
    }
    return items;
}

std::string write_pcmanfm_items(PcmanfmFlavour flavour, const std::string& original,
                                const std::vector<PcmanfmItem>& items)
{
    std::string out;
    for (const Group& group : groups_of(original)) {
        // An icon that is missing from `items` loses its group here too.
        if (item_of(flavour, group))
            continue;  // an icon's group: the new places replace it
        // The header is still escaped as it was read, so it goes back without conversion.
        if (group.has_header)
            out += '[' + group.header + "]\n";
        for (const std::string& line : group.lines)
            out += line + '\n';
    }
    // One blank line between groups, as both desktops write them.
    while (out.size() >= 2 && out[out.size() - 1] == '\n' && out[out.size() - 2] == '\n')
        out.pop_back();
    for (const PcmanfmItem& item : items) {
        if (!pcmanfm_can_place(flavour, item.name))
            continue;
        // The text kept so far ends in one newline, so one more makes the blank line. After "[*]",
        // "sort=name" and three blank lines, two newlines too many or more are cut above and a
        // single blank line precedes the first icon. An empty file gets no blank line at its top.
        if (!out.empty())
            out += '\n';
        out += '[' + pcmanfm_group_name(flavour, item.name) + "]\n";
        if (flavour == PcmanfmFlavour::Gtk)
            out += "x=" + std::to_string(item.x) + "\ny=" + std::to_string(item.y) + '\n';
        else
            out += "pos=@Point(" + std::to_string(item.x) + ' ' + std::to_string(item.y) + ")\n";
    }
    return out;
}

std::string pcmanfm_setting(const std::string& text, const std::string& group_name, const std::string& key)
{
    for (const Group& group : groups_of(text)) {
        // `group_name` is compared with the header as it stands in the file, escapes included. If
        // the group occurs twice, the search goes on into the second when the first lacks the key;
        // the first match wins.
        if (!group.has_header || group.header != group_name)
            continue;
        for (const std::string& line : group.lines) {
            const auto equals = line.find('=');
            if (equals == std::string::npos || trimmed(line.substr(0, equals)) != key)
                continue;
            std::string value = trimmed(line.substr(equals + 1));
            // The size test keeps a lone quote from being taken as both the opening and the
            // closing one.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            return value;
        }
    }
    // A key that is there with an empty value gives the same result as a missing one.
    return {};
}

std::string pcmanfm_items_file(const std::string& profile_folder, int screen)
{
    return profile_folder + "/desktop-items-" + std::to_string(screen) + ".conf";
}

} // namespace tavrino::platform
