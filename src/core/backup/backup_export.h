#pragma once
// Copies backups out of the backup directory: into a ZIP archive (one
// Deflate entry per backup, named as the file, with its modification time) or
// into a folder. Neither ever replaces an existing archive or file before its
// replacement is complete.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tavrino {

struct ArchiveExportResult {
    bool success = false;
    int written = 0;  // entries in the archive
    QString error;  // why it failed
};

// Writes the archive beside `archive_path` and moves it there only after it
// was closed without error. Names that no longer exist as files in
// `backup_dir` are left out.
ArchiveExportResult export_backups_to_zip(const QString& backup_dir, const QStringList& names,
                                          const QString& archive_path);

struct FolderExportResult {
    int copied = 0;
    QStringList errors;  // "name: reason"
};

// Copies each file under its own name, replacing a file of that name. A file
// that is already where it would be copied to counts as copied.
FolderExportResult export_backups_to_folder(const QString& backup_dir, const QStringList& names, const QString& folder);

// "tavrino_backups_" with the given local time as YYYYMMDD_HHMMSS and ".zip".
QString default_archive_name(const QDateTime& now);

} // namespace tavrino
