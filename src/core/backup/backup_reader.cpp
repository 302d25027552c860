#include "core/backup/backup_reader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/json/json_reader.h"
#include "platform/utf16_text.h"

namespace tavrino {
namespace {

BackupReadError failure(BackupReadError::Kind kind, const QString& message)
{
    return BackupReadError{kind, message};
}

BackupReadError too_large(qint64 max_bytes)
{
    return failure(BackupReadError::Kind::TooLarge,
                   QCoreApplication::translate("BackupReader", "the file is larger than the limit of %1 MiB")
                       .arg(max_bytes / (1024 * 1024)));
}

BackupReadError not_regular()
{
    return failure(BackupReadError::Kind::NotRegularFile,
                   QCoreApplication::translate("BackupReader", "not a regular file"));
}

// UTF-16 and UTF-32 text, with or without a byte-order mark: JSON starts with
// an ASCII character, so one of its first bytes is zero (UTF-32's big-endian
// mark too).
bool looks_like_utf16_or_utf32(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    return bytes.size() >= 2 && (bytes.at(0) == '\0' || bytes.at(1) == '\0');
}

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

std::variant<QByteArray, BackupReadError> read_backup_bytes(const QString& path, qint64 max_bytes)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return failure(BackupReadError::Kind::Io, QCoreApplication::translate("BackupReader", "No such file or directory"));
    if (info.exists() && !info.isFile())
        return not_regular();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return failure(BackupReadError::Kind::Io, file.errorString());
    if (file.isSequential())  // replaced by a FIFO or device after the check above
        return not_regular();
    if (file.size() > max_bytes)
        return too_large(max_bytes);

    // What the size promises plus a chunk at a time: asking for the limit at
    // once would allocate all of it for every file.
    constexpr qint64 kChunk = 64 * 1024;
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(file.size() + kChunk + 1));
    for (;;) {
        const qint64 room = std::min<qint64>(kChunk, max_bytes + 1 - bytes.size());
        if (room <= 0)
            return too_large(max_bytes);
        const qsizetype filled = bytes.size();
        bytes.resize(filled + static_cast<qsizetype>(room));
        const qint64 got = file.read(bytes.data() + filled, room);
        if (got < 0)
            return failure(BackupReadError::Kind::Io, file.errorString());
        bytes.resize(filled + static_cast<qsizetype>(got));
        if (got == 0)
            return bytes;
    }
}

std::optional<BackupReadError> check_backup_text(const QByteArray& bytes)
{
    if (looks_like_utf16_or_utf32(bytes))
        return failure(BackupReadError::Kind::Encoding,
                       QCoreApplication::translate("BackupReader", "the text is UTF-16 or UTF-32; a backup must be UTF-8"));
    QString encoding_error;
    if (!is_valid_utf8(bytes, &encoding_error))
        return failure(BackupReadError::Kind::Encoding, encoding_error);
    // nlohmann skips a byte-order mark by itself; a backup must not have one.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return failure(BackupReadError::Kind::Syntax, QStringLiteral("Unexpected UTF-8 BOM: line 1 column 1 (char 0)"));
    return std::nullopt;
}

std::variant<nlohmann::ordered_json, BackupReadError> parse_backup_bytes(const QByteArray& bytes)
{
    // The parser checks the UTF-8 of every string, and any other byte outside
    // ASCII before the end is a syntax error, so a parsed text is valid UTF-8
    // up to where the parser stopped: the separate check runs only to tell why
    // a text was refused (one pass fewer for the thousands of good files the
    // manager and the statistics read), or first when the parser might stop
    // early: at a NUL byte, which ends its input.
    const auto refused = [&bytes](const QString& syntax_error) -> BackupReadError {
        if (auto problem = check_backup_text(bytes))
            return std::move(*problem);
        return failure(BackupReadError::Kind::Syntax, syntax_error);
    };
    if (looks_like_utf16_or_utf32(bytes) || bytes.startsWith("\xEF\xBB\xBF"))  // nlohmann would skip a mark
        return refused({});
    if (bytes.contains('\0')) {
        if (auto problem = check_backup_text(bytes))
            return std::move(*problem);
    }
    nlohmann::ordered_json document;
    std::string error;
    try {
        if (parse_ordered_json(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), document,
                               error))
            return document;
    } catch (const std::exception& exhausted) {  // out of memory on a hostile document
        return refused(QString::fromUtf8(exhausted.what()));
    }
    return refused(parser_message(error));
}

std::variant<nlohmann::ordered_json, BackupReadError> read_backup(const QString& path)
{
    auto read = read_backup_bytes(path);
    if (auto* problem = std::get_if<BackupReadError>(&read))
        return std::move(*problem);
    return parse_backup_bytes(std::get<QByteArray>(read));
}

bool is_valid_backup(const nlohmann::ordered_json& document)
{
    if (!document.is_object())
        return false;
    const auto icons = document.find("icons");
    return icons != document.end() && icons->is_object();
}

} // namespace tavrino
