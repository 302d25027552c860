#pragma once
// Where the program keeps the files it writes. A copy in a directory the user
// may write to is portable and keeps everything beside its executable. An
// installed copy (or a link to one) cannot: on Linux it keeps settings.ini and
// history.log in $XDG_CONFIG_HOME/tavrino (~/.config/tavrino) and
// icon_backups/ and the simulated desktop in $XDG_DATA_HOME/tavrino
// (~/.local/share/tavrino), and what it may rebuild at any time (the
// picture shown at start) in $XDG_CACHE_HOME/tavrino; on Windows (a copy
// under Program Files) it keeps all of them in %LOCALAPPDATA%\Tavrino, since
// layouts belong to the machine's screens and do not roam.
#include <QString>

namespace tavrino {

struct FileLocationInputs {
    QString application_directory;        // as the program was started, links not resolved
    bool application_directory_writable = false;
    bool program_directory_writable = false;  // the directory of the real executable
    QString xdg_config_home;              // the environment variables as they are set
    QString xdg_data_home;
    QString xdg_cache_home;
    QString home;                         // the user's home directory
    // A copy the system's package manager installed (it ships the marker file
    // `installed-by-package-manager` among its data) is never portable: not
    // even root may leave settings and backups in the system's directories.
    bool installed_by_package_manager = false;
};

struct FileLocations {
    bool beside_program = true;
    QString settings_directory;  // settings.ini, history.log
    QString data_directory;      // icon_backups/, simulated_desktop.json
    QString cache_directory;     // files rebuilt when missing; a portable copy keeps them in cache/
};

// Portable when both the directory the program was started from and the real
// executable's directory are writable: a link to an installed copy is not a
// portable copy. A relative or empty XDG variable counts as unset. Without a
// home directory nothing else is known, so the files stay beside the program.
FileLocations choose_file_locations(const FileLocationInputs& inputs);

// Windows: portable when the executable's directory is writable, else
// `local_app_data`\Tavrino; beside the program when that is unknown too.
FileLocations choose_windows_file_locations(const QString& application_directory, bool writable,
                                            const QString& local_app_data);

// $HOME when it is an absolute path, else the user's entry in the password
// database; empty when neither gives one.
QString home_directory();

// This process's choice, made once on first use.
const FileLocations& file_locations();

// Whether this process may create and rename files in the directory.
bool directory_is_writable(const QString& path);

// Creates the directory and its missing parents, each readable by the user
// only (mode 0700, as the XDG base directory rules ask). An existing directory
// is left as it is. Returns false with the system's message in `error`.
bool make_private_directory(const QString& path, QString* error = nullptr);

// Creates the settings and data directories of an installed copy; a portable
// copy's directory exists already. Failures go to standard error: the
// operations that need the directory then report their own failure.
void prepare_file_locations();

} // namespace tavrino
