#pragma once
// Parts of the program that pull in large libraries (the network stack, its
// Kerberos and proxy libraries) are built as modules of their own and loaded
// when first used, so that a start which never needs them does not pay for
// loading them. They sit in the program's module directory: beside the
// executable on Windows, in lib/tavrino beside bin/ elsewhere.
#include <QFunctionPointer>
#include <QString>

namespace tavrino {

// The directory the program's modules are loaded from.
QString program_module_directory();

// The function `symbol` of the module `module` (a base name, without prefix
// or suffix), loaded on first use and kept for the rest of the run; null with
// `error` set when the module or the function is missing. Safe from any thread.
QFunctionPointer resolve_program_module(const QString& module, const char* symbol, QString* error);

} // namespace tavrino
