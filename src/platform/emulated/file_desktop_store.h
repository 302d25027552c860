#pragma once
// The simulated shell's store: the desktop as a JSON file, noticed as changed
// by its modification time (another program, such as tavrino-simdesk, may
// edit it between two calls).
#include <filesystem>

#include "platform/emulated/desktop_store.h"

namespace tavrino::platform {

class FileDesktopStore : public DesktopStore {
public:
    explicit FileDesktopStore(std::filesystem::path path);

    std::optional<DesktopModel> load(std::string* error) override;
    bool changed() override;
    bool save(const DesktopModel& desktop, std::string* error) override;
    std::string describe() const override;
    // The folder: the file is replaced by a rename.
    StoreChangeSources change_sources() const override;

private:
    std::filesystem::path path_;
    std::filesystem::file_time_type stamp_{};
};

} // namespace tavrino::platform
