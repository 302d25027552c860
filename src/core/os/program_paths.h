#pragma once
// Where the running program is: as it was started, and with every link
// resolved. The file locations and the data-file lookup start from here.
#include <QString>

namespace tavrino {

// Remembers the program path as the process was started (argv[0]); call it
// first thing in main. Until then the directory of the running binary is used.
void set_program_path(const QString& argv0);

// The directory holding the executable as it was started: links are not
// resolved, and a bare name is looked up in PATH.
QString application_directory();
QString application_directory_for(const QString& argv0, const QString& working_directory,
                                   const QString& path_variable);

// The executable as it was started, absolute, links not resolved.
QString program_file();

// The directory of the real executable: every link on the way resolved, so a
// link in ~/.local/bin to an installed copy finds that copy's data files.
QString program_directory();

} // namespace tavrino
