/*
 * Locates the delivered data files and the backup directory, and reads the version text from one
 * of those files. Both Config getters compute their value on the first call and keep it for the
 * process.
 */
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
    // cleanPath folds the `..`: with the default, /opt/app/bin leads to /opt/app/share/tavrino.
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
    // Checked after the conversion, since invalid UTF-8 is known only then. An empty file passes
    // and gives an empty version.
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
