#include "core/backup/backup_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

#include "core/json/json_writer.h"

namespace tavrino {

QString format_backup_timestamp(const QDateTime& time)
{
    const QString seconds = time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    const int milliseconds = time.time().msec();
    if (milliseconds == 0)
        return seconds;
    return seconds + QStringLiteral(".%1").arg(milliseconds * 1000, 6, 10, QLatin1Char('0'));
}

nlohmann::ordered_json make_backup_document(const QString& timestamp, const QString& description,
                                            const nlohmann::ordered_json& display_metadata, const IconMap& icons)
{
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    document["timestamp"] = timestamp.toStdString();
    document["icon_count"] = icons.size();
    document["description"] = description.toStdString();
    document["display_metadata"] = display_metadata;
    document["icons"] = icons.to_json();
    return document;
}

namespace {

// Forces the written bytes to the disk before the rename makes them the backup.
bool sync_to_disk(QFile& file)
{
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// A new file beside `path`, created exclusively, so nothing planted under
// its name is opened or followed. Its name never ends with ".json".
bool create_sibling(QFile& file, const QString& path)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        file.setFileName(QStringLiteral("%1.%2.part").arg(path).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        // Text mode: CR LF line breaks on Windows, as every other text file there.
        // Unbuffered, so that a short write (a full disk) shows in write()'s count.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Text | QIODevice::Unbuffered))
            return true;
        if (file.exists())
            continue;  // a name taken by something else: another try
        return false;
    }
    return false;
}

} // namespace

bool write_backup_document(const QString& path, const nlohmann::ordered_json& document, QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    // The whole text goes into a new file that then replaces the directory
    // entry at `path` in one step: an existing backup is never left
    // half-written, and a symbolic link planted at the name is replaced
    // itself, never written through (QSaveFile would follow it).
    QFile file;
    if (!create_sibling(file, path))
        return fail(file.errorString());
    const std::string text = write_json_document(document);
    const bool written = file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size())
        && file.flush() && sync_to_disk(file);
    const QString write_error = file.error() == QFileDevice::NoError
        ? QStringLiteral("the file could not be written completely (is the disk full?)")
        : file.errorString();
    file.close();
    if (!written) {
        file.remove();
        return fail(write_error);
    }
    std::error_code code;
    std::filesystem::rename(std::filesystem::path(file.fileName().toStdU16String()),
                            std::filesystem::path(path.toStdU16String()), code);
    if (code) {
        file.remove();
        return fail(QString::fromStdString(code.message()));
    }
    return true;
}

} // namespace tavrino
