#pragma once
// Reads a backup file without ever throwing and without trusting its size:
// only regular files up to a fixed limit, strict UTF-8 without a byte-order
// mark, one JSON document. The backup manager and the import read through it.
#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <variant>

#include "core/backup/backup_file.h"  // MAX_BACKUP_FILE_BYTES

namespace tavrino {

// The whole file, or why it could not be read: not a regular file, larger
// than `max_bytes` (by its size or by the bytes it delivers), or an I/O error.
std::variant<QByteArray, QString> read_regular_file(const QString& path, qint64 max_bytes = MAX_BACKUP_FILE_BYTES);

// The document held by `bytes`, or why they are not backup text: UTF-16 or
// UTF-32, not UTF-8, a leading byte-order mark, or a JSON syntax error.
std::variant<nlohmann::ordered_json, QString> parse_backup_bytes(const QByteArray& bytes);

// read_regular_file followed by parse_backup_bytes.
std::variant<nlohmann::ordered_json, QString> read_backup_file(const QString& path);

// A top-level object whose `icons` member is an object: what a restore accepts.
bool is_valid_backup(const nlohmann::ordered_json& document);

} // namespace tavrino
