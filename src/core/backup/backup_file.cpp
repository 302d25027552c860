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

#include "core/json/json_reader.h"
#include "core/json/json_writer.h"
#include "platform/utf16_text.h"

namespace tavrino {
namespace {

QString parser_message(const std::string& error)
{
    // Drop nlohmann's "[json.exception.parse_error.101] " prefix.
    QString message = QString::fromStdString(error);
    const qsizetype end = message.indexOf(QLatin1String("] "));
    if (message.startsWith(u'[') && end > 0)
        message = message.mid(end + 2);
    return message;
}

} // namespace

bool is_valid_utf8(const QByteArray& bytes, QString* error)
{
    const auto offset = platform::first_invalid_utf8_offset(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!offset)
        return true;
    if (error) {
        *error = QStringLiteral("'utf-8' codec can't decode byte 0x%1 in position %2: invalid utf-8 data")
                     .arg(static_cast<unsigned char>(bytes.at(static_cast<qsizetype>(*offset))), 2, 16, QLatin1Char('0'))
                     .arg(*offset);
    }
    return false;
}

std::variant<QByteArray, BackupReadFailure> read_backup_bytes(const QString& path)
{
    const auto io_failure = [](const QString& message) { return BackupReadFailure{BackupReadFailure::Kind::Io, message}; };
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return io_failure(QStringLiteral("'%1' is not a regular file").arg(info.fileName()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return io_failure(file.errorString());
    if (file.isSequential())  // replaced by a FIFO or device after the check above
        return io_failure(QStringLiteral("'%1' is not a regular file").arg(info.fileName()));
    const auto too_large = [&] {
        return io_failure(QStringLiteral("'%1' is larger than %2 MB, too large for a backup")
                              .arg(info.fileName())
                              .arg(MAX_BACKUP_FILE_BYTES / (1024 * 1024)));
    };
    if (file.size() > MAX_BACKUP_FILE_BYTES)
        return too_large();

    // Read to the end rather than to the size seen at the start, but never
    // past the limit: the file may change while it is read.
    constexpr qint64 kChunk = 64 * 1024;
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(file.size() + kChunk + 1));
    for (;;) {
        const qint64 room = std::min<qint64>(kChunk, MAX_BACKUP_FILE_BYTES + 1 - bytes.size());
        if (room <= 0)
            return too_large();
        const qsizetype filled = bytes.size();
        bytes.resize(filled + static_cast<qsizetype>(room));
        const qint64 got = file.read(bytes.data() + filled, room);
        if (got < 0)
            return io_failure(file.errorString());
        bytes.resize(filled + static_cast<qsizetype>(got));
        if (got == 0)
            return bytes;
    }
}

std::optional<BackupReadFailure> check_backup_text(const QByteArray& bytes)
{
    QString encoding_error;
    if (!is_valid_utf8(bytes, &encoding_error))
        throw BackupEncodingError(encoding_error.toStdString());
    // nlohmann skips a byte-order mark by itself; a backup must not have one.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        return BackupReadFailure{BackupReadFailure::Kind::Syntax,
                                 QStringLiteral("Unexpected UTF-8 BOM: line 1 column 1 (char 0)")};
    }
    return std::nullopt;
}

std::variant<nlohmann::ordered_json, BackupReadFailure> parse_backup_text(const QByteArray& bytes)
{
    if (auto failure = check_backup_text(bytes))
        return std::move(*failure);
    nlohmann::ordered_json document;
    std::string error;
    if (!parse_ordered_json(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), document, error))
        return BackupReadFailure{BackupReadFailure::Kind::Syntax, parser_message(error)};
    return document;
}

std::variant<nlohmann::ordered_json, BackupReadFailure> read_backup_document(const QString& path)
{
    auto read = read_backup_bytes(path);
    if (auto* failure = std::get_if<BackupReadFailure>(&read))
        return std::move(*failure);
    return parse_backup_text(std::get<QByteArray>(read));
}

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
