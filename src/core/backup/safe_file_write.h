#pragma once
// Writing files so that nobody ever sees half of one: the bytes go to a
// temporary file beside the target, which takes the target's name only once
// it is complete. A failure leaves no temporary file behind.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tavrino {

enum class NewFileOutcome { Written, AlreadyExists, Failed };

// New files of one directory, written to temporary names first and named
// together once all of them are on the disk: putting a thousand imported
// backups on the disk one by one would wait for the disk a thousand times.
// A name is never given over an existing file (also one that appears while
// writing); what was staged and not committed is removed.
class NewFileBatch {
public:
    explicit NewFileBatch(QString directory);
    ~NewFileBatch();
    NewFileBatch(const NewFileBatch&) = delete;
    NewFileBatch& operator=(const NewFileBatch&) = delete;

    // Writes the bytes under a temporary name; false with `error` when that
    // fails, leaving nothing behind. `modified`, when given, becomes the
    // file's modification time.
    bool stage(const QString& name, const QByteArray& bytes, const std::optional<QDateTime>& modified, QString* error);

    struct Result {
        NewFileOutcome outcome;
        QString error;
    };
    // One result per staged file, in the order they were staged.
    std::vector<Result> commit();

private:
    struct Staged {
        QString name;
        QString temporary;
    };
    QString directory_;
    std::vector<Staged> staged_;
};

// A batch of one: creates `path` with `bytes`.
NewFileOutcome write_new_file(const QString& path, const QByteArray& bytes, const std::optional<QDateTime>& modified,
                              QString* error);

// Copies `source` to `target` with its modification time, replacing `target`
// only once the copy is complete.
bool copy_file_replacing(const QString& source, const QString& target, QString* error);

// Moves `from` onto `to`, replacing it in one step.
bool replace_file(const QString& from, const QString& to, QString* error);

// Creates an empty file with a temporary name in `directory` and closes it,
// for a writer that opens the file by its name (a library); the caller
// removes it. Empty with `error` on failure.
QString create_empty_temporary_file(const QString& directory, QString* error);

// The temporary file's name pattern in `directory`; such names never end in
// ".json", so the backup store does not list an unfinished file.
QString temporary_file_template(const QString& directory);

} // namespace tavrino
