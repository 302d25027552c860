/*
 * Turns backup files and ZIP entries into new files of the backup directory. Each source passes a
 * name check, an existence check and a read before SourceImport parses its bytes and stages them;
 * nothing counts as imported until finish() commits the batch. Refusals travel as text lines
 * through the same object, so errors come out in the order of the input. Every path gets its own
 * batch, committed before the next path starts, so a later path sees the files of an earlier one
 * as existing.
 */
#include "core/backup/backup_import.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <memory>
#include <optional>
#include <zip.h>

#include "core/backup/backup_reader.h"
#include "core/backup/safe_file_write.h"
#include "core/backup/backup_names.h"
#include "core/backup/zip_path.h"

namespace tavrino {
namespace {

QString error_line(const QString& name, const QString& reason)
{
    return QStringLiteral("%1: %2").arg(name, reason);
}

QString not_a_backup_line(const QString& name)
{
    return QCoreApplication::translate("BackupManagerWindow",
                                       "%1: not a valid backup file (missing 'icons' dictionary)")
        .arg(name);
}

QString not_a_backup_name_line(const QString& name)
{
    return QCoreApplication::translate("BackupManagerWindow",
                                       "%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)")
        .arg(name);
}

bool exists_in(const QDir& directory, const QString& name)
{
    // exists() follows a link and is false when its target is gone, so isSymLink() is needed for a
    // dangling link to count as a taken name too.
    const QFileInfo info(directory.filePath(name));
    return info.exists() || info.isSymLink();
}

// The outcome of one source, collected in order. Accepted files are staged in
// one batch and named together at the end; their lines keep their places.
class SourceImport {
public:
    explicit SourceImport(const QDir& directory)
        : batch_(directory.path())
    {
    }

    // The index -1 marks a line whose text is already final; finish() copies it without looking
    // into the batch.
    void refuse(const QString& line) { lines_.push_back({line, -1}); }
    void skip() { ++result_.skipped; }

    // Checks the bytes as a backup and stages them under `name`.
    void accept(const QByteArray& bytes, const QString& name, const std::optional<QDateTime>& modified)
    {
        // Parsing serves only as a test here: the original bytes are staged, not a rewritten
        // document, so an imported file keeps its exact formatting.
        auto parsed = parse_backup_bytes(bytes);
        if (const auto* reason = std::get_if<BackupReadError>(&parsed)) {
            refuse(error_line(name, reason->message));
            return;
        }
        if (!_is_valid_backup(std::get<nlohmann::ordered_json>(parsed))) {
            refuse(not_a_backup_line(name));
            return;
        }
        QString error;
        if (!batch_.stage(name, bytes, modified, &error)) {
            refuse(error_line(name, error));
            return;
        }
        // staged_ grows only after a successful stage(), so it matches the file's position in the
        // batch. Good, bad, good gives the indices 0, -1, 1.
        lines_.push_back({name, staged_++});
    }

    // Commits the batch and turns the lines into counts and errors. Call it once, after the last
    // accept(), refuse() or skip(); the early returns of the import functions need it too, since
    // it is what moves refused lines into the result.
    ImportResult finish()
    {
        const std::vector<NewFileBatch::Result> written = batch_.commit();
        for (const Line& line : lines_) {
            if (line.staged < 0) {
                result_.errors << line.text;
                continue;
            }
            // Relies on commit() returning one result per staged file, in staging order.
            const NewFileBatch::Result& outcome = written[static_cast<std::size_t>(line.staged)];
            if (outcome.outcome == NewFileOutcome::Written)
                ++result_.imported;
            else if (outcome.outcome == NewFileOutcome::AlreadyExists)
                ++result_.skipped;  // an earlier entry of the same name, or a file that appeared meanwhile
            else
                result_.errors << error_line(line.text, outcome.error);
        }
        return result_;
    }

private:
    struct Line {
        QString text;  // the error line, or the name of a staged file
        int staged;  // index in the batch, or -1
    };
    NewFileBatch batch_;
    std::vector<Line> lines_;
    int staged_ = 0;
    ImportResult result_;
};

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
// Closes the entry on each way out of read_entry, so before the archive itself is discarded.
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

// For a failed zip_open, which leaves only a number and no archive to ask for its message. The
// text is copied before zip_error_fini releases the error object.
QString code_text(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// Damaged stored data ends the archive; anything else only its entry.
bool is_damage(int code)
{
    // Codes such as a missing password or an unsupported compression method reach the default:
    // they concern one entry, and the next may still be readable.
    switch (code) {
    case ZIP_ER_CRC:
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
    case ZIP_ER_INCONS:
    case ZIP_ER_EOF:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
        return true;
    default:
        return false;
    }
}

// `bytes` is filled only for Read, `reason` only for the other two outcomes.
struct EntryRead {
    enum class Outcome { Read, Refused, Damaged } outcome;
    QByteArray bytes;
    QString reason;
};

// The entry's bytes, read in pieces and never more than the limit, whatever
// size its header declares.
EntryRead read_entry(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat)
{
    const QString too_large = QCoreApplication::translate("BackupManagerWindow",
                                                          "the file is larger than the limit of %1 MiB")
                                  .arg(MAX_BACKUP_FILE_BYTES / (1024 * 1024));
    // Refuses early, without decompressing anything. The declared size may be absent or wrong,
    // which is why the loop below counts again.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > static_cast<zip_uint64_t>(MAX_BACKUP_FILE_BYTES))
        return {EntryRead::Outcome::Refused, {}, too_large};
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry) {
        const int code = zip_error_code_zip(zip_get_error(archive));
        return {is_damage(code) ? EntryRead::Outcome::Damaged : EntryRead::Outcome::Refused,
                {},
                QString::fromUtf8(zip_strerror(archive))};
    }
    QByteArray bytes;
    char chunk[64 * 1024];
    for (;;) {
        const zip_int64_t count = zip_fread(entry.get(), chunk, sizeof chunk);
        if (count < 0) {
            // A failed read is recorded on the entry, not on the archive, so the message is taken
            // from there while the entry is still open.
            zip_error_t* error = zip_file_get_error(entry.get());
            const int code = zip_error_code_zip(error);
            return {is_damage(code) ? EntryRead::Outcome::Damaged : EntryRead::Outcome::Refused,
                    {},
                    QString::fromUtf8(zip_error_strerror(error))};
        }
        if (count == 0)
            break;
        // Tested before appending, so `bytes` never grows past the limit; a file of exactly the
        // limit still passes.
        if (bytes.size() + count > MAX_BACKUP_FILE_BYTES)
            return {EntryRead::Outcome::Refused, {}, too_large};
        bytes.append(chunk, static_cast<qsizetype>(count));
    }
    return {EntryRead::Outcome::Read, std::move(bytes), {}};
}

QString invalid_archive_line(const QString& archive_path, const QString& reason)
{
    return QCoreApplication::translate("BackupManagerWindow", "Invalid ZIP file %1: %2").arg(archive_path, reason);
}

} // namespace

ImportResult& ImportResult::operator+=(const ImportResult& other)
{
    imported += other.imported;
    skipped += other.skipped;
    errors += other.errors;
    return *this;
}

bool _is_valid_backup(const nlohmann::ordered_json& document)
{
    return is_valid_backup(document);
}

// Works in two passes: the first collects the .json entries, so that an archive without any gets a
// single error, and the second checks, reads and stages them one by one.
ImportResult _import_from_zip(const QString& archive_path, const QString& backup_dir)
{
    const QDir directory(backup_dir);
    SourceImport source(directory);
    int open_error = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open(zip_path(archive_path).constData(), ZIP_RDONLY, &open_error));
    if (!archive) {
        source.refuse(invalid_archive_line(archive_path, code_text(open_error)));
        return source.finish();
    }

    // The index is kept because names may repeat within an archive; reading by index gives each
    // entry its own data.
    struct Candidate {
        zip_uint64_t index;
        QString name;
    };
    std::vector<Candidate> candidates;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* raw = zip_get_name(archive.get(), static_cast<zip_uint64_t>(index), ZIP_FL_ENC_GUESS);
        if (!raw)
            continue;
        const QString name = QString::fromUtf8(raw);
        // Case matters here, unlike for the paths in import_backup_sources: an entry ending in
        // ".JSON" is passed over without an error line.
        if (name.endsWith(QLatin1String(".json"), Qt::CaseSensitive))
            candidates.push_back({static_cast<zip_uint64_t>(index), name});
    }
    if (candidates.empty()) {
        source.refuse(
            QCoreApplication::translate("BackupManagerWindow", "No .json files found in: %1").arg(archive_path));
        return source.finish();
    }

    for (const Candidate& candidate : candidates) {
        // Only the last component: an entry can never land outside the backup directory.
        const qsizetype cut = std::max(candidate.name.lastIndexOf(u'/'), candidate.name.lastIndexOf(u'\\'));
        // Without a separator `cut` is -1 and mid(0) keeps the whole name. For "old/x.json" it is
        // 3, and mid(4) gives "x.json".
        const QString name = candidate.name.mid(cut + 1);
        if (!parse_backup_filename(name).is_well_formed()) {
            source.refuse(not_a_backup_name_line(candidate.name));
            continue;
        }
        // Checked before reading, so a taken name costs no decompression. Two entries such as
        // "a/x.json" and "b/x.json" can both get past this; the commit then counts the second as
        // skipped.
        if (exists_in(directory, name)) {
            source.skip();
            continue;
        }
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), candidate.index, 0, &stat) != 0) {
            source.refuse(error_line(name, QString::fromUtf8(zip_strerror(archive.get()))));
            continue;
        }
        EntryRead read = read_entry(archive.get(), candidate.index, stat);
        // The line names the archive instead of the entry, because the remaining entries are given
        // up as well.
        if (read.outcome == EntryRead::Outcome::Damaged) {
            source.refuse(invalid_archive_line(archive_path, read.reason));
            break;  // what was accepted before stays accepted
        }
        if (read.outcome == EntryRead::Outcome::Refused) {
            source.refuse(error_line(name, read.reason));
            continue;
        }
        // Stays empty when the archive records no time for the entry.
        std::optional<QDateTime> modified;
        if (stat.valid & ZIP_STAT_MTIME)
            modified = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(stat.mtime));
        source.accept(read.bytes, name, modified);
    }
    return source.finish();
}

ImportResult _import_single_json(const QString& file_path, const QString& backup_dir)
{
    const QDir directory(backup_dir);
    SourceImport source(directory);
    const QFileInfo file(file_path);
    const QString name = file.fileName();
    if (!parse_backup_filename(name).is_well_formed()) {
        source.refuse(not_a_backup_name_line(name));
        return source.finish();
    }
    // Also covers a file picked from the backup directory itself, which counts as skipped.
    if (exists_in(directory, name)) {
        source.skip();
        return source.finish();
    }
    auto read = read_backup_bytes(file_path);
    if (const auto* reason = std::get_if<BackupReadError>(&read))
        source.refuse(error_line(name, reason->message));
    else
        source.accept(std::get<QByteArray>(read), name, file.lastModified());
    return source.finish();
}

// Adds up the results path by path. Two paths with the same new file name give one imported and
// one skipped.
ImportResult import_backup_sources(const QStringList& paths, const QString& backup_dir)
{
    ImportResult total;
    for (const QString& path : paths) {
        if (path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
            total += _import_from_zip(path, backup_dir);
        else if (path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
            total += _import_single_json(path, backup_dir);
    }
    return total;
}

} // namespace tavrino
