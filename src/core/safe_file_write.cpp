#include "safe_file_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif


namespace tavrino {
namespace {

// The data must be on the disk before the name points to it.
bool flush_to_disk(QFileDevice& file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// Writes `bytes` into a new temporary file in `directory`; the file stays
// owned by `temporary` (removed with it unless kept).
bool write_temporary(QTemporaryFile& temporary, const QByteArray& bytes, const std::optional<QDateTime>& modified,
                     QString* error)
{
    if (!temporary.open()) {
        *error = temporary.errorString();
        return false;
    }
    if (temporary.write(bytes) != bytes.size() || !flush_to_disk(temporary)) {
        *error = temporary.error() == QFileDevice::NoError
                     ? QStringLiteral("the file could not be written completely (is the disk full?)")
                     : temporary.errorString();
        return false;
    }
    // A temporary file is private to its owner; the finished one is not.
    temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                             | QFileDevice::ReadOther);
    // After the last write, so that closing does not change it again.
    if (modified && !temporary.setFileTime(*modified, QFileDevice::FileModificationTime)) {
        *error = temporary.errorString();
        return false;
    }
    temporary.close();
    return true;
}

} // namespace

QString temporary_file_template(const QString& directory)
{
    return QDir(directory).filePath(QStringLiteral(".tavrino-XXXXXX.part"));
}

NewFileOutcome write_new_file(const QString& path, const QByteArray& bytes, const std::optional<QDateTime>& modified,
                              QString* error)
{
    QString ignored;
    if (!error)
        error = &ignored;
    QTemporaryFile temporary(temporary_file_template(QFileInfo(path).absolutePath()));
    if (!write_temporary(temporary, bytes, modified, error))
        return NewFileOutcome::Failed;
    // QFile::rename never replaces an existing file (renameat2 with
    // RENAME_NOREPLACE, or link and unlink, where the system offers them).
    QFile written(temporary.fileName());
    if (written.rename(path)) {
        temporary.setAutoRemove(false);
        return NewFileOutcome::Written;
    }
    const QFileInfo target(path);
    if (target.exists() || target.isSymLink())
        return NewFileOutcome::AlreadyExists;
    *error = written.errorString();
    return NewFileOutcome::Failed;
}

bool replace_file(const QString& from, const QString& to, QString* error)
{
    std::error_code code;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                            code);
    if (code) {
        if (error)
            *error = QString::fromLocal8Bit(code.message().c_str());
        return false;
    }
    return true;
}

bool copy_file_replacing(const QString& source, const QString& target, QString* error)
{
    QString ignored;
    if (!error)
        error = &ignored;
    QFile input(source);
    const QFileInfo source_info(source);
    if (!source_info.isFile() && source_info.exists()) {
        *error = QStringLiteral("not a regular file");
        return false;
    }
    if (!input.open(QIODevice::ReadOnly)) {
        *error = input.errorString();
        return false;
    }
    QTemporaryFile temporary(temporary_file_template(QFileInfo(target).absolutePath()));
    if (!temporary.open()) {
        *error = temporary.errorString();
        return false;
    }
    // In pieces, so a large file never sits in memory whole.
    QByteArray chunk;
    while (!input.atEnd()) {
        chunk = input.read(1 << 20);
        if (input.error() != QFileDevice::NoError) {
            *error = input.errorString();
            return false;
        }
        if (chunk.isEmpty())
            break;
        if (temporary.write(chunk) != chunk.size()) {
            *error = temporary.errorString();
            return false;
        }
    }
    if (!flush_to_disk(temporary)) {
        *error = temporary.error() == QFileDevice::NoError
                     ? QStringLiteral("the file could not be written completely (is the disk full?)")
                     : temporary.errorString();
        return false;
    }
    temporary.setPermissions(source_info.permissions());
    if (!temporary.setFileTime(source_info.lastModified(), QFileDevice::FileModificationTime)) {
        *error = temporary.errorString();
        return false;
    }
    temporary.close();
    if (!replace_file(temporary.fileName(), target, error))
        return false;
    temporary.setAutoRemove(false);
    return true;
}

} // namespace tavrino
