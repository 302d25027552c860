#pragma once
// Reading and writing one backup document on disk.
#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <variant>

#include "core/engine/icon_map.h"

namespace tavrino {

// The file's bytes are not UTF-8 text. The restore lets this reach its caller.
class BackupEncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BackupReadFailure {
    enum class Kind { Io, Syntax };
    Kind kind;
    QString message;
};

// Backups are read whole, so their size is capped far above any real one
// (100,000 icons with long names make about 10 MB).
inline constexpr qint64 MAX_BACKUP_FILE_BYTES = 64LL * 1024 * 1024;

// The bytes of a backup file, or an I/O failure. Only a regular file (or a
// link to one) of at most MAX_BACKUP_FILE_BYTES is read: a device, FIFO or
// socket named like a backup could otherwise hang the reader or exhaust memory.
std::variant<QByteArray, BackupReadFailure> read_backup_bytes(const QString& path);

// Nothing when `bytes` may be parsed as a backup; a syntax failure for a
// leading byte-order mark. Throws BackupEncodingError when not UTF-8.
std::optional<BackupReadFailure> check_backup_text(const QByteArray& bytes);

// The parsed document, or why it could not be read. Throws
// BackupEncodingError when the text is not UTF-8; a leading byte-order mark
// is a syntax error.
std::variant<nlohmann::ordered_json, BackupReadFailure> read_backup_document(const QString& path);
std::variant<nlohmann::ordered_json, BackupReadFailure> parse_backup_text(const QByteArray& bytes);

// Checks UTF-8 strictly; on failure `error` says where, as Python's codec does.
bool is_valid_utf8(const QByteArray& bytes, QString* error = nullptr);

// ISO 8601 local time with microseconds, which are left out when zero.
QString format_backup_timestamp(const QDateTime& time);

nlohmann::ordered_json make_backup_document(const QString& timestamp, const QString& description,
                                            const nlohmann::ordered_json& display_metadata, const IconMap& icons);

// Writes the document through a temporary file that replaces `path` only
// once complete, so an existing backup is never left half-written.
bool write_backup_document(const QString& path, const nlohmann::ordered_json& document, QString* error);

} // namespace tavrino
