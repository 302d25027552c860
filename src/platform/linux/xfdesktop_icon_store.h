#pragma once
// Xfce's desktop: the icon cells in xfdesktop's layout file, converted to
// and from pixels on xfdesktop's grid. Writing the file alone does not move
// icons; switching the icon style off and on again makes xfdesktop rebuild
// its view from the file. Hiding the icons is the same style set to none.
#include <memory>

#include "platform/emulated/desktop_store.h"
#include "platform/linux/icon_grid.h"
#include "platform/linux/xfdesktop_layout.h"

namespace tavrino::platform {

struct XfdesktopPlace {
    std::string config_folder;   // ~/.config/xfce4/desktop
    std::string desktop_folder;  // ~/Desktop
    std::string home_folder;     // the group name of the Home icon
    int workarea_x = 0;          // where the work area starts on the screen
    int workarea_y = 0;
};

class XfdesktopIconStore : public DesktopStore {
public:
    XfdesktopIconStore(XfdesktopPlace place, std::unique_ptr<XfdesktopLayoutFormat> format);

    std::optional<DesktopModel> load(std::string* error) override;
    bool changed() override;
    bool save(const DesktopModel& desktop, std::string* error) override;
    std::string describe() const override;

    // The icon's name in the list view for a group of the layout file, and back.
    std::string name_of(const std::string& id) const;
    std::string id_of(const std::string& name) const;

private:
    std::optional<std::string> layout_path(std::string* error) const;

public:
    // The folder of the layout files (xfdesktop writes one a second after a
    // move) and the desktop folder (new icons).
    StoreChangeSources change_sources() const override
    {
        return {{place_.config_folder, place_.desktop_folder}, false};
    }

private:

    XfdesktopPlace place_;
    std::unique_ptr<XfdesktopLayoutFormat> format_;
    IconGrid grid_;
    DesktopModel last_;
    int shown_style_ = 2;  // the style that shows file icons, kept from the last visible state
};

} // namespace tavrino::platform
