#pragma once
// What a ZIP archive holds, as another program reads it: Info-ZIP's unzip
// where it is installed (a reader independent of the libzip that writes the
// exports), libzip itself on Windows, where no unzip runs beside the tests.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <zip.h>

namespace tavrino::test {

// The entry names in archive order.
inline QStringList archive_names(const QString& archive)
{
#ifdef Q_OS_WIN
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    if (!zip)
        return {QStringLiteral("failed: zip_open %1").arg(error)};
    QStringList names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
        names << QString::fromUtf8(zip_get_name(zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS));
    zip_discard(zip);
    return names;
#else
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive});
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return {QStringLiteral("failed: ") + QString::fromLocal8Bit(unzip.readAllStandardError())};
    return QString::fromUtf8(unzip.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
#endif
}

// One entry's bytes, uncompressed.
inline QByteArray archive_entry(const QString& archive, const QString& name)
{
#ifdef Q_OS_WIN
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    if (!zip)
        return {};
    QByteArray content;
    if (zip_file_t* file = zip_fopen(zip, name.toUtf8().constData(), 0)) {
        char buffer[4096];
        zip_int64_t count = 0;
        while ((count = zip_fread(file, buffer, sizeof buffer)) > 0)
            content.append(buffer, static_cast<qsizetype>(count));
        zip_fclose(file);
    }
    zip_discard(zip);
    return content;
#else
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, name});
    unzip.waitForFinished(30000);
    return unzip.readAllStandardOutput();
#endif
}

} // namespace tavrino::test
