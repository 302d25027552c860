#pragma once
// Whole small files the desktops keep their layouts in: read at once, and
// replaced through a temporary file beside them so the desktop never reads
// half of one.
#include <optional>
#include <string>

namespace tavrino::platform {

std::optional<std::string> read_text_file(const std::string& path);
bool replace_text_file(const std::string& path, const std::string& text, std::string* error);

} // namespace tavrino::platform
