#pragma once
// Writing files so that nobody ever sees half of one: the bytes go to a
// temporary file beside the target, which takes the target's name only once
// it is complete. A failure leaves no temporary file behind.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace tavrino {

enum class NewFileOutcome { Written, AlreadyExists, Failed };

// Creates `path` with `bytes`, never replacing a file that exists there (also
// one that appears while writing). `modified`, when given, becomes the file's
// modification time.
NewFileOutcome write_new_file(const QString& path, const QByteArray& bytes, const std::optional<QDateTime>& modified,
                              QString* error);

// Copies `source` to `target` with its modification time, replacing `target`
// only once the copy is complete.
bool copy_file_replacing(const QString& source, const QString& target, QString* error);

// Moves `from` onto `to`, replacing it in one step.
bool replace_file(const QString& from, const QString& to, QString* error);

// The temporary file's name pattern in `directory`; such names never end in
// ".json", so the backup store does not list an unfinished file.
QString temporary_file_template(const QString& directory);

} // namespace tavrino
