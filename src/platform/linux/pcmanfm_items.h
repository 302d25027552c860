#pragma once
// The files in which the two pcmanfm desktops keep the places of the icons
// the user moved, one file per screen: desktop-items-<N>.conf in the
// profile's folder (~/.config/pcmanfm/<profile>/ for LXDE's pcmanfm,
// ~/.config/pcmanfm-qt/<profile>/ for LXQt's). Icons never moved are not in
// them. Both are key files, but neither can be read by a key-file parser:
//
// - pcmanfm (GTK) writes a group named after the file with \[ \] \\ \n \r
//   escaped ("[a\]b.txt]"), the trash as "trash:///", and keeps x= and y= in
//   pixels: the top left of the icon's cell. The group "*" holds the
//   desktop's settings (wallpaper, font, sort order), which are kept. But it
//   reads the file back with GKeyFile, looking each icon up by its raw name:
//   an escaped name is never placed, and a group with a bracket or a control
//   character makes GKeyFile refuse the whole file, so every icon loses its
//   place. Reading undoes its escapes; writing gives raw names and leaves
//   out the names pcmanfm cannot place (brackets, backslashes, control
//   characters: `pcmanfm_can_place`).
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
// `original` without its icon groups, then the groups of the `items` the
// desktop can place (the others are left out: see above).
std::string write_pcmanfm_items(PcmanfmFlavour flavour, const std::string& original,
                                const std::vector<PcmanfmItem>& items);

// The group name of an item's name, and back (malformed escapes are kept as written).
std::string pcmanfm_group_name(PcmanfmFlavour flavour, const std::string& name);
std::string pcmanfm_item_name(PcmanfmFlavour flavour, const std::string& group);

// Whether the desktop reads a place for `name` back from its file.
bool pcmanfm_can_place(PcmanfmFlavour flavour, const std::string& name);

// A value of a key file's `group` (surrounding quotes taken off), empty when
// there is none: pcmanfm keeps its desktop's settings in the group "*" of
// the items file ("sort", "desktop_font", "show_trash"), pcmanfm-qt in the
// group "Desktop" of its settings.conf ("SortColumn", "WorkAreaMargins").
std::string pcmanfm_setting(const std::string& text, const std::string& group, const std::string& key);

// desktop-items-<screen>.conf in `profile_folder`.
std::string pcmanfm_items_file(const std::string& profile_folder, int screen);

} // namespace tavrino::platform
