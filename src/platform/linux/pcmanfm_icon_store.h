#pragma once
// The pcmanfm desktops: LXDE's pcmanfm and LXQt's pcmanfm-qt keep the places
// of the icons the user moved in desktop-items-<screen>.conf of their profile
// and lay the others out themselves (pcmanfm_arrangement). They read the
// file only when they start, so a change is applied by taking the desktop
// off the screen, writing the file and starting it again; every icon is
// written then, so the file holds the whole layout from then on. Hiding the
// icons is the desktop taken off the screen.
//
// pcmanfm writes a moved icon's place within a second; pcmanfm-qt only when
// it ends. Before reading, the store has pcmanfm-qt write its places by
// restarting it (`flush`), at most once in two seconds so that the reads of
// one operation share it.
#include <chrono>
#include <functional>
#include <string>

#include "platform/emulated/desktop_store.h"
#include "platform/linux/pcmanfm_arrangement.h"

namespace tavrino::platform {

struct PcmanfmPlace {
    PcmanfmFlavour flavour = PcmanfmFlavour::Gtk;
    std::string program = "pcmanfm";  // for messages
    std::string profile_folder;  // ~/.config/pcmanfm/<profile>, ~/.config/pcmanfm-qt/<profile>
    std::string settings_file;   // pcmanfm-qt's settings.conf: its sort order, icon size, grid
    std::string desktop_folder;  // ~/Desktop
    std::string libfm_config;    // ~/.config/libfm/libfm.conf: the icon size
    PcmanfmArea area;            // the work area of the screen (pcmanfm-qt takes its margins off itself)
    int screen = 0;
};

// The running desktop: whether it draws its icons, and taking it off the
// screen and back, each returning once that is done.
struct PcmanfmDesktopControl {
    std::function<bool()> showing;
    std::function<bool(std::string* error)> stop;
    std::function<bool(std::string* error)> start;
    // Makes the running desktop write its places to its file; may be empty.
    std::function<bool(std::string* error)> flush;
};

class PcmanfmIconStore : public DesktopStore {
public:
    PcmanfmIconStore(PcmanfmPlace place, PcmanfmDesktopControl control);

    std::optional<DesktopModel> load(std::string* error) override;
    bool changed() override;
    bool save(const DesktopModel& desktop, std::string* error) override;
    std::string describe() const override;
    // The profile folder (its items file is rewritten within a second of a
    // drop) and the desktop folder (new icons).
    StoreChangeSources change_sources() const override
    {
        return {{place_.profile_folder, place_.desktop_folder}, false};
    }

    // The desktop's own icons as the list view names them, and back.
    static std::string name_of(const std::string& item);
    static std::string item_of(const std::string& name);

    // The icons the desktop folder shows, for the arrangement.
    std::vector<PcmanfmEntry> desktop_entries(bool with_trash) const;

private:
    std::string items_path() const;
    std::vector<PcmanfmItem> arranged(const std::string& items_text) const;
    bool write_places(const DesktopModel& desktop, std::string* error);

    PcmanfmPlace place_;
    PcmanfmDesktopControl control_;
    DesktopModel last_;  // as loaded or saved: what the user changes since shows as a difference
    std::chrono::steady_clock::time_point flushed_{};
    bool ever_flushed_ = false;
};

} // namespace tavrino::platform
