#pragma once
#include <QString>
#include <cstdio>

namespace tavrino {

// Makes a closed or broken standard stream harmless before anything else
// runs: `tavrino --backup | head -1` must still finish the backup and its
// clean-up. SIGPIPE is ignored, so a write to a closed pipe only fails; and
// a standard descriptor that is closed is opened on the null device, so no
// file the program opens later (a log, a backup) can take its number and
// receive the console's lines.
void prepare_standard_streams();

// Writes the text as UTF-8 and flushes, so lines on standard output and
// standard error keep the order in which they were written. A failed write
// is ignored: the messages are lost, the operation goes on.
void write_console(std::FILE* stream, const QString& text);

} // namespace tavrino
