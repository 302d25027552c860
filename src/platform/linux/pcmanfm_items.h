#pragma once
// The files in which the two pcmanfm desktops keep the places of the icons
// the user moved, one file per screen: desktop-items-<N>.conf in the
// profile's folder (~/.config/pcmanfm/<profile>/ for LXDE's pcmanfm,
// ~/.config/pcmanfm-qt/<profile>/ for LXQt's). Icons never moved are not in
// them. Both are key files, but neither can be read by a key-file parser:
//
// - pcmanfm (GTK) names a group after the file as it is, with \[ \] \\ \n \t
//   \r escaped ("[a\]b.txt]"), the trash as "trash:///", and keeps x= and y=
//   in pixels: the top left of the icon's cell. The group "*" holds the
//   desktop's settings (wallpaper, font, sort order), which are kept.
// - pcmanfm-qt writes through QSettings: group names escaped the Qt way
//   (letters, digits, "_-." as they are, other characters up to U+00FF as
//   %XX, beyond as %UXXXX per UTF-16 unit), and pos=@Point(x y).
//
// Reading skips what is not an icon; writing keeps every line that is not an
// icon's and puts the icons' groups after them.
#include <string>
#include <vector>

namespace tavrino::platform {

struct PcmanfmItem {
    std::string name;  // the file's name in the desktop folder, or "trash:///" (UTF-8)
    int x = 0;
    int y = 0;
};

enum class PcmanfmFlavour { Gtk, Qt };

std::vector<PcmanfmItem> read_pcmanfm_items(PcmanfmFlavour flavour, const std::string& text);
// `original` without its icon groups, then the groups of `items`.
std::string write_pcmanfm_items(PcmanfmFlavour flavour, const std::string& original,
                                const std::vector<PcmanfmItem>& items);

// The group name of an item's name, and back (malformed escapes are kept as written).
std::string pcmanfm_group_name(PcmanfmFlavour flavour, const std::string& name);
std::string pcmanfm_item_name(PcmanfmFlavour flavour, const std::string& group);

// desktop-items-<screen>.conf in `profile_folder`.
std::string pcmanfm_items_file(const std::string& profile_folder, int screen);

} // namespace tavrino::platform
