/*
 * Reads, builds and writes one backup document. Reading goes from raw bytes through a strict UTF-8
 * check and a byte-order mark check to the JSON parser, so the parser only sees text that passed
 * both. Text that is not UTF-8 is thrown as an exception, while other read failures come back as a
 * BackupReadFailure. Writing turns the whole document into text first and puts it in place with
 * QSaveFile.
 */
#include "backup_file.h"

#include <QFile>
#include <QSaveFile>

#include "json_reader.h"
#include "json_writer.h"
#include "platform/utf16_text.h"

namespace tavrino {
namespace {

QString parser_message(const std::string& error)
{
    // Drop nlohmann's "[json.exception.parse_error.101] " prefix.
    QString message = QString::fromStdString(error);
    // Cuts only when the message starts with a bracket, so a "] " further on in a message without
    // the prefix stays.
    const qsizetype end = message.indexOf(QLatin1String("] "));
    if (message.startsWith(u'[') && end > 0)
        message = message.mid(end + 2);
    return message;
}

} // namespace

// The position counts bytes from 0, not characters: a bad byte FF after "abc" is reported as 0xff
// in position 3.
bool is_valid_utf8(const QByteArray& bytes, QString* error)
{
    const auto offset = platform::first_invalid_utf8_offset(bytes.toStdString());
    if (!offset)
        return true;
    if (error) {
        *error = QStringLiteral("'utf-8' codec can't decode byte 0x%1 in position %2: invalid utf-8 data")
                     .arg(static_cast<unsigned char>(bytes.at(static_cast<qsizetype>(*offset))), 2, 16, QLatin1Char('0'))
                     .arg(*offset);
    }
    return false;
}

std::variant<nlohmann::ordered_json, BackupReadFailure> read_backup_document(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return BackupReadFailure{BackupReadFailure::Kind::Io, file.errorString()};
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got even when reading fails midway, so only the error state tells
    // a cut-off file from a complete one.
    if (file.error() != QFileDevice::NoError)
        return BackupReadFailure{BackupReadFailure::Kind::Io, file.errorString()};

    QString encoding_error;
    if (!is_valid_utf8(bytes, &encoding_error))
        throw BackupEncodingError(encoding_error.toStdString());
    // nlohmann skips a byte-order mark by itself; a backup must not have one.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        return BackupReadFailure{BackupReadFailure::Kind::Syntax,
                                 QStringLiteral("Unexpected UTF-8 BOM: line 1 column 1 (char 0)")};
    }
    nlohmann::ordered_json document;
    std::string error;
    if (!parse_ordered_json(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), document, error))
        return BackupReadFailure{BackupReadFailure::Kind::Syntax, parser_message(error)};
    return document;
}

QString format_backup_timestamp(const QDateTime& time)
{
    const QString seconds = time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    const int milliseconds = time.time().msec();
    if (milliseconds == 0)
        return seconds;
    // Milliseconds are scaled to six digits: 120 gives ".120000" and 5 gives ".005000".
    return seconds + QStringLiteral(".%1").arg(milliseconds * 1000, 6, 10, QLatin1Char('0'));
}

// The ordered object keeps insertion order, so the assignments below set the order of the members
// in the file. `icon_count` is taken from the same map as `icons`.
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

bool write_backup_document(const QString& path, const nlohmann::ordered_json& document, QString* error)
{
    QSaveFile file(path);
    // Text mode: CR LF line breaks on Windows, as every other text file there.
    // Unbuffered, so that a short write (a full disk) shows in write()'s count:
    // through the buffer, Qt 6.4's commit() reports success on a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const std::string text = write_json_document(document);
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())
        || !file.commit()) {
        // The error is read before cancelWriting(), which sets an error of its own. A short write
        // may leave no error at all, hence the text for that case.
        if (error)
            *error = file.error() == QFileDevice::NoError ? QStringLiteral("the file could not be written completely (is the disk full?)")
                                                          : file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace tavrino
