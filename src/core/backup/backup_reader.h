#pragma once
// The one reader of backup files. Backups are the user's data and may be
// anything by the time they are read, so it trusts nothing: only a regular
// file (or a link to one) of at most MAX_BACKUP_FILE_BYTES, strict UTF-8
// without a byte-order mark, one JSON document. It never throws; each caller
// decides what a failure means (the restore turns an encoding failure into
// BackupEncodingError, the manager lists the file as unreadable).
#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <variant>

namespace tavrino {

// Backups are read whole, so their size is capped far above any real one
// (100,000 icons with long names make about 10 MB).
inline constexpr qint64 MAX_BACKUP_FILE_BYTES = 64LL * 1024 * 1024;

struct BackupReadError {
    enum class Kind {
        Io,              // missing, unreadable, or failed while read
        NotRegularFile,  // a folder, device, FIFO or socket named like a backup
        TooLarge,        // over the limit by its size or by the bytes it delivers
        Encoding,        // not UTF-8 (UTF-16 or UTF-32, or invalid bytes)
        Syntax,          // not one JSON document, or a leading byte-order mark
        Structure,       // JSON, but not what the reader was asked for
    };
    Kind kind;
    QString message;  // why, for the log or a message box
};

// The file is not UTF-8 text. The restore lets this reach its caller.
class BackupEncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole file, read to its end but never past `max_bytes`; the file may
// change while it is read.
std::variant<QByteArray, BackupReadError> read_backup_bytes(const QString& path,
                                                            qint64 max_bytes = MAX_BACKUP_FILE_BYTES);

// Nothing when `bytes` may be parsed as backup text; an encoding failure for
// UTF-16, UTF-32 or invalid UTF-8, a syntax failure for a byte-order mark.
std::optional<BackupReadError> check_backup_text(const QByteArray& bytes);

// The document `bytes` hold.
std::variant<nlohmann::ordered_json, BackupReadError> parse_backup_bytes(const QByteArray& bytes);

// read_backup_bytes followed by parse_backup_bytes.
std::variant<nlohmann::ordered_json, BackupReadError> read_backup(const QString& path);

// A top-level object whose `icons` member is an object: what a restore accepts.
bool is_valid_backup(const nlohmann::ordered_json& document);

// Checks UTF-8 strictly; on failure `error` says where, as Python's codec does.
bool is_valid_utf8(const QByteArray& bytes, QString* error = nullptr);

} // namespace tavrino
