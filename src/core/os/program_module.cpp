#include "core/os/program_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>
#include <map>
#include <memory>

#include "core/os/program_paths.h"

#ifndef TAVRINO_MODULE_RELATIVE_TO_BIN
#define TAVRINO_MODULE_RELATIVE_TO_BIN "../lib/tavrino"
#endif

namespace tavrino {

QString program_module_directory()
{
    return QDir::cleanPath(program_directory() + u'/' + QStringLiteral(TAVRINO_MODULE_RELATIVE_TO_BIN));
}

QFunctionPointer resolve_program_module(const QString& module, const char* symbol, QString* error)
{
    // A module stays loaded once loaded: functions resolved from it may be
    // running on other threads until the program ends.
    static QMutex mutex;
    static std::map<QString, std::unique_ptr<QLibrary>> loaded;
    const QMutexLocker lock(&mutex);
    auto& library = loaded[module];
    if (!library) {
        library = std::make_unique<QLibrary>(QDir(program_module_directory()).filePath(module));
        library->setLoadHints(QLibrary::PreventUnloadHint);
    }
    if (!library->isLoaded() && !library->load()) {
        if (error)
            *error = QCoreApplication::translate("ProgramModule", "A part of the program is missing: %1")
                         .arg(library->errorString());
        return nullptr;
    }
    const QFunctionPointer function = library->resolve(symbol);
    if (!function && error) {
        // Qt leaves the reason empty here; name the module and the function.
        *error = QCoreApplication::translate("ProgramModule", "A part of the program is missing: %1")
                     .arg(library->fileName() + QStringLiteral(": ") + QString::fromLatin1(symbol));
    }
    return function;
}

} // namespace tavrino
