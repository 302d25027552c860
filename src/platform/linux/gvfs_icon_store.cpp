/*
 * Reads and writes icon positions as "x,y" text in gvfs file metadata, with some special icons
 * kept in a key file or on locations outside the desktop folder. Loading merges these sources into
 * one sorted model and remembers it in last_; saving compares the new model with last_ and writes
 * only what differs. After the positions, a save turns off automatic arranging, then updates
 * visibility, and finally lets the desktop apply the result. The traits passed at construction
 * choose which of these steps a given desktop needs.
 */
#include "platform/linux/gvfs_icon_store.h"

#include <algorithm>
#include <climits>

#include "platform/utf16_text.h"
#include "platform/linux/file_numbers.h"
#include "platform/linux/gio_deadline.h"
#include "platform/linux/glib_handles.h"

namespace tavrino::platform {

// "120,-45" gives (120, -45). Blanks before either number are accepted, but "120" and "120,45px"
// give nothing, as does the null that GLib returns for an attribute or key that is not set.
std::optional<std::pair<int, int>> parse_gvfs_position(const char* text)
{
    if (!text)
        return std::nullopt;
    // Each number as "%d" reads it, but one that does not fit an int is no
    // position: "%d" would make it up.
    const char* at = text;
    const auto x = leading_number(at, INT_MIN, INT_MAX);
    if (!x || *at != ',')
        return std::nullopt;
    // Steps over the comma, since leading_number left `at` on the first character after x.
    ++at;
    const auto y = leading_number(at, INT_MIN, INT_MAX);
    if (!y || *at != '\0')
        return std::nullopt;
    return std::make_pair(*x, *y);
}

std::string gvfs_position_text(int x, int y)
{
    return std::to_string(x) + "," + std::to_string(y);
}

namespace {

// GSettings aborts on an unknown schema: look it up first.
GObjectPtr<GSettings> open_settings(const std::string& schema_id)
{
    if (schema_id.empty())
        return nullptr;
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source)
        return nullptr;
    // TRUE also searches the parent sources, so a schema installed system-wide is found when the
    // default source is a user's own directory.
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, schema_id.c_str(), TRUE);
    if (!schema)
        return nullptr;
    GObjectPtr<GSettings> settings(g_settings_new_full(schema, nullptr, nullptr));
    // The settings object holds its own reference to the schema; this releases the one the lookup
    // returned.
    g_settings_schema_unref(schema);
    return settings;
}

// How long gvfs may take for one folder's or file's metadata.
constexpr int kMetadataTimeoutMs = 5000;

GObjectPtr<GFile> file_at(const std::string& location)
{
    if (!location.empty() && location.front() == '/')
        return GObjectPtr<GFile>(g_file_new_for_path(location.c_str()));
    return GObjectPtr<GFile>(g_file_new_for_uri(location.c_str()));
}

// Returns `otherwise` when the schema or the key is missing. The key is checked first because
// g_settings_get_boolean aborts the program on a key its schema does not have.
bool setting_true(const std::string& schema, const std::string& key, bool otherwise)
{
    auto settings = open_settings(schema);
    if (!settings || key.empty())
        return otherwise;
    GSettingsSchema* found = nullptr;
    // g_object_get hands out a new reference, which is why the schema is released below once the
    // key has been looked up.
    g_object_get(settings.get(), "settings-schema", &found, nullptr);
    const bool has_key = found && g_settings_schema_has_key(found, key.c_str());
    if (found)
        g_settings_schema_unref(found);
    return has_key ? g_settings_get_boolean(settings.get(), key.c_str()) : otherwise;
}

// Sets metadata on `file`, waiting at most kMetadataTimeoutMs for gvfs.
bool set_metadata(GFile* file, const std::string& attribute, const std::string& value, const std::string& shown,
                  std::string* error)
{
    GioDeadline deadline(kMetadataTimeoutMs);
    GError* raw_error = nullptr;
    if (g_file_set_attribute_string(file, attribute.c_str(), value.c_str(), G_FILE_QUERY_INFO_NONE,
                                    deadline.cancellable(), &raw_error))
        return true;
    GErrorPtr set_error(raw_error);
    // A cancelled call reports only that it was cancelled, so an expired deadline gets its own
    // text, which names gvfs and the time allowed.
    if (error)
        *error = "cannot store the position of " + shown + ": "
                 + (deadline.expired() ? deadline.expired_text("gvfs") : error_text(set_error.get()));
    return false;
}

} // namespace

std::string user_desktop_folder()
{
    // GLib returns null when the user has no desktop directory configured; the fallback is then
    // Desktop in the home folder.
    const gchar* folder = g_get_user_special_dir(G_USER_DIRECTORY_DESKTOP);
    if (folder && *folder)
        return folder;
    return std::string(g_get_home_dir()) + "/Desktop";
}

GvfsIconStore::GvfsIconStore(std::string desktop_folder, GvfsDesktopTraits traits)
    : desktop_folder_(std::move(desktop_folder)), traits_(std::move(traits))
{
}

std::string GvfsIconStore::describe() const
{
    return traits_.title + " icons of " + desktop_folder_;
}

bool GvfsIconStore::changed()
{
    // The metadata database gives no cheap change stamp; reading a desktop
    // folder's metadata takes a few milliseconds.
    return true;
}

std::optional<DesktopModel> GvfsIconStore::load(std::string* error)
{
    DesktopModel desktop;
    const std::string attribute = "metadata::" + traits_.metadata_key;
    GObjectPtr<GFile> folder(g_file_new_for_path(desktop_folder_.c_str()));
    // One deadline covers opening the folder and listing all its entries, so the whole listing
    // gets 5000 ms, not each file.
    GioDeadline deadline(kMetadataTimeoutMs);
    GError* raw_error = nullptr;
    GObjectPtr<GFileEnumerator> entries(g_file_enumerate_children(
        folder.get(), ("standard::name,standard::is-hidden," + attribute).c_str(), G_FILE_QUERY_INFO_NONE,
        deadline.cancellable(), &raw_error));
    GErrorPtr enumerate_error(raw_error);
    if (!entries) {
        if (error)
            *error = "cannot read the desktop folder " + desktop_folder_ + ": "
                     + (deadline.expired() ? deadline.expired_text("gvfs") : error_text(enumerate_error.get()));
        return std::nullopt;
    }
    while (true) {
        GError* next_error = nullptr;
        GFileInfo* raw_info = g_file_enumerator_next_file(entries.get(), deadline.cancellable(), &next_error);
        // A null entry means either the end of the folder or a failure, and only the error tells
        // them apart. Without this check a listing cut short would pass for a complete desktop.
        if (next_error) {
            GErrorPtr failure(next_error);
            if (error)
                *error = "cannot read the desktop folder " + desktop_folder_ + ": "
                         + (deadline.expired() ? deadline.expired_text("gvfs") : error_text(failure.get()));
            return std::nullopt;
        }
        if (!raw_info)
            break;
        GObjectPtr<GFileInfo> info(raw_info);
        if (g_file_info_get_is_hidden(info.get()))
            continue;
        const auto position = parse_gvfs_position(g_file_info_get_attribute_string(info.get(), attribute.c_str()));
        // An icon the desktop has not placed yet has no position to save.
        if (!position)
            continue;
        const auto name = utf8_to_utf16(g_file_info_get_name(info.get()));
        if (!name)
            continue;  // a file name that is not UTF-8 could not be found again by its backup key
        desktop.icons.push_back({*name, position->first, position->second});
    }

    if (!traits_.special_metadata_file.empty()) {
        GKeyFilePtr specials(g_key_file_new());
        // A key file that cannot be read is no error: the special icons it would hold are just
        // left out of the model.
        if (g_key_file_load_from_file(specials.get(), traits_.special_metadata_file.c_str(), G_KEY_FILE_KEEP_COMMENTS,
                                      nullptr)) {
            for (const auto& [group, icon_name] : traits_.special_icons) {
                // A missing group or key yields null, which the parser turns into no position, so
                // that icon is skipped.
                GCharPtr value(g_key_file_get_string(specials.get(), group.c_str(), traits_.metadata_key.c_str(), nullptr));
                if (const auto position = parse_gvfs_position(value.get()))
                    desktop.icons.push_back({*utf8_to_utf16(icon_name), position->first, position->second});
            }
        }
    }
    for (const auto& special : traits_.special_files) {
        // A setting that does not exist counts as shown; only an explicit false leaves the icon
        // out.
        if (!setting_true(traits_.special_files_schema, special.shown_key, true))
            continue;
        GObjectPtr<GFile> file = file_at(special.location);
        // Each special file gets a fresh deadline, so time spent listing the folder does not count
        // against it.
        GioDeadline special_deadline(kMetadataTimeoutMs);
        GError* query_error = nullptr;
        GObjectPtr<GFileInfo> info(g_file_query_info(file.get(), attribute.c_str(), G_FILE_QUERY_INFO_NONE,
                                                     special_deadline.cancellable(), &query_error));
        GErrorPtr failure(query_error);
        if (!info) {
            // A timeout fails the load, because skipping the entry would make an icon that exists
            // look absent. Other failures mean there is no such icon.
            if (special_deadline.expired()) {
                if (error)
                    *error = "cannot read the position of " + special.location + ": "
                             + special_deadline.expired_text("gvfs");
                return std::nullopt;
            }
            continue;  // no such place here (no trash yet): no icon to save
        }
        if (const auto position = parse_gvfs_position(g_file_info_get_attribute_string(info.get(), attribute.c_str())))
            desktop.icons.push_back({*utf8_to_utf16(special.name), position->first, position->second});
    }
    // A stable order: the list view's item indexes must not change between two reads.
    std::sort(desktop.icons.begin(), desktop.icons.end(),
              [](const DesktopIcon& a, const DesktopIcon& b) { return a.name < b.name; });

    // A visibility callback takes precedence over the settings schema. With neither, icons_visible
    // keeps the model's default.
    if (traits_.read_visible) {
        // A shell that does not answer now leaves the icons counted as shown.
        desktop.icons_visible = traits_.read_visible(nullptr).value_or(true);
    } else if (auto settings = open_settings(traits_.visibility_schema)) {
        if (traits_.visibility_is_nemo_layout) {
            GCharPtr layout(g_settings_get_string(settings.get(), traits_.visibility_key.c_str()));
            const std::string text = layout ? layout.get() : "";
            // The layout is text with two parts, such as "true::false"; a "true" in either part
            // means icons are shown somewhere, while "false::false" means they are hidden.
            desktop.icons_visible = text.find("true") != std::string::npos;
            if (desktop.icons_visible)
                shown_layout_ = text;
        } else {
            desktop.icons_visible = g_settings_get_boolean(settings.get(), traits_.visibility_key.c_str());
        }
    }
    // The baseline save() compares with: without it, every icon would count as moved.
    last_ = desktop;
    return desktop;
}

// A failed icon does not stop the others: the loop goes on and the result is false at the end.
// Icons that are in last_ but not in `desktop` are left as they are stored.
bool GvfsIconStore::save(const DesktopModel& desktop, std::string* error)
{
    const std::string attribute = "metadata::" + traits_.metadata_key;
    std::vector<std::string> changed_files;
    GKeyFilePtr specials;
    bool specials_changed = false;
    bool specials_written = false;  // positions on files outside the desktop folder
    bool ok = true;
    for (const auto& icon : desktop.icons) {
        // An icon that last_ does not know has no earlier position, so it is written even if
        // nothing moved it.
        const DesktopIcon* before = find_desktop_icon(last_, icon.name);
        if (before && before->x == icon.x && before->y == icon.y)
            continue;
        const std::string name = utf16_to_utf8(icon.name);
        const auto special = std::find_if(traits_.special_icons.begin(), traits_.special_icons.end(),
                                          [&](const auto& entry) { return entry.second == name; });
        const auto special_file = std::find_if(traits_.special_files.begin(), traits_.special_files.end(),
                                               [&](const auto& entry) { return entry.name == name; });
        // Special files are matched before special icons, and both before ordinary names, which
        // would otherwise be taken for files in the desktop folder.
        if (special_file != traits_.special_files.end()) {
            GObjectPtr<GFile> file = file_at(special_file->location);
            if (set_metadata(file.get(), attribute, gvfs_position_text(icon.x, icon.y), special_file->location, error))
                specials_written = true;
            else
                ok = false;
            continue;
        }
        if (special != traits_.special_icons.end()) {
            // Loaded on first need and then shared by all later changes, so existing groups and
            // comments survive the rewrite. If the file cannot be read, the key file starts out
            // empty.
            if (!specials) {
                specials.reset(g_key_file_new());
                g_key_file_load_from_file(specials.get(), traits_.special_metadata_file.c_str(),
                                          G_KEY_FILE_KEEP_COMMENTS, nullptr);
            }
            g_key_file_set_string(specials.get(), special->first.c_str(), traits_.metadata_key.c_str(),
                                  gvfs_position_text(icon.x, icon.y).c_str());
            specials_changed = true;
            continue;
        }
        const std::string path = desktop_folder_ + "/" + name;
        GObjectPtr<GFile> file(g_file_new_for_path(path.c_str()));
        if (!set_metadata(file.get(), attribute, gvfs_position_text(icon.x, icon.y), path, error)) {
            ok = false;
            continue;
        }
        // Only files in the desktop folder are collected; `apply` receives these paths.
        changed_files.push_back(path);
    }
    if (specials_written && changed_files.empty()) {
        // The desktop reads every position again when one of its files changes.
        for (const auto& icon : desktop.icons) {
            const std::string name = utf16_to_utf8(icon.name);
            // One path is enough to cause the reread, so the first name that can be a file
            // directly in the folder is taken; a name with a slash cannot.
            if (name.find('/') == std::string::npos) {
                changed_files.push_back(desktop_folder_ + "/" + name);
                break;
            }
        }
    }
    if ((!changed_files.empty() || specials_written) && setting_true(traits_.arranging_schema, traits_.arranging_key, false)) {
        // Arranged icons ignore their stored positions.
        if (auto settings = open_settings(traits_.arranging_schema)) {
            g_settings_set_boolean(settings.get(), traits_.arranging_key.c_str(), FALSE);
            // GSettings writes in the background; waiting here gets the new value out before
            // `apply` runs further down.
            g_settings_sync();
        }
    }
    if (!changed_files.empty() || specials_changed) {
        if (!traits_.auto_layout_key.empty()) {
            // Reuses the key file if special icons already changed it, so their new positions and
            // the switch go out in the same write.
            if (!specials) {
                specials.reset(g_key_file_new());
                g_key_file_load_from_file(specials.get(), traits_.special_metadata_file.c_str(),
                                          G_KEY_FILE_KEEP_COMMENTS, nullptr);
            }
            // Stored positions count only while the desktop does not arrange
            // icons itself: the switch is kept per monitor ([desktop-monitor-N]).
            bool switched = false;
            gsize count = 0;
            gchar** groups = g_key_file_get_groups(specials.get(), &count);
            for (gsize index = 0; index < count; ++index) {
                // Each group that has the switch is set to false, so with two monitors both stop
                // arranging.
                if (g_key_file_has_key(specials.get(), groups[index], traits_.auto_layout_key.c_str(), nullptr)) {
                    g_key_file_set_string(specials.get(), groups[index], traits_.auto_layout_key.c_str(), "false");
                    switched = true;
                }
            }
            g_strfreev(groups);
            // If no group had the switch, it is created for the first monitor.
            if (!switched)
                g_key_file_set_string(specials.get(), "desktop-monitor-0", traits_.auto_layout_key.c_str(), "false");
            specials_changed = true;
        }
    }
    if (specials_changed) {
        GError* raw_error = nullptr;
        // Reached once, after all key file edits, so positions and the switch are stored together.
        if (!g_key_file_save_to_file(specials.get(), traits_.special_metadata_file.c_str(), &raw_error)) {
            GErrorPtr save_error(raw_error);
            if (error)
                *error = "cannot write " + traits_.special_metadata_file + ": " + error_text(save_error.get());
            ok = false;
        }
    }
    // As in load(), the callback comes first, and the settings are used only without one. Nothing
    // is written while visibility stays the same.
    if (desktop.icons_visible != last_.icons_visible && traits_.set_visible) {
        if (!traits_.set_visible(desktop.icons_visible, error))
            ok = false;
    } else if (desktop.icons_visible != last_.icons_visible) {
        auto settings = open_settings(traits_.visibility_schema);
        if (!settings) {
            if (error)
                *error = traits_.title + " has no setting that hides its icons";
            ok = false;
        } else {
            // Hiding writes "false::false"; showing writes the layout remembered by load(), so
            // "true::false" comes back as "true::false".
            if (traits_.visibility_is_nemo_layout)
                g_settings_set_string(settings.get(), traits_.visibility_key.c_str(),
                                      desktop.icons_visible ? shown_layout_.c_str() : "false::false");
            else
                g_settings_set_boolean(settings.get(), traits_.visibility_key.c_str(), desktop.icons_visible);
            g_settings_sync();
            // Runs only when icons go from hidden to shown through the settings, and after the
            // sync, so the new value has been written by then.
            if (desktop.icons_visible && traits_.after_shown && !traits_.after_shown(error))
                ok = false;
        }
    }
    // Hidden icons are shown again by a desktop that starts afresh and reads them then.
    if ((!changed_files.empty() || specials_changed || specials_written) && desktop.icons_visible && traits_.apply) {
        std::string apply_error;
        if (!traits_.apply(changed_files, &apply_error)) {
            if (error)
                *error = apply_error;
            ok = false;
        }
    }
    // The saved model becomes the baseline, so saving the same model again writes nothing.
    last_ = desktop;
    return ok;
}

} // namespace tavrino::platform
