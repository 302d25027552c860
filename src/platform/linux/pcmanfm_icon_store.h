#pragma once
// LXDE's desktop: pcmanfm keeps the places of the icons the user moved in
// desktop-items-<screen>.conf of its profile and lays the others out itself
// (pcmanfm_arrangement). It reads the file only when it starts, so a change
// is applied by taking the desktop off the screen, writing the file and
// starting it again; every icon is written then, so its file holds the whole
// layout from then on. Hiding the icons is the desktop taken off the screen.
#include <functional>
#include <string>

#include "platform/emulated/desktop_store.h"
#include "platform/linux/pcmanfm_arrangement.h"

namespace tavrino::platform {

struct PcmanfmPlace {
    std::string profile_folder;  // ~/.config/pcmanfm/<profile>
    std::string desktop_folder;  // ~/Desktop
    std::string libfm_config;    // ~/.config/libfm/libfm.conf: the icon size
    PcmanfmArea area;            // the work area of the screen
    int screen = 0;
};

// The running desktop: whether it draws its icons, and taking it off the
// screen and back, each returning once that is done.
struct PcmanfmDesktopControl {
    std::function<bool()> showing;
    std::function<bool(std::string* error)> stop;
    std::function<bool(std::string* error)> start;
};

class PcmanfmIconStore : public DesktopStore {
public:
    PcmanfmIconStore(PcmanfmPlace place, PcmanfmDesktopControl control);

    std::optional<DesktopModel> load(std::string* error) override;
    bool changed() override;
    bool save(const DesktopModel& desktop, std::string* error) override;
    std::string describe() const override;

    // The desktop's own icons as the list view names them, and back.
    static std::string name_of(const std::string& item);
    static std::string item_of(const std::string& name);

    // The icons the desktop folder shows, for the arrangement.
    std::vector<PcmanfmEntry> desktop_entries(bool with_trash) const;

private:
    std::string items_path() const;
    bool write_places(const DesktopModel& desktop, std::string* error);

    PcmanfmPlace place_;
    PcmanfmDesktopControl control_;
    DesktopModel last_;  // as loaded or saved: what the user changes since shows as a difference
};

} // namespace tavrino::platform
