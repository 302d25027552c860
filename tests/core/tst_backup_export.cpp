/*
 * Runs the ZIP and folder exports on real files in a temporary directory and checks counts, error
 * texts, bytes, file times and leftovers. Qt Test calls init before each test function and data
 * row, so every case starts with three fresh backups in store_ and an empty target_. The tests
 * then call an export with a list of names and look at both the returned result and the directory
 * itself. Listing the whole target shows a stray temporary file that the result would not mention.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <zip.h>

#include "core/backup/backup_export.h"
#include "support/archive_contents.h"
#include "support/file_size_limit.h"
#include "support/zip_builder.h"

using namespace tavrino;

namespace {

// Deliberately not in alphabetical order: the 2023 name comes last but sorts first. A ZIP export
// that followed a directory listing instead of this list would fail the order check.
const QStringList kNames = {QStringLiteral("1920x1080_20240305_140709.json"),
                            QStringLiteral("2560x1440_20240101_080000.json"),
                            QStringLiteral("1920x1080_20231224_180000.json")};

// A file that can't be opened gives the same empty array as an empty file, so a comparison only
// means something when the expected content is not empty.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns from this helper only; the failure is recorded, but the caller runs on.
void set_modified(const QString& path, const QDateTime& time)
{
    // ReadWrite opens the file without truncating it. WriteOnly on its own would wipe the content
    // that init has just written.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Gives each backup its own time, unrelated to the one in its name: index 0 is 10 January
// 08:15:30, index 2 is 10 March 08:15:34. The index is added to the month, so it must stay below
// 12.
QDateTime modified_of(int index)
{
    return QDateTime(QDate(2024, 1 + index, 10), QTime(8, 15, 30 + 2 * index));  // even seconds: ZIP keeps 2 s steps
}



} // namespace

class TestBackupExport : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    QString store_;
    QString target_;

    // Hidden entries and folders are included, so a leftover under a dot name is seen too. The
    // result is sorted by name, hence the sorted copies of kNames in the folder tests.
    QStringList target_entries() const
    {
        return QDir(target_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private slots:
    void init()
    {
        // root_ lives as long as the test object, so its content has to be cleared by hand. This
        // removes the directory itself as well, which is why it is created again at once.
        QDir(root_.path()).removeRecursively();
        QDir().mkpath(root_.path());
        store_ = root_.filePath(QStringLiteral("icon_backups"));
        target_ = root_.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(store_) && QDir().mkpath(target_));
        for (int i = 0; i < kNames.size(); ++i) {
            const QString path = QDir(store_).filePath(kNames[i]);
            QByteArray content = "{\n    \"description\": \"Backup ✓ " + QByteArray::number(i)
                + "\",\n    \"icons\": {}\n}";
            content += QByteArray(2000 * (i + 1), ' ');  // something to compress
            QVERIFY(test::write_file(path, content));
            set_modified(path, modified_of(i));
        }
    }

    void zip_holds_each_backup_byte_for_byte()
    {
        const QString archive = QDir(target_).filePath(QStringLiteral("all.zip"));
        const ArchiveExportResult result = export_backups_to_zip(store_, kNames, archive);
        QVERIFY2(result.success, qPrintable(result.error));
        QCOMPARE(result.written, 3);

        QCOMPARE(test::archive_names(archive), kNames);  // in order, no folders
        int error = 0;
        // Opened with libzip directly, because the compression method, the sizes and the time are
        // not visible through the names and contents alone.
        zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
        QVERIFY(zip);
        for (int i = 0; i < kNames.size(); ++i) {
            QCOMPARE(test::archive_entry(archive, kNames[i]), read(QDir(store_).filePath(kNames[i])));
            zip_stat_t stat;
            // Index i can stand for kNames[i] only because the order of the entries was checked
            // above.
            QCOMPARE(zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat), 0);
            QCOMPARE(stat.comp_method, zip_uint16_t(ZIP_CM_DEFLATE));
            QVERIFY(stat.comp_size < stat.size);
            QCOMPARE(QDateTime::fromSecsSinceEpoch(stat.mtime), modified_of(i));
        }
        // Closes the handle without writing anything to the archive.
        zip_discard(zip);
        QCOMPARE(target_entries(), QStringList{QStringLiteral("all.zip")});  // no temporary file left
    }

    void zip_leaves_out_vanished_files_and_replaces_an_old_archive()
    {
        const QString archive = QDir(target_).filePath(QStringLiteral("all.zip"));
        // Plain text, not a ZIP: the export has to replace the file and can't succeed by adding to
        // it.
        QVERIFY(test::write_file(archive, "an older archive"));
        QStringList names = kNames;
        names.insert(1, QStringLiteral("1920x1080_20200101_000000.json"));  // listed, then deleted
        const ArchiveExportResult result = export_backups_to_zip(store_, names, archive);
        QVERIFY2(result.success, qPrintable(result.error));
        // Four names go in and three are written. A vanished file is neither an error nor counted
        // here, unlike in a folder export.
        QCOMPARE(result.written, 3);
        QCOMPARE(test::archive_names(archive), kNames);
    }

    void a_failed_zip_export_keeps_the_existing_archive_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("disk full") << QStringLiteral("disk full");
        QTest::newRow("nothing left to export") << QStringLiteral("vanished");
    }
    void a_failed_zip_export_keeps_the_existing_archive()
    {
        QFETCH(QString, failure);
        const QString archive = QDir(target_).filePath(QStringLiteral("all.zip"));
        const QByteArray previous = test::zip_archive({test::deflated_entry("old.json", "{}")});
        QVERIFY(test::write_file(archive, previous));

        ArchiveExportResult result;
        if (failure == QLatin1String("disk full")) {
            REQUIRE_FILE_SIZE_LIMIT();
            // The limit is derived from the old archive, so that one would still fit, while the
            // new one with three backups is expected not to. The object's lifetime ends with this
            // branch, before the checks read the result.
            const test::FileSizeLimit limit(previous.size() + 100);
            result = export_backups_to_zip(store_, kNames, archive);
        } else {
            result = export_backups_to_zip(store_, {QStringLiteral("1920x1080_20200101_000000.json")}, archive);
        }
        QVERIFY(!result.success);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(read(archive), previous);
        QCOMPARE(target_entries(), QStringList{QStringLiteral("all.zip")});
    }

    void a_zip_export_onto_a_folder_fails_and_keeps_it()
    {
        const QString archive = QDir(target_).filePath(QStringLiteral("taken.zip"));
        // Creates taken.zip as a folder together with its subfolder, so the later check can tell
        // an untouched folder from one that was emptied or recreated.
        QVERIFY(QDir().mkpath(QDir(archive).filePath(QStringLiteral("inside"))));
        const ArchiveExportResult result = export_backups_to_zip(store_, kNames, archive);
        QVERIFY(!result.success);
        QVERIFY(!result.error.isEmpty());  // the manager's box says why
        QVERIFY(QFileInfo(QDir(archive).filePath(QStringLiteral("inside"))).isDir());
        QCOMPARE(target_entries(), QStringList{QStringLiteral("taken.zip")});
    }

    void folder_copies_replace_and_keep_times()
    {
        const QString existing = QDir(target_).filePath(kNames[0]);
        QVERIFY(test::write_file(existing, "older content"));
        const FolderExportResult result = export_backups_to_folder(store_, kNames, target_);
        QCOMPARE(result.errors, QStringList());
        // The existing file is overwritten and counts as copied; nothing is skipped, unlike on
        // import.
        QCOMPARE(result.copied, 3);
        QStringList sorted = kNames;
        sorted.sort();
        QCOMPARE(target_entries(), sorted);  // no temporary file left
        for (int i = 0; i < kNames.size(); ++i) {
            const QString copy = QDir(target_).filePath(kNames[i]);
            QCOMPARE(read(copy), read(QDir(store_).filePath(kNames[i])));
            QCOMPARE(QFileInfo(copy).lastModified(), modified_of(i));
        }
    }

    void a_folder_export_into_the_store_itself_keeps_every_backup()
    {
        // Source and target are the same files here, so comparing them afterwards would prove
        // nothing. The contents are kept in memory beforehand.
        QMap<QString, QByteArray> before;
        for (const QString& name : kNames)
            before[name] = read(QDir(store_).filePath(name));
        // The trailing "/." spells the same directory differently, so comparing the two path
        // strings would not reveal that they are equal.
        const FolderExportResult result = export_backups_to_folder(store_, kNames, store_ + QStringLiteral("/."));
        QCOMPARE(result.errors, QStringList());
        QCOMPARE(result.copied, 3);
        for (const QString& name : kNames)
            QCOMPARE(read(QDir(store_).filePath(name)), before[name]);
        QCOMPARE(QDir(store_).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }

    void a_folder_in_the_way_fails_that_copy_and_leaves_no_temporary_file()
    {
        // The folder blocks the middle name of the list, so a count of 2 shows that the export
        // carries on after a failure.
        QVERIFY(QDir(target_).mkpath(kNames[1] + QStringLiteral("/inside")));
        const FolderExportResult result = export_backups_to_folder(store_, kNames, target_);
        QCOMPARE(result.copied, 2);
        QCOMPARE(result.errors.size(), 1);
        QVERIFY2(result.errors[0].startsWith(kNames[1] + QStringLiteral(": ")), qPrintable(result.errors[0]));
        QStringList sorted = kNames;
        sorted.sort();
        QCOMPARE(target_entries(), sorted);  // the folder and the two copies, no temporary file
        QVERIFY(QFileInfo(QDir(target_).filePath(kNames[1] + QStringLiteral("/inside"))).isDir());
    }

    void folder_failures_are_listed_per_file()
    {
        QStringList names = kNames;
        names.append(QStringLiteral("1920x1080_20200101_000000.json"));  // vanished
        const FolderExportResult result = export_backups_to_folder(store_, names, target_);
        QCOMPARE(result.copied, 3);
        QCOMPARE(result.errors.size(), 1);
        QVERIFY2(result.errors[0].startsWith(QStringLiteral("1920x1080_20200101_000000.json: ")),
                 qPrintable(result.errors[0]));

        const FolderExportResult missing = export_backups_to_folder(store_, kNames,
                                                                    root_.filePath(QStringLiteral("none")));
        // A missing target folder is reported once per name, three times here, and not once for
        // the whole export.
        QCOMPARE(missing.copied, 0);
        QCOMPARE(missing.errors.size(), 3);
    }

    void default_archive_name()
    {
        // The namespace is needed because this slot has the same name and hides the free function.
        // Single digits are padded: 14:07:09 becomes 140709.
        QCOMPARE(tavrino::default_archive_name(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))),
                 QStringLiteral("tavrino_backups_20240305_140709.zip"));
    }
};

QTEST_GUILESS_MAIN(TestBackupExport)
#include "tst_backup_export.moc"
