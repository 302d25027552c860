/*
 * Reads a file whole as bytes, and replaces one by renaming a finished sibling over it, so a
 * failed write leaves the old content in place.
 */
#include "platform/linux/text_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace tavrino::platform {

namespace fs = std::filesystem;

std::optional<std::string> read_text_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // An empty file gives an empty string, unlike one that cannot be opened.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool replace_text_file(const std::string& path, const std::string& text, std::string* error)
{
    const fs::path temporary = path + ".tavrino-tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Brings out write errors that buffering would hide, such as a full disk, before the
        // rename.
        out.flush();
        if (!out) {
            if (error)
                *error = "cannot write " + temporary.string();
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code code;
    fs::rename(temporary, path, code);
    if (code) {
        if (error)
            *error = "cannot replace " + path + ": " + code.message();
        // Reuses `code`, so the message has to be built first.
        fs::remove(temporary, code);
        return false;
    }
    return true;
}

} // namespace tavrino::platform
