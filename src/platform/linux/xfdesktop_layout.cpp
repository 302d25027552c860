/*
 * Reads and rewrites xfdesktop's key file through GLib's GKeyFile, and takes the screen size out
 * of such a file's name. Reading turns the groups that have a usable row and col into cells;
 * writing parses the original text again and sets cells on top of it, so that entries it isn't
 * given survive. Both go through parse, but a text that doesn't parse fails a read, while a write
 * starts afresh.
 */
#include "platform/linux/xfdesktop_layout.h"

#include <regex>

#include "platform/linux/glib_handles.h"

namespace tavrino::platform {
namespace {

// Comments are kept so that write gives them back. `error` may be null, as write passes it.
GKeyFilePtr parse(const std::string& text, std::string* error)
{
    GKeyFilePtr file(g_key_file_new());
    GError* raw_error = nullptr;
    if (!g_key_file_load_from_data(file.get(), text.data(), text.size(), G_KEY_FILE_KEEP_COMMENTS, &raw_error)) {
        GErrorPtr parse_error(raw_error);
        if (error)
            *error = error_text(parse_error.get());
        return nullptr;
    }
    return file;
}

// What GKeyFile takes for a group's name; it refuses (with a critical
// message) to set a key of any other.
bool is_group_name(const std::string& id)
{
    if (id.empty())
        return false;
    for (const char c : id) {
        // Compared as unsigned, since the bytes of a UTF-8 name would be negative in a signed char
        // and fail the control character test.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '[' || c == ']' || byte < 0x20 || byte == 0x7F)
            return false;
    }
    return true;
}

} // namespace

std::optional<std::vector<XfdesktopCell>> XfdesktopKeyFileLayout::read(const std::string& text,
                                                                       std::string* error) const
{
    GKeyFilePtr file = parse(text, error);
    if (!file)
        return std::nullopt;
    std::vector<XfdesktopCell> cells;
    gsize count = 0;
    gchar** groups = g_key_file_get_groups(file.get(), &count);
    for (gsize index = 0; index < count; ++index) {
        // Groups without a cell (the format's version group) are no icons.
        const std::string group = groups[index];
        // One error for each call, null beforehand as GLib requires. The returned number can't
        // show a missing key: it is 0 then, which is also a valid row or column.
        GError* row_error = nullptr;
        GError* col_error = nullptr;
        const gint row = g_key_file_get_integer(file.get(), groups[index], "row", &row_error);
        const gint col = g_key_file_get_integer(file.get(), groups[index], "col", &col_error);
        const bool whole = !row_error && !col_error && row >= 0 && col >= 0;
        if (row_error)
            g_error_free(row_error);
        if (col_error)
            g_error_free(col_error);
        if (whole)
            cells.push_back({group, row, col});
    }
    g_strfreev(groups);
    return cells;
}

std::string XfdesktopKeyFileLayout::write(const std::string& original, const std::vector<XfdesktopCell>& cells) const
{
    // An original that doesn't parse is dropped, and the result holds just the version group and
    // the given cells.
    GKeyFilePtr file = parse(original, nullptr);
    if (!file)
        file.reset(g_key_file_new());
    // A new file starts as xfdesktop starts its own: with the format's version.
    gsize groups = 0;
    g_strfreev(g_key_file_get_groups(file.get(), &groups));
    if (groups == 0)
        g_key_file_set_boolean(file.get(), "xfdesktop-version-4.10.3+-rcfile_format", "4.10.3+", TRUE);
    for (const auto& cell : cells) {
        if (!is_group_name(cell.id))
            continue;  // no group can hold it: xfdesktop keeps no cell for such a name either
        g_key_file_set_integer(file.get(), cell.id.c_str(), "row", cell.row);
        g_key_file_set_integer(file.get(), cell.id.c_str(), "col", cell.col);
    }
    gsize length = 0;
    GCharPtr data(g_key_file_to_data(file.get(), &length, nullptr));
    return std::string(data.get(), length);
}

std::optional<std::pair<int, int>> xfdesktop_layout_size(const std::string& file_name)
{
    // The whole name must match: "icons.screen0-1280x800.rc" gives 1280 and 800. At most five
    // digits are accepted, so std::stoi can't overflow and throw.
    static const std::regex pattern(R"(icons\.screen\d+-(\d{1,5})x(\d{1,5})\.rc)");
    std::smatch match;
    if (!std::regex_match(file_name, match, pattern))
        return std::nullopt;
    const int width = std::stoi(match[1].str());
    const int height = std::stoi(match[2].str());
    if (width <= 0 || height <= 0)
        return std::nullopt;
    return std::make_pair(width, height);
}

} // namespace tavrino::platform
