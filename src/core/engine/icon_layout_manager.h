#pragma once
// The engine: reads the desktop's icons from the shell's list view, saves
// them as a backup, moves them back from one, and manages the backup store.
// It holds nothing mutable besides the list view's handle, so one engine may
// serve several threads; each operation takes and releases its own resources.
// Every operation first checks that the handle still names the desktop's list
// view and looks for it again when the shell was restarted meanwhile.
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/backup/backup_store.h"
#include "core/display/display_record.h"
#include "core/engine/icon_map.h"
#include "core/engine/restore_plan.h"
#include "platform/shell_api.h"

namespace tavrino {

using ProgressCallback = std::function<void(int)>;

// Creating the engine failed: no desktop list view, or no backup directory.
class EngineCreationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a restore would do now, worked out without moving anything.
struct RestoreOutlook {
    QString file;      // the backup's name
    RestorePlan plan;  // where each saved icon goes, by the restore's own rule
    IconMap desktop;   // the positions now
};

// One icon to put somewhere, by its name.
struct IconMove {
    QString name;
    QPoint to;
    bool operator==(const IconMove& other) const { return name == other.name && to == other.to; }
};

struct RestoreResult {
    bool success = false;
    std::optional<DisplayRecord> display_metadata;  // as stored in the backup
};

struct EngineEnvironment {
    QString backup_dir;  // empty: Config::BACKUP_DIR()
    // The displays for an operation not handed its own record; called on the
    // operation's thread. Empty: no screens known ("UnknownResolution").
    std::function<DisplayRecord()> displays;
    std::function<QDateTime()> clock;  // empty: the local time now
};

class IconLayoutManager {
public:
    explicit IconLayoutManager(platform::ShellApi& shell, EngineEnvironment environment = {});

    platform::WindowHandle hwnd_listview() const { return hwnd_listview_.load(); }
    QString backup_dir() const { return store_.directory(); }
    const BackupStore& store() const { return store_; }

    IconMap get_current_icon_positions() const;

    // `displays`: the record the window captured for this operation (Qt's
    // screens are read on the GUI thread only); absent: the environment's.
    bool save(const LogCallback& log_callback, const ProgressCallback& progress_callback = {},
              const QString& description = {}, int max_backup_count = 0,
              const std::optional<DisplayRecord>& displays = std::nullopt) const;

    // Writes `icons` as a backup made on the displays `metadata` describes,
    // named after their primary resolution; the file name, or nothing after
    // a message to the log.
    std::optional<QString> save_layout(const IconMap& icons, const DisplayRecord& displays,
                                       const QString& description, int max_backup_count,
                                       const LogCallback& log_callback) const;

    // `filename` is relative to the backup directory (an absolute path is
    // used as it is); empty restores the newest backup. Throws
    // BackupEncodingError when the file is not UTF-8 text.
    RestoreResult restore(const LogCallback& log_callback, const QString& filename = {},
                          const ProgressCallback& progress_callback = {}, bool enable_scaling = false,
                          const std::optional<DisplayRecord>& displays = std::nullopt) const;

    // What restore() with the same arguments would do, changing nothing;
    // nothing, after a "✗" line in the log, when the backup or the desktop
    // cannot be read. Throws BackupEncodingError as restore() does.
    std::optional<RestoreOutlook> restore_outlook(const LogCallback& log_callback, const QString& filename,
                                                  bool enable_scaling,
                                                  const std::optional<DisplayRecord>& displays = std::nullopt) const;

    // Moves every item to a random place on the virtual screen; true when all were moved.
    bool scramble_icons(const LogCallback& log_callback, const ProgressCallback& progress_callback = {}) const;

    // Moves each named icon to its place, quietly: the names of the icons
    // moved (an icon no longer on the desktop is left out), or nothing after
    // a "✗" line in the log when the shell failed.
    std::optional<QStringList> move_icons(const std::vector<IconMove>& moves, const LogCallback& log_callback) const;

    // The virtual screen the icons stand on, in the list view's coordinates.
    QRect desktop_area() const;

    // Makes the shell repaint the desktop's icons (after a save); false,
    // with a warning in the log, when the shell refused.
    bool refresh_desktop(const LogCallback& log_callback) const;

    // The shell this engine talks to.
    platform::ShellApi& shell() const { return shell_; }

    QStringList get_all_backup_filenames() const { return store_.get_all_backup_filenames(); }
    std::optional<QString> get_latest_backup_filename() const { return store_.get_latest_backup_filename(); }
    std::optional<QString> get_latest_backup_path() const { return store_.get_latest_backup_path(); }
    bool delete_backup(const QString& filename) const { return store_.delete_backup(filename); }
    bool delete_all_backups(const LogCallback& log_callback) const { return store_.delete_all_backups(log_callback); }
    void cleanup_old_backups(int max_count, const LogCallback& log_callback) const
    {
        store_.cleanup_old_backups(max_count, log_callback);
    }

private:
    DisplayRecord displays_now(const std::optional<DisplayRecord>& handed) const;
    // Every icon of the desktop now into `icons`; throws when the shell
    // fails, leaving there what was read until then.
    void read_desktop_into(IconMap& icons, const LogCallback& log_callback) const;
    // The steps restore() and restore_outlook() share: the backup's path
    // (empty `filename`: the newest), its document, and the scaling to apply.
    std::optional<QString> backup_to_restore(const QString& filename, const LogCallback& log_callback) const;
    std::optional<nlohmann::ordered_json> read_backup_to_restore(const QString& path,
                                                                 const LogCallback& log_callback) const;
    RestoreScaling scaling_for(const QString& name, bool enable_scaling,
                               const std::optional<DisplayRecord>& displays) const;
    // A name for a backup made now, never one already taken.
    std::optional<QString> free_backup_name(const QString& resolution, const LogCallback& log_callback) const;
    // The list view's handle, found again (with a note in the log) when the
    // one held no longer is a list view, as after a shell restart.
    platform::WindowHandle live_listview(const LogCallback& log_callback) const;
    QDateTime now() const;

    platform::ShellApi& shell_;
    EngineEnvironment environment_;
    BackupStore store_;
    mutable std::atomic<platform::WindowHandle> hwnd_listview_{0};
};

// Closes the console window the program was started with, unless another
// process shares it (a terminal the user typed the command in).
void close_own_console_window(platform::ShellApi& shell);

} // namespace tavrino
