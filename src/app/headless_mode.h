#pragma once
#include <QSettings>

#include "app/command_line.h"
#include "core/display/display_record.h"
#include "platform/shell_api.h"

namespace tavrino {

// Runs the one command-line operation (backup wins over restore) on the
// calling thread and returns the process's exit status.
// `displays`: the screens as the entry point read them.
int run_headless(const CommandLineOptions& options, const QSettings& settings, platform::ShellApi& shell,
                 const DisplayRecord& displays);

} // namespace tavrino
