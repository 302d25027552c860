// The ZIP import of backups on a fuzzed archive: it never writes outside the
// backup directory, everything it writes is a readable backup under a name of
// the backup pattern, and its counts match what it wrote.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/backup/backup_import.h"
#include "core/backup/backup_reader.h"
#include "fuzz_input.h"
#include "core/backup/backup_names.h"

using namespace tavrino;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QTemporaryDir root;
    fuzz::check(root.isValid(), "no temporary directory");
    const QString archive = root.filePath(QStringLiteral("in.zip"));
    {
        QFile file(archive);
        fuzz::check(file.open(QIODevice::WriteOnly), "cannot write the archive");
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const QString store = root.filePath(QStringLiteral("icon_backups"));
    QDir().mkpath(store);

    const ImportResult result = _import_from_zip(archive, store);

    const QStringList outside = QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    fuzz::check(outside == (QStringList{QStringLiteral("icon_backups"), QStringLiteral("in.zip")}),
                "the import wrote outside the backup directory");
    const QStringList written = QDir(store).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    fuzz::check(written.size() == result.imported, "the imported count differs from the files written");
    for (const QString& name : written) {
        fuzz::check(parse_backup_filename(name).is_well_formed(), "a file outside the backup name pattern");
        const auto read = read_backup(QDir(store).filePath(name));
        const auto* document = std::get_if<nlohmann::ordered_json>(&read);
        fuzz::check(document && is_valid_backup(*document), "an imported file a restore could not read");
    }
    return 0;
}
