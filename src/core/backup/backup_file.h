#pragma once
// Making and writing one backup document (backup_reader.h reads them).
#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>

#include "core/engine/icon_map.h"

namespace tavrino {

// ISO 8601 local time with microseconds, which are left out when zero.
QString format_backup_timestamp(const QDateTime& time);

nlohmann::ordered_json make_backup_document(const QString& timestamp, const QString& description,
                                            const nlohmann::ordered_json& display_metadata, const IconMap& icons);

// Writes the document through a temporary file that replaces `path` only
// once complete, so an existing backup is never left half-written.
bool write_backup_document(const QString& path, const nlohmann::ordered_json& document, QString* error);

} // namespace tavrino
