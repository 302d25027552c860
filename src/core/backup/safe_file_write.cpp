#include "core/backup/safe_file_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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

// Puts everything written to the file system of `directory` on the disk in
// one wait, where the system offers that (Linux); false leaves it to the
// caller to flush each file, which costs a wait per file.
bool sync_file_system_of(const QString& directory)
{
#ifdef Q_OS_LINUX
    const int descriptor = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::syncfs(descriptor) == 0;
    ::close(descriptor);
    return synced;
#else
    Q_UNUSED(directory);
    return false;
#endif
}

enum class RenameOutcome { Renamed, TargetExists, Failed };

// Gives `from` the name `to` only if nothing has that name: one step, so a
// file that appears meanwhile is never replaced. (QFile::rename falls back to
// copying over the target when the system refuses the rename.)
RenameOutcome rename_without_replacing(const QString& from, const QString& to, QString* error)
{
#ifdef Q_OS_WIN
    if (MoveFileExW(reinterpret_cast<const wchar_t*>(from.utf16()), reinterpret_cast<const wchar_t*>(to.utf16()), 0))
        return RenameOutcome::Renamed;
    const DWORD code = GetLastError();
    if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS)
        return RenameOutcome::TargetExists;
    *error = QStringLiteral("error %1 when renaming").arg(code);
    return RenameOutcome::Failed;
#else
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    int result = -1;
#ifdef RENAME_NOREPLACE
    result = ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS))  // a file system without it
#endif
    {
        result = ::link(source.constData(), target.constData());
        if (result == 0)
            ::unlink(source.constData());
    }
    if (result == 0)
        return RenameOutcome::Renamed;
    if (errno == EEXIST)
        return RenameOutcome::TargetExists;
    *error = QString::fromLocal8Bit(std::strerror(errno));
    return RenameOutcome::Failed;
#endif
}

} // namespace

QString temporary_file_template(const QString& directory)
{
    return QDir(directory).filePath(QStringLiteral(".tavrino-XXXXXX.part"));
}

NewFileBatch::NewFileBatch(QString directory)
    : directory_(std::move(directory))
{
}

NewFileBatch::~NewFileBatch()
{
    for (const Staged& file : staged_)
        QFile::remove(file.temporary);
}

bool NewFileBatch::stage(const QString& name, const QByteArray& bytes, const std::optional<QDateTime>& modified,
                         QString* error)
{
    QString ignored;
    if (!error)
        error = &ignored;
    QTemporaryFile temporary(temporary_file_template(directory_));
    if (!temporary.open()) {
        *error = temporary.errorString();
        return false;
    }
    if (temporary.write(bytes) != bytes.size() || !temporary.flush()) {
        *error = temporary.error() == QFileDevice::NoError
            ? QStringLiteral("the file could not be written completely (is the disk full?)")
            : temporary.errorString();
        return false;
    }
    // A temporary file is private to its owner; the finished one is not.
    temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                             | QFileDevice::ReadOther);
    // After the last write, so that nothing changes it again.
    if (modified && !temporary.setFileTime(*modified, QFileDevice::FileModificationTime)) {
        *error = temporary.errorString();
        return false;
    }
    temporary.close();  // a batch may hold more files than a process may keep open
    temporary.setAutoRemove(false);
    staged_.push_back({name, temporary.fileName()});
    return true;
}

std::vector<NewFileBatch::Result> NewFileBatch::commit()
{
    std::vector<Result> results(staged_.size(), Result{NewFileOutcome::Written, {}});
    // First every file's data on the disk, then the names.
    if (!sync_file_system_of(directory_)) {
        for (std::size_t i = 0; i < staged_.size(); ++i) {
            QFile file(staged_[i].temporary);
            if (!file.open(QIODevice::ReadWrite | QIODevice::Append) || !flush_to_disk(file))
                results[i] = {NewFileOutcome::Failed, file.errorString()};
        }
    }
    // Then the names.
    const QDir directory(directory_);
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        if (results[i].outcome == NewFileOutcome::Written) {
            QString error;
            switch (rename_without_replacing(staged_[i].temporary, directory.filePath(staged_[i].name), &error)) {
            case RenameOutcome::Renamed:
                break;
            case RenameOutcome::TargetExists:
                results[i] = {NewFileOutcome::AlreadyExists, {}};
                break;
            case RenameOutcome::Failed:
                results[i] = {NewFileOutcome::Failed, error};
                break;
            }
        }
        if (results[i].outcome != NewFileOutcome::Written)
            QFile::remove(staged_[i].temporary);
    }
    staged_.clear();
    return results;
}

NewFileOutcome write_new_file(const QString& path, const QByteArray& bytes, const std::optional<QDateTime>& modified,
                              QString* error)
{
    const QFileInfo target(path);
    NewFileBatch batch(target.absolutePath());
    if (!batch.stage(target.fileName(), bytes, modified, error))
        return NewFileOutcome::Failed;
    const NewFileBatch::Result result = batch.commit().front();
    if (error)
        *error = result.error;
    return result.outcome;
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
    QString copy;
    {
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
        // QTemporaryFile::close() keeps the file open, and Windows renames no
        // open file: the object must be gone before the rename.
        temporary.setAutoRemove(false);
        copy = temporary.fileName();
    }
    if (!replace_file(copy, target, error)) {
        QFile::remove(copy);
        return false;
    }
    return true;
}

QString create_empty_temporary_file(const QString& directory, QString* error)
{
    QTemporaryFile temporary(temporary_file_template(directory));
    if (!temporary.open()) {
        if (error)
            *error = temporary.errorString();
        return {};
    }
    temporary.setAutoRemove(false);
    return temporary.fileName();  // closed for good when `temporary` goes
}

} // namespace tavrino
