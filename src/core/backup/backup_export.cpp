#include "core/backup/backup_export.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <memory>
#include <zip.h>

#include "core/backup/safe_file_write.h"
#include "core/backup/zip_path.h"

namespace tavrino {
namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using OpenArchive = std::unique_ptr<zip_t, ArchiveCloser>;

QString archive_error(zip_t* archive)
{
    return QString::fromUtf8(zip_strerror(archive));
}

// Adds the file as a Deflate entry named `name`; false with `error` set when
// libzip refuses it.
bool add_entry(zip_t* archive, const QString& path, const QString& name, const QDateTime& modified, QString* error)
{
    // The file is read when the archive is closed, in pieces.
    zip_source_t* source = zip_source_file(archive, zip_path(path).constData(), 0, -1);
    if (!source) {
        *error = QStringLiteral("%1: %2").arg(name, archive_error(archive));
        return false;
    }
    const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        *error = QStringLiteral("%1: %2").arg(name, archive_error(archive));
        return false;
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, 0) != 0
        || zip_file_set_mtime(archive, entry, static_cast<time_t>(modified.toSecsSinceEpoch()), 0) != 0) {
        *error = QStringLiteral("%1: %2").arg(name, archive_error(archive));
        return false;
    }
    return true;
}

} // namespace

QString default_archive_name(const QDateTime& now)
{
    return QStringLiteral("tavrino_backups_%1.zip").arg(now.toString(QStringLiteral("yyyyMMdd_HHmmss")));
}

ArchiveExportResult export_backups_to_zip(const QString& backup_dir, const QStringList& names,
                                          const QString& archive_path)
{
    ArchiveExportResult result;
    const QFileInfo target(archive_path);
    // A name of our own beside the target: libzip writes it (through its own
    // temporary file) and it replaces the target only when complete. No
    // handle of ours stays open on it: Windows renames no open file.
    const QString partial = create_empty_temporary_file(target.absolutePath(), &result.error);
    if (partial.isEmpty())
        return result;
    const auto remove_partial = qScopeGuard([&partial, &result] {
        if (!result.success)
            QFile::remove(partial);
    });

    int error_code = 0;
    OpenArchive archive(zip_open(zip_path(partial).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error_code));
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, error_code);
        result.error = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return result;
    }
    const QDir directory(backup_dir);
    for (const QString& name : names) {
        const QFileInfo source(directory.filePath(name));
        if (!source.isFile())
            continue;  // vanished since the list was taken
        if (!add_entry(archive.get(), source.filePath(), name, source.lastModified(), &result.error))
            return result;
        ++result.written;
    }
    if (result.written == 0) {
        // libzip would delete an archive without entries instead of writing it.
        result.error = QCoreApplication::translate("BackupManagerWindow", "none of the backups exists any more");
        return result;
    }
    if (zip_close(archive.get()) != 0) {
        result.error = archive_error(archive.get());
        return result;  // the archive is discarded; its temporary file is removed
    }
    archive.release();
    if (!replace_file(partial, target.absoluteFilePath(), &result.error))
        return result;
    result.success = true;
    return result;
}

FolderExportResult export_backups_to_folder(const QString& backup_dir, const QStringList& names, const QString& folder)
{
    FolderExportResult result;
    const QDir source_directory(backup_dir);
    const QDir target_directory(folder);
    for (const QString& name : names) {
        const QString source = source_directory.filePath(name);
        const QString target = target_directory.filePath(name);
        const QString source_identity = QFileInfo(source).canonicalFilePath();
        // Copying a file onto itself (an export into the backup directory) would only risk it.
        if (!source_identity.isEmpty() && source_identity == QFileInfo(target).canonicalFilePath()) {
            ++result.copied;
            continue;
        }
        QString error;
        if (copy_file_replacing(source, target, &error))
            ++result.copied;
        else
            result.errors << QStringLiteral("%1: %2").arg(name, error);
    }
    return result;
}

} // namespace tavrino
