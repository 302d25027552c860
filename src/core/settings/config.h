#pragma once
// Application constants, the program's directories and the lookup of the
// data files delivered with it.
#include <QString>

#include "core/os/program_paths.h"  // the directories below start from there


namespace tavrino {

struct Config {
    // Absolute path of `icon_backups` in the data directory (file_locations.h).
    static QString BACKUP_DIR();
    // Trimmed text of version.txt, or "0.0.0" when it cannot be read.
    static QString VERSION();

    static constexpr const char* VERSION_FILE = "version.txt";
    static constexpr int REMOTE_BUFFER_SIZE = 4096;
    static constexpr int TEXT_BUFFER_OFFSET = 256;
    static constexpr int PREVIEW_WIDTH = 450;
    static constexpr int PREVIEW_HEIGHT = 340;
    static constexpr int SHORTCUTS_DIALOG_MIN_WIDTH = 400;
    static constexpr int SHORTCUTS_DIALOG_MIN_HEIGHT = 350;
    static constexpr int AUTO_SAVE_SKIP_SECONDS = 20;
    static constexpr int TRAY_NOTIFICATION_DURATION = 2000;
    static constexpr int UPDATE_CHECK_DELAY_MS = 10000;
    static constexpr const char* THEME_MODE_DEFAULT = "system";
    // Display changes come in bursts: act once they have been quiet this long.
    static constexpr int DISPLAY_SETTLE_MS = 2000;
    // How often the last known layout is read again while nothing happens.
    static constexpr int LAYOUT_REFRESH_MS = 5 * 60 * 1000;
    // While the layout lock or the placement of new icons is on: how often
    // the desktop is read, and how long it must stay the same before icons
    // are moved. An icon moved by something else is back within their sum
    // and the time of the move (3 s and a little).
    static constexpr int LOCK_POLL_MS = 2000;
    static constexpr int LOCK_QUIET_MS = 1000;
    // Where the desktop's store announces its changes, the lock reads on
    // those notices, and besides only this often.
    static constexpr int LOCK_WATCHED_POLL_MS = 30000;
};

// The directory of the read-only data files (on Windows the application
// directory, elsewhere share/tavrino beside the real executable's bin
// directory), and a file in it. The result is not checked for existence.
QString resource_base_directory();
QString resource_path(const QString& relative);

// Reads a version file as the program does for VERSION.
QString read_version_file(const QString& path);

} // namespace tavrino
