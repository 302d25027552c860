#pragma once
// KDE Plasma's desktop (the folder view containment of plasmashell): its
// icons' cells in plasma-org.kde.plasma.desktop-appletsrc
// (plasma_positions.h), converted to and from pixels on Plasma's grid. A
// read asks the running shell for the live value first (its scripting on
// the session bus), since the file is written a few seconds after a move.
// Plasma reads the file only when it starts: a restore stops plasmashell,
// writes every icon's cell and starts it again. Until the first move the
// file holds nothing; the icons then stand in Plasma's own order (folders
// first, then by name) row by row.
#include <functional>
#include <optional>
#include <string>

#include "platform/emulated/desktop_store.h"
#include "platform/linux/plasma_positions.h"

namespace tavrino::platform {

struct PlasmaPlace {
    std::string appletsrc;       // ~/.config/plasma-org.kde.plasma.desktop-appletsrc
    std::string desktop_folder;  // ~/Desktop
    int screen_width = 0;        // the resolution that keys the places
    int screen_height = 0;
    int area_x = 0;              // the work area (the screen less panels)
    int area_y = 0;
    int area_width = 0;
    int area_height = 0;
    // Names in code-point order (the shell runs in the C locale) rather
    // than collated, case aside.
    bool code_point_order = false;
};

struct PlasmaDesktopControl {
    // The live `positions` value, empty when the shell does not answer.
    std::function<std::optional<std::string>()> live_positions;
    std::function<bool(std::string* error)> stop;   // returns once plasmashell has ended
    std::function<bool(std::string* error)> start;  // returns once its desktop is back
};

class PlasmaIconStore : public DesktopStore {
public:
    PlasmaIconStore(PlasmaPlace place, PlasmaDesktopControl control);

    std::optional<DesktopModel> load(std::string* error) override;
    bool changed() override;
    bool save(const DesktopModel& desktop, std::string* error) override;
    std::string describe() const override;

private:
    std::string resolution() const;
    std::optional<PlasmaStripes> current_stripes(const std::string& appletsrc, const std::string& group) const;
    // Every icon of the desktop folder in a cell: the stored ones where they
    // are, the others in the first free cells in Plasma's order.
    std::vector<PlasmaCell> cells_of(const std::optional<PlasmaStripes>& stored, const PlasmaGrid& grid) const;

    PlasmaPlace place_;
    PlasmaDesktopControl control_;
    PlasmaGrid grid_;
    DesktopModel last_;
};

} // namespace tavrino::platform
