#pragma once
#include <QString>
#include <cstdio>

namespace tavrino {

// Writes the text as UTF-8 and flushes, so lines on standard output and
// standard error keep the order in which they were written.
void write_console(std::FILE* stream, const QString& text);

} // namespace tavrino
