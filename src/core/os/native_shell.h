#pragma once
// The shell this process talks to: the real one on Windows; elsewhere the
// simulated shell, whose desktop is kept in a file between runs.
#include <QString>

#include "platform/shell_api.h"

namespace tavrino {

// Created on first use and kept for the life of the process.
platform::ShellApi& native_shell();

// Where the simulated desktop lives: $TAVRINO_SIM_DESKTOP, or
// simulated_desktop.json in the data directory (beside the executable of a
// portable copy, file_locations.h).
QString simulated_desktop_path();

} // namespace tavrino
