#pragma once
// The icons of a desktop that keeps each position as gvfs metadata of the
// file in the desktop folder ("x,y" in screen pixels): caja (MATE),
// nemo-desktop (Cinnamon) and GNOME's desktop-icons extension. Special icons
// (Computer, Home, Trash) live in a key file of the desktop's own.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/emulated/desktop_store.h"

namespace tavrino::platform {

struct GvfsDesktopTraits {
    std::string title;                 // for messages: "MATE (caja)"
    std::string metadata_key;          // "caja-icon-position" (under metadata::)
    std::string special_metadata_file; // caja's desktop-metadata, or empty
    // Key-file group -> icon name, for the special icons in that file.
    std::map<std::string, std::string> special_icons;
    // In the same file: a key set to false, in every group that has it, so
    // that stored positions count (nemo's auto-layout); empty when there is none.
    std::string auto_layout_key;
    // GSettings schema and key that show the icon layer; empty when the
    // desktop has no such switch. A boolean (MATE), or nemo's
    // "primary:others" layout text, where "false::false" shows no icons.
    std::string visibility_schema;
    std::string visibility_key;
    bool visibility_is_nemo_layout = false;
    // Icons whose position is metadata of a file outside the desktop folder
    // (GNOME's extension: the home folder, "trash:///"), each shown while the
    // desktop's boolean `shown_key` of `special_files_schema` is true.
    struct SpecialFile {
        std::string name;      // "Home/"
        std::string location;  // a path, or a URI
        std::string shown_key; // "show-home"
    };
    std::vector<SpecialFile> special_files;
    std::string special_files_schema;
    // A boolean setting that, while true, makes the desktop arrange the icons
    // itself and ignore stored positions (GNOME's "keep-arranged"); a restore
    // sets it to false.
    std::string arranging_schema;
    std::string arranging_key;
    // Whether the icons show, and switching them, where that is no GSettings
    // key (GNOME: its extension on or off); empty otherwise.
    std::function<std::optional<bool>(std::string* error)> read_visible;
    std::function<bool(bool visible, std::string* error)> set_visible;
    // Run after the setting turned the icons on again (caja ends when they
    // are turned off and must be started again); may be empty.
    std::function<bool(std::string* error)> after_shown;
    // Makes the running desktop show the written positions.
    std::function<bool(const std::vector<std::string>& changed_files, std::string* error)> apply;
};

class GvfsIconStore : public DesktopStore {
public:
    GvfsIconStore(std::string desktop_folder, GvfsDesktopTraits traits);

    std::optional<DesktopModel> load(std::string* error) override;
    bool changed() override;
    bool save(const DesktopModel& desktop, std::string* error) override;
    std::string describe() const override;
    // Positions are metadata, which GVfs's daemon announces; new icons are
    // new entries of the desktop folder.
    StoreChangeSources change_sources() const override { return {{desktop_folder_}, true}; }

private:
    std::string desktop_folder_;
    GvfsDesktopTraits traits_;
    DesktopModel last_;  // as loaded or saved: a save writes only what differs
    std::string shown_layout_ = "true::false";  // nemo's layout to go back to when shown
};

// A position as the metadata holds it ("x,y"), and back; nothing for a text
// that is not two whole numbers that fit an int.
std::optional<std::pair<int, int>> parse_gvfs_position(const char* text);
std::string gvfs_position_text(int x, int y);

// The desktop folder of this user (XDG_DESKTOP_DIR), as GLib finds it.
std::string user_desktop_folder();

} // namespace tavrino::platform
