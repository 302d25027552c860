/*
 * Keeps a desktop model in one file and notices outside edits by comparing the file's current
 * modification time with the one noted at the last load or save.
 */
#include "platform/emulated/file_desktop_store.h"

namespace tavrino::platform {
namespace {

std::filesystem::file_time_type stamp_of(const std::filesystem::path& path)
{
    std::error_code code;
    const auto stamp = std::filesystem::last_write_time(path, code);
    // A file that cannot be examined gets the same default stamp as a store that has loaded
    // nothing, so a loaded file that disappears counts as changed.
    return code ? std::filesystem::file_time_type{} : stamp;
}

} // namespace

FileDesktopStore::FileDesktopStore(std::filesystem::path path) : path_(std::move(path)) {}

std::optional<DesktopModel> FileDesktopStore::load(std::string* error)
{
    // Taken first: a broken file is then not read again until it changes.
    stamp_ = stamp_of(path_);
    return load_desktop_file(path_.string(), error);
}

bool FileDesktopStore::changed()
{
    return stamp_of(path_) != stamp_;
}

bool FileDesktopStore::save(const DesktopModel& desktop, std::string* error)
{
    const bool saved = save_desktop_file(path_.string(), desktop, error);
    // Taken after the write, or the store's own save would look like another program's edit.
    stamp_ = stamp_of(path_);
    return saved;
}

StoreChangeSources FileDesktopStore::change_sources() const
{
    return {{path_.parent_path().string()}, false};
}

std::string FileDesktopStore::describe() const
{
    return "simulated desktop " + path_.string();
}

} // namespace tavrino::platform
