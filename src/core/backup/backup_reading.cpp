#include "core/backup/backup_reading.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "core/backup/backup_file.h"
#include "core/json/json_reader.h"

namespace tavrino {
namespace {

QString too_large_text(qint64 max_bytes)
{
    return QCoreApplication::translate("BackupManagerWindow", "the file is larger than the limit of %1 MiB")
        .arg(max_bytes / (1024 * 1024));
}

// UTF-16 and UTF-32 text, with or without a byte-order mark: JSON starts with
// an ASCII character, so one of its first bytes is zero.
bool looks_like_utf16_or_utf32(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    if (bytes.startsWith(QByteArray("\x00\x00\xFE\xFF", 4)))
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

std::variant<QByteArray, QString> read_regular_file(const QString& path, qint64 max_bytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QCoreApplication::translate("BackupManagerWindow", "No such file or directory");
    if (!info.isFile())
        return QCoreApplication::translate("BackupManagerWindow", "not a regular file");
    if (info.size() > max_bytes)
        return too_large_text(max_bytes);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    // What the size promises, then in pieces whatever a growing file adds:
    // asking for the limit at once would allocate all of it for every file.
    QByteArray bytes = file.read(std::min(file.size(), max_bytes));
    while (file.error() == QFileDevice::NoError && bytes.size() <= max_bytes) {
        const QByteArray more = file.read(std::min<qint64>(1 << 20, max_bytes + 1 - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    if (bytes.size() > max_bytes)
        return too_large_text(max_bytes);
    return bytes;
}

std::variant<nlohmann::ordered_json, QString> parse_backup_bytes(const QByteArray& bytes)
{
    if (looks_like_utf16_or_utf32(bytes))
        return QCoreApplication::translate("BackupManagerWindow",
                                           "the text is UTF-16 or UTF-32; a backup must be UTF-8");
    if (bytes.startsWith("\xEF\xBB\xBF"))  // nlohmann would skip it
        return QStringLiteral("Unexpected UTF-8 BOM: line 1 column 1 (char 0)");
    nlohmann::ordered_json document;
    std::string error;
    try {
        // The parser checks the UTF-8 of every string, and any other byte
        // outside ASCII is a syntax error, so a parsed text is valid UTF-8.
        if (parse_ordered_json(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), document,
                               error))
            return document;
    } catch (const std::exception& failure) {  // out of memory on a hostile document
        return QString::fromUtf8(failure.what());
    }
    // Only now look for the more telling reason.
    QString encoding_error;
    if (!is_valid_utf8(bytes, &encoding_error))
        return encoding_error;
    return parser_message(error);
}

std::variant<nlohmann::ordered_json, QString> read_backup_file(const QString& path)
{
    auto read = read_regular_file(path);
    if (const auto* reason = std::get_if<QString>(&read))
        return *reason;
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
