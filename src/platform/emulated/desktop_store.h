#pragma once
// Where the list-view emulation keeps the desktop it shows: a JSON file for
// the simulated shell, the running desktop's own store (file metadata, a key
// file) for a real Linux desktop. The emulation reads the icons from here and
// hands every change back.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/emulated/desktop_model.h"

namespace tavrino::platform {

// What announces a change of a store without reading it: files and folders
// whose change may mean that icons moved, and whether GVfs's metadata daemon
// announces it. Nothing at all: the store can only be read again.
struct StoreChangeSources {
    std::vector<std::string> paths;
    bool gvfs_metadata = false;
};

class DesktopStore {
public:
    virtual ~DesktopStore() = default;

    // The desktop as the store holds it now; empty with `error` set when it
    // cannot be read.
    virtual std::optional<DesktopModel> load(std::string* error) = 0;
    // True when someone else may have changed the store since the last load
    // or save, so the emulation should load it again.
    virtual bool changed() = 0;
    // Writes the desktop and makes whatever shows it apply the change.
    virtual bool save(const DesktopModel& desktop, std::string* error) = 0;
    // A short name for messages and the log.
    virtual std::string describe() const = 0;
    virtual StoreChangeSources change_sources() const { return {}; }

    // Where the store tells what it did beyond reading and writing (it
    // restarted the desktop, and for how long the icons were gone).
    void set_reporter(std::function<void(const std::string&)> reporter) { reporter_ = std::move(reporter); }

protected:
    void report(const std::string& text) const
    {
        if (reporter_)
            reporter_(text);
    }

private:
    std::function<void(const std::string&)> reporter_;
};

} // namespace tavrino::platform
