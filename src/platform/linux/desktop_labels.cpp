/*
 * Reads a launcher's own name for its label, and falls back to the file name when the launcher
 * cannot be parsed or its name is missing or empty.
 */
#include "platform/linux/desktop_labels.h"

#include <filesystem>

#include "platform/linux/glib_handles.h"

namespace tavrino::platform {

std::string desktop_file_label(const std::string& path)
{
    const std::filesystem::path file(path);
    if (file.extension() == ".desktop") {
        GKeyFilePtr entry(g_key_file_new());
        if (g_key_file_load_from_file(entry.get(), path.c_str(), G_KEY_FILE_NONE, nullptr)) {
            GCharPtr shown(g_key_file_get_locale_string(entry.get(), "Desktop Entry", "Name", nullptr, nullptr));
            if (shown && *shown.get())
                return shown.get();
        }
    }
    // Converts only the last path component and keeps its extension.
    GCharPtr shown(g_filename_display_name(file.filename().c_str()));
    return shown.get();
}

} // namespace tavrino::platform
