#pragma once
// Reading and writing one backup document on disk.
#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

#include "icon_map.h"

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

// The parsed document, or why it could not be read. Throws
// BackupEncodingError when the text is not UTF-8; a leading byte-order mark
// is a syntax error.
std::variant<nlohmann::ordered_json, BackupReadFailure> read_backup_document(const QString& path);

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
