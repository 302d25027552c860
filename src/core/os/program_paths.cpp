#include "core/os/program_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tavrino {
namespace {

QString& program_path_storage()
{
    static QString path;
    return path;
}

#ifdef Q_OS_WIN
constexpr QChar kPathListSeparator = u';';
#else
constexpr QChar kPathListSeparator = u':';
#endif

} // namespace

void set_program_path(const QString& argv0)
{
    program_path_storage() = argv0;
}

QString application_directory_for(const QString& argv0, const QString& working_directory,
                                   const QString& path_variable)
{
    const bool bare_name = !argv0.contains(u'/') && !argv0.contains(u'\\');
    if (bare_name) {
        for (const QString& entry : path_variable.split(kPathListSeparator, Qt::SkipEmptyParts)) {
            const QFileInfo candidate(QDir(QDir(working_directory).absoluteFilePath(entry)), argv0);
            if (candidate.isFile() && candidate.isExecutable())
                return QDir::cleanPath(candidate.absolutePath());
        }
    }
    const QString absolute = QDir(working_directory).absoluteFilePath(argv0);
    return QDir::cleanPath(QFileInfo(absolute).absolutePath());
}

QString application_directory()
{
#ifdef Q_OS_WIN
    // The system knows the running file; argv[0] may lack the folder or ".exe".
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
#endif
    const QString& argv0 = program_path_storage();
    if (argv0.isEmpty())
        return QCoreApplication::applicationDirPath();
    return application_directory_for(argv0, QDir::currentPath(), qEnvironmentVariable("PATH"));
}

QString program_file()
{
#ifdef Q_OS_WIN
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
#endif
    const QString& argv0 = program_path_storage();
    if (argv0.isEmpty())
        return QCoreApplication::applicationFilePath();
    return QDir(application_directory()).filePath(QFileInfo(argv0).fileName());
}

QString program_directory()
{
#ifdef Q_OS_WIN
    // Windows knows the running file; a path like /proc/self/exe would be
    // read as one on the current drive (Wine even maps it to Z:).
    return QCoreApplication::applicationDirPath();
#else
    // The system knows the running file, whatever argv[0] says.
    QString real = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (real.isEmpty())
        real = QFileInfo(program_file()).canonicalFilePath();
    if (real.isEmpty())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(real).absolutePath();
#endif
}

} // namespace tavrino
