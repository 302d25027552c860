#pragma once
// Temporary files that only a killed or crashed write leaves behind: each
// file is written under a temporary name and renamed when complete, so one
// that still has its temporary name long after was never finished. Nothing
// else in the store has these names.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tavrino {

// "<name>.json.<8 hex digits>.part" (a backup being written),
// ".tavrino-<6 letters or digits>.part" (a file of an import being staged, or
// an archive being exported) and that name with "." and 6 more letters or
// digits (libzip's own temporary file while it writes such an archive).
bool is_leftover_temporary_name(const QString& name);

// Removes the regular files of `directory` with such a name whose last
// change is at least `min_age_seconds` before `now` (a running write of
// another copy keeps its file younger); the names removed.
QStringList sweep_leftover_temporaries(const QString& directory, const QDateTime& now,
                                       qint64 min_age_seconds = 3600);

} // namespace tavrino
