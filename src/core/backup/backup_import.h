#pragma once
// Adds backups from elsewhere to the backup directory: single .json files or
// the .json entries of a ZIP archive. Only what a restore could read is
// taken, under a name of the backup pattern without any folder part, never
// over an existing file and never larger than MAX_BACKUP_FILE_BYTES.
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

namespace tavrino {

struct ImportResult {
    int imported = 0;
    int skipped = 0;  // a file of that name was already there
    QStringList errors;  // one line per refused file or entry

    ImportResult& operator+=(const ImportResult& other);
};

ImportResult _import_from_zip(const QString& archive_path, const QString& backup_dir);
ImportResult _import_single_json(const QString& file_path, const QString& backup_dir);

// The validity test of an import: a top-level object with an `icons` object.
bool _is_valid_backup(const nlohmann::ordered_json& document);

// Runs each path through the import its name calls for (".zip" or ".json",
// in any letter case); other paths are ignored.
ImportResult import_backup_sources(const QStringList& paths, const QString& backup_dir);

} // namespace tavrino
