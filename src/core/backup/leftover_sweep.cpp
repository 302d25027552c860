/*
 * Judges by name alone whether a file is an unfinished write, then deletes the matches that are
 * old enough in one pass over the directory, leaving subdirectories alone.
 */
#include "core/backup/leftover_sweep.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace tavrino {

bool is_leftover_temporary_name(const QString& name)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(\A(?:.+\.json\.[0-9a-f]{8}\.part|\.tavrino-[A-Za-z0-9]{6}\.part(?:\.[A-Za-z0-9]{6})?)\z)"));
    return pattern.match(name).hasMatch();
}

QStringList sweep_leftover_temporaries(const QString& directory, const QDateTime& now, qint64 min_age_seconds)
{
    QStringList removed;
    // Names starting with a dot count as hidden on Unix; without QDir::Hidden the ".tavrino-"
    // files would be missed there.
    const QFileInfoList entries =
        QDir(directory).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // Only a regular file: a link is never followed, whatever it points to.
        if (entry.isSymLink() || !entry.isFile() || !is_leftover_temporary_name(entry.fileName()))
            continue;
        if (entry.lastModified().secsTo(now) < min_age_seconds)
            continue;
        // A file that cannot be removed is left out of the result.
        if (QFile::remove(entry.filePath()))
            removed.append(entry.fileName());
    }
    return removed;
}

} // namespace tavrino
