/*
 * Feeds ZIP archives and loose JSON files to the import functions and checks what reaches the
 * store, what is skipped and which errors are listed. The archives are built in memory from
 * ZipEntry values, so a test can falsify a declared size, a checksum or a compression method. init
 * empties the temporary tree before each test function and data row. Most tests compare the
 * counters in ImportResult with a listing of the store, since either alone could hide a lost or
 * leftover file.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "support/file_size_limit.h"
#ifdef Q_OS_WIN
#include <windows.h>
#include <psapi.h>
#else
#include <sys/resource.h>
#endif
#include "core/backup/backup_import.h"
#include "core/backup/backup_reader.h"
#include "support/zip_builder.h"

using namespace tavrino;
using test::deflated_entry;
using test::ZipEntry;

namespace {

// Imported files are compared with these exact bytes, indentation included, so an import that
// parsed and rewrote the JSON would be noticed.
const QByteArray kBackup = "{\n    \"description\": \"Work\",\n    \"icons\": {\n        \"Bin\": [\n            1,\n"
                           "            2\n        ]\n    }\n}";
const QString kName = QStringLiteral("1920x1080_20240305_140709.json");

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts the byte-order mark FF FE before the code units, so "A" becomes FF FE 41 00. utf16()
// returns units in the byte order of the host, so the result is little-endian only on a
// little-endian machine.
QByteArray utf16le(const QByteArray& utf8)
{
    const QString text = QString::fromUtf8(utf8);
    return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// This is the high-water mark of the whole process and never falls, so memory used by tests that
// ran earlier counts too.
long peak_memory_mib()
{
#ifdef Q_OS_WIN
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    // Windows reports bytes, hence the division by 1 MiB. Linux reports ru_maxrss in KiB, so there
    // 1024 is enough.
    return static_cast<long>(counters.PeakWorkingSetSize / (1024 * 1024));
#else
    struct rusage usage { };
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
#endif
}

} // namespace

class TestBackupImport : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    QString store_;
    QString sources_;

    // Hidden files and folders are listed as well, so temporary files and unwanted subfolders make
    // the comparison fail.
    QStringList stored() const
    {
        return QDir(store_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    // The default name suits tests that need one archive. Where several must exist side by side,
    // each needs its own name, or they would share one path.
    QString archive(const std::vector<ZipEntry>& entries, const QString& name = QStringLiteral("in.zip")) const
    {
        const QString path = QDir(sources_).filePath(name);
        test::write_file(path, test::zip_archive(entries));
        return path;
    }
    QString source_file(const QString& name, const QByteArray& content) const
    {
        const QString path = QDir(sources_).filePath(name);
        test::write_file(path, content);
        return path;
    }

private slots:
    void init()
    {
        QDir(root_.path()).removeRecursively();
        // The store lies two levels below the root on purpose: "../../evil.json" taken relative to
        // it would land in the root, where the test for hostile archives looks for strays. mkpath
        // creates the missing parents, the root included.
        store_ = root_.filePath(QStringLiteral("app/icon_backups"));
        sources_ = root_.filePath(QStringLiteral("sources"));
        QVERIFY(QDir().mkpath(store_) && QDir().mkpath(sources_));
    }

    void the_same_archive_twice_imports_then_skips()
    {
        const QString path = archive({deflated_entry(kName.toUtf8(), kBackup),
                                      deflated_entry("old/2560x1440_20240101_080000.json", kBackup),
                                      deflated_entry("notes.txt", "not a candidate")});
        ImportResult first = _import_from_zip(path, store_);
        // notes.txt appears in no counter and no error; entries that aren't candidates are passed
        // over silently.
        QCOMPARE(first.errors, QStringList());
        QCOMPARE(first.imported, 2);
        QCOMPARE(first.skipped, 0);
        // The entry from "old/" arrives under its bare file name, and no folder is made in the
        // store.
        QCOMPARE(stored(), (QStringList{kName, QStringLiteral("2560x1440_20240101_080000.json")}));
        QCOMPARE(read(QDir(store_).filePath(kName)), kBackup);
        // The expected time is 09:30, not the 14:07:09 in the name, so the file time must not be
        // derived from the name.
        QCOMPARE(QFileInfo(QDir(store_).filePath(kName)).lastModified(), QDateTime(QDate(2024, 3, 5), QTime(9, 30)));

        ImportResult second = _import_from_zip(path, store_);
        QCOMPARE(second.errors, QStringList());
        QCOMPARE(second.imported, 0);
        // Names that already exist count as skipped and not as errors, so importing an archive
        // again is harmless.
        QCOMPARE(second.skipped, 2);
    }

    // Names with folders or "..", a gigabyte of zeros (declared, or hidden
    // behind a small declared size) and UTF-16 text: only the valid entry
    // arrives, nothing lands outside the store, memory stays bounded.
    void a_hostile_archive_imports_only_the_valid_entry()
    {
        ZipEntry lying = test::zeros_entry("1920x1080_20240102_080000.json", 1024);
        // Changes only the declared size. The data still inflates to the full length, so a check
        // of the header alone would let this entry through.
        lying.uncompressed = 100;
        const QString path = archive({
            deflated_entry("../../evil.json", kBackup),
            deflated_entry("a/b/" + kName.toUtf8(), kBackup),
            test::zeros_entry("1920x1080_20240101_080000.json", 1024),
            lying,
            deflated_entry("1920x1080_20240103_080000.json", utf16le(kBackup)),
        });
        // The shift binds tighter than the comparison, so the bound is 4 MiB. Deflate shrinks
        // zeros by roughly 1000 to 1, so two entries of a gigabyte each take only about 2 MiB.
        QVERIFY(QFileInfo(path).size() < 4 << 20);
        const ImportResult result = _import_from_zip(path, store_);
        QCOMPARE(result.imported, 1);
        QCOMPARE(result.skipped, 0);
        // Five entries give one import and four errors, listed in archive order. The checks below
        // rely on that order.
        QCOMPARE(result.errors.size(), 4);
        QVERIFY2(result.errors[0].startsWith(QStringLiteral("../../evil.json: not a backup file name")),
                 qPrintable(result.errors[0]));
        QVERIFY2(result.errors[1] == QStringLiteral("1920x1080_20240101_080000.json: the file is larger than the limit of 64 MiB"),
                 qPrintable(result.errors[1]));
        // The entry that declares 100 bytes is cut off at the limit while it
        // inflates, not read to its end first.
        QVERIFY2(result.errors[2] == QStringLiteral("1920x1080_20240102_080000.json: the file is larger than the limit of 64 MiB"),
                 qPrintable(result.errors[2]));
        QVERIFY2(result.errors[3].startsWith(QStringLiteral("1920x1080_20240103_080000.json: the text is UTF-16")),
                 qPrintable(result.errors[3]));
        QCOMPARE(stored(), QStringList{kName});
        QCOMPARE(read(QDir(store_).filePath(kName)), kBackup);
        // The root must still hold just the two folders made by init; a file that escaped from the
        // store would show up here.
        const QStringList outside =
            QDir(root_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(outside, (QStringList{QStringLiteral("app"), QStringLiteral("sources")}));
        QCOMPARE(QDir(root_.filePath(QStringLiteral("app"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("icon_backups")});
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        // Sanitizers keep shadow memory of their own; the bound is for the real program.
        QVERIFY2(peak_memory_mib() < 200, qPrintable(QString::number(peak_memory_mib())));
#endif
    }

    // An entry that declares 100 bytes and inflates to one byte more than
    // the limit: the bytes read so far and the next piece together decide,
    // so even the last single byte is one too many.
    void an_entry_one_byte_over_the_limit_is_refused()
    {
        const QByteArray mebibyte(1 << 20, '\0');
        // A full flush ends the piece on a byte boundary, without a final block and without
        // references to earlier data. That allows the same piece to be repeated back to back as
        // one valid deflate stream.
        const QByteArray piece = test::deflate_raw(mebibyte, Z_FULL_FLUSH);
        // With the limit of 64 MiB that the message names, this is 64 pieces. Together with the
        // last byte the entry inflates to 67108865 bytes.
        const int mebibytes = int(MAX_BACKUP_FILE_BYTES >> 20);
        QByteArray data;
        uLong crc = crc32(0, Z_NULL, 0);
        const uLong piece_crc = crc32(0, reinterpret_cast<const Bytef*>(mebibyte.constData()), 1u << 20);
        for (int i = 0; i < mebibytes; ++i) {
            data += piece;
            // Derives the checksum of the joined data from those of its parts, so the 64 MiB never
            // have to exist in memory. The third argument is the length of the appended part.
            crc = crc32_combine(crc, piece_crc, 1 << 20);
        }
        const QByteArray last(1, '\0');
        data += test::deflate_raw(last);
        crc = crc32_combine(crc, crc32(0, reinterpret_cast<const Bytef*>(last.constData()), 1), 1);
        // 8 is deflate in the ZIP format and 100 is the false declared size. The checksum matches
        // the real data, so the length is the only reason left to refuse the entry.
        const ZipEntry over{"1920x1080_20240102_080000.json", data, 8, static_cast<quint32>(crc), 100};
        // The oversized entry comes first, so the import of the second shows that the refusal
        // doesn't end the archive.
        const ImportResult result = _import_from_zip(archive({over, deflated_entry(kName.toUtf8(), kBackup)}), store_);
        QCOMPARE(result.imported, 1);
        QCOMPARE(result.errors,
                 QStringList{"1920x1080_20240102_080000.json: the file is larger than the limit of 64 MiB"});
        QCOMPARE(stored(), QStringList{kName});
    }

    void entries_are_checked_like_backups_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error_part");  // empty: imported
        QTest::newRow("valid") << kBackup << QString();
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF") + kBackup << QStringLiteral("BOM");
        QTest::newRow("utf-16") << utf16le(kBackup) << QStringLiteral("UTF-16");
        QTest::newRow("icons list") << QByteArray("{\"icons\": []}")
                                    << QStringLiteral("not a valid backup file (missing 'icons' dictionary)");
        // Valid JSON whose icon data sits at the top level. It has to be refused like the wrong
        // type in the row above, with the same message.
        QTest::newRow("no icons") << QByteArray("{\"Bin\": [1, 2]}")
                                  << QStringLiteral("not a valid backup file (missing 'icons' dictionary)");
        QTest::newRow("broken") << QByteArray("{\"icons\": {") << QStringLiteral("parse error");
    }
    void entries_are_checked_like_backups()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, error_part);
        const ImportResult from_zip = _import_from_zip(archive({deflated_entry(kName.toUtf8(), content)}), store_);
        // The file import needs a store of its own. In store_ the name would already exist after a
        // valid ZIP import, and the file would be skipped instead of imported.
        const QString other_store = root_.filePath(QStringLiteral("other"));
        QVERIFY(QDir().mkpath(other_store));
        const ImportResult from_file = _import_single_json(source_file(kName, content), other_store);
        for (const ImportResult& result : {from_zip, from_file}) {
            if (error_part.isEmpty()) {
                QCOMPARE(result.errors, QStringList());
                QCOMPARE(result.imported, 1);
            } else {
                QCOMPARE(result.imported, 0);
                QCOMPARE(result.errors.size(), 1);
                QVERIFY2(result.errors[0].startsWith(kName + QStringLiteral(": "))
                             && result.errors[0].contains(error_part),
                         qPrintable(result.errors[0]));
            }
        }
        // Looks at the store of the ZIP import only; for the file import the counters and errors
        // above have to do.
        QCOMPARE(stored(), error_part.isEmpty() ? QStringList{kName} : QStringList());
    }

    void single_files()
    {
        const QString source = source_file(kName, kBackup);
        // The odd second is kept by a plain file, whereas ZIP's 2-second steps would lose it.
        const QDateTime modified(QDate(2023, 7, 1), QTime(12, 0, 1));
        {
            // The block closes the file before the import opens it.
            QFile file(source);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFileDevice::FileModificationTime));
        }
        ImportResult result = _import_single_json(source, store_);
        QCOMPARE(result.imported, 1);
        QCOMPARE(QFileInfo(QDir(store_).filePath(kName)).lastModified(), modified);

        QVERIFY(test::write_file(source, "{\"icons\": {\"Other\": [5, 6]}}"));  // same name, other content
        result = _import_single_json(source, store_);
        // The name alone decides: the content differs, yet the file is skipped without an error
        // and the stored backup stays as it was.
        QCOMPARE(result.skipped, 1);
        QCOMPARE(read(QDir(store_).filePath(kName)), kBackup);

        // The content is valid, so only the name can be the reason for the refusal.
        result = _import_single_json(source_file(QStringLiteral("notes.json"), kBackup), store_);
        QCOMPARE(result.errors,
                 QStringList{QStringLiteral("notes.json: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)")});
        QCOMPARE(stored(), QStringList{kName});
    }

    void one_archive_with_a_name_twice_skips_the_second()
    {
        const ImportResult result = _import_from_zip(
            archive(
                {deflated_entry(kName.toUtf8(), kBackup), deflated_entry("copy/" + kName.toUtf8(), "{\"icons\": {}}")}),
            store_);
        QCOMPARE(result.imported, 1);
        QCOMPARE(result.skipped, 1);
        QCOMPARE(read(QDir(store_).filePath(kName)), kBackup);
    }

    void archive_level_failures()
    {
        ZipEntry damaged = deflated_entry("1920x1080_20240102_080000.json", kBackup);
        // Flips one bit of the stored checksum while the data stays intact, so the damage only
        // shows once the entry has been read.
        damaged.crc ^= 1;
        ZipEntry unsupported = deflated_entry("1920x1080_20240104_080000.json", kBackup);
        unsupported.method = 6;  // implode, which libzip does not read
        const QString with_damage = archive({unsupported, deflated_entry(kName.toUtf8(), kBackup), damaged,
                                             deflated_entry("1920x1080_20240103_080000.json", kBackup)},
                                            QStringLiteral("damaged.zip"));
        const QString upper_case = archive({deflated_entry("1920x1080_20240101_080000.JSON", kBackup)},
                                           QStringLiteral("upper.zip"));
        const QString not_zip = source_file(QStringLiteral("text.ZIP"), "just text");
        const QString ignored = source_file(QStringLiteral("notes.txt"), kBackup);
        const QString single = source_file(QStringLiteral("2560x1440_20240101_080000.JSON"), kBackup);

        // The refused method costs only its own entry, but the bad checksum ends the archive: the
        // valid entry after it is neither imported nor reported, while the one before it stays.
        // The remaining sources are still processed. notes.txt adds no error, so five remain: two
        // from the first archive and one each from upper.zip, text.ZIP and the single ".JSON"
        // file.
        const ImportResult result = import_backup_sources({with_damage, upper_case, not_zip, ignored, single}, store_);
        QCOMPARE(result.imported, 1);
        QCOMPARE(stored(), QStringList{kName});  // the store would not even list a ".JSON" file
        QCOMPARE(result.errors.size(), 5);
        QVERIFY2(result.errors[0].startsWith(QStringLiteral("1920x1080_20240104_080000.json: ")),
                 qPrintable(result.errors[0]));
        QVERIFY2(result.errors[1].startsWith(QStringLiteral("Invalid ZIP file %1: ").arg(with_damage)),
                 qPrintable(result.errors[1]));
        // An entry ending in ".JSON" doesn't count as a candidate, though ".ZIP" and ".JSON" are
        // accepted in any case as endings of the sources themselves.
        QCOMPARE(result.errors[2], QStringLiteral("No .json files found in: %1").arg(upper_case));
        QVERIFY2(result.errors[3].startsWith(QStringLiteral("Invalid ZIP file %1: ").arg(not_zip)),
                 qPrintable(result.errors[3]));
        QVERIFY2(result.errors[4].startsWith(QStringLiteral("2560x1440_20240101_080000.JSON: not a backup file name")),
                 qPrintable(result.errors[4]));
    }

    // Well-formed, but longer than a file name may be: the rename fails.
    void a_name_the_file_system_refuses()
    {
        // 300 digits plus 26 more characters make 326, above the 255 that common file systems
        // allow for one name.
        const QByteArray name = QByteArray(300, '1') + "x1080_20240305_140709.json";
        const ImportResult result = _import_from_zip(archive({deflated_entry(name, kBackup)}), store_);
        QCOMPARE(result.imported, 0);
        QCOMPARE(result.errors.size(), 1);
        QVERIFY2(result.errors[0].startsWith(QString::fromLatin1(name) + QStringLiteral(": ")), qPrintable(result.errors[0]));
        QCOMPARE(stored(), QStringList());
    }

    void a_failed_write_leaves_nothing_behind()
    {
        REQUIRE_FILE_SIZE_LIMIT();
        // The archive has to be written before the limit applies, since it is itself larger than
        // 10 bytes.
        const QString path = archive({deflated_entry(kName.toUtf8(), kBackup)});
        ImportResult result;
        {
            // Ten bytes are fewer than the backup has, so the write breaks off partway. The block
            // ends the limit's lifetime before the results are checked.
            const test::FileSizeLimit limit(10);
            result = _import_from_zip(path, store_);
        }

        QCOMPARE(result.imported, 0);
        QCOMPARE(result.errors.size(), 1);
        QVERIFY2(result.errors[0].startsWith(kName + QStringLiteral(": ")), qPrintable(result.errors[0]));
        QCOMPARE(stored(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestBackupImport)
#include "tst_backup_import.moc"
