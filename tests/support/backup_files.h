#pragma once
// Backup files for tests, byte for byte as the engine writes them (CR LF
// line breaks on Windows).
#include <QByteArray>
#include <QPoint>
#include <QString>
#include <utility>
#include <vector>

#include "core/backup/backup_file.h"
#include "core/json/json_writer.h"
#include "support/engine_fixture.h"
#include "support/text_mode.h"

namespace tavrino::test {

inline QByteArray engine_backup(const QString& description, const std::vector<std::pair<QString, QPoint>>& icons = {},
                                const QString& timestamp = QStringLiteral("2024-03-05T14:07:09.250000"))
{
    IconMap map;
    for (const auto& [name, position] : icons)
        map.set(name, position);
    const auto document = make_backup_document(timestamp, description, metadata_for_resolution(1920, 1080).to_json(), map);
    return on_disk(QByteArray::fromStdString(write_json_document(document)));
}

// "<resolution>_2024MMDD_HHMMSS.json"; a larger `index` is newer.
inline QString backup_name(int index, const QString& resolution = QStringLiteral("1920x1080"))
{
    return QStringLiteral("%1_2024%2%3_%4.json")
        .arg(resolution)
        .arg(1 + index / 28, 2, 10, QLatin1Char('0'))
        .arg(1 + index % 28, 2, 10, QLatin1Char('0'))
        .arg(100000 + index, 6, 10, QLatin1Char('0'));
}

} // namespace tavrino::test
