#include "core/settings/config.h"

#include "core/os/file_locations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#ifndef TAVRINO_RESOURCE_RELATIVE_TO_BIN
#define TAVRINO_RESOURCE_RELATIVE_TO_BIN "../share/tavrino"
#endif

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
    // The system knows the running file, whatever argv[0] says.
    QString real = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (real.isEmpty())
        real = QFileInfo(program_file()).canonicalFilePath();
    if (real.isEmpty())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(real).absolutePath();
}

QString Config::BACKUP_DIR()
{
    static const QString directory =
        QDir(file_locations().data_directory).absoluteFilePath(QStringLiteral("icon_backups"));
    return directory;
}

QString resource_base_directory()
{
#ifdef Q_OS_WIN
    return application_directory();
#else
    return QDir::cleanPath(program_directory() + u'/' + QStringLiteral(TAVRINO_RESOURCE_RELATIVE_TO_BIN));
#endif
}

QString resource_path(const QString& relative)
{
    return QDir(resource_base_directory()).filePath(relative);
}

QString read_version_file(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("0.0.0");
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(file.readAll());
    if (decoder.hasError() || file.error() != QFileDevice::NoError)
        return QStringLiteral("0.0.0");
    return text.trimmed();
}

QString Config::VERSION()
{
    static const QString version = read_version_file(resource_path(QString::fromLatin1(VERSION_FILE)));
    return version;
}

} // namespace tavrino
