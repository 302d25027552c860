#pragma once
// What a desktop writes under a file's icon, which is what it sorts by: a
// launcher's (.desktop) Name= in the user's language, else the file's name
// as GLib shows it (a name that is not UTF-8 made readable).
#include <string>

namespace tavrino::platform {

std::string desktop_file_label(const std::string& path);

} // namespace tavrino::platform
