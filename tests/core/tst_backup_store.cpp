/*
 * Drives BackupStore over a real temporary directory: listing by the time in the file name,
 * deleting one or all backups, and trimming to a maximum count. Tests create files by name, call a
 * fresh store and compare what is left on disk with the messages it sent. Those messages arrive by
 * two routes: the callback from log() fills messages_, while app_log_ records the application log.
 * Both, and the directory, are shared by all tests, so init() resets them before each test and
 * each data row.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/backup/backup_store.h"
#include "support/recording_log.h"

using namespace tavrino;

namespace {

// The order in which the file system lists these names.
QStringList directory_order(const QString& path, const QStringList& names)
{
    // Unsorted gives the order of the file system itself, which differs between systems. Tests
    // therefore ask for it instead of writing it down, and must not change the directory between
    // this call and the store's listing.
    QStringList listed = QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
    QStringList ordered;
    for (const QString& name : listed) {
        if (names.contains(name))
            ordered << name;
    }
    return ordered;
}

} // namespace

class TestBackupStore : public QObject {
    Q_OBJECT

    QTemporaryDir directory_;
    QStringList messages_;
    test::ScopedRecordingLog app_log_;

    BackupStore store() const { return BackupStore(directory_.path()); }
    // The lambda holds `this` and appends to messages_, so it must not outlive the test object.
    LogCallback log()
    {
        return [this](const QString& message) { messages_ << message; };
    }
    // A failed QVERIFY returns from this helper, not from the test that called it; the test goes
    // on and fails at a later check. Each QFile closes at the end of its pass, so the content is
    // on disk when create() returns.
    void create(const QStringList& names) const
    {
        for (const QString& name : names) {
            QFile file(directory_.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{}");
        }
    }
    // Includes directories, since some tests use one as an undeletable backup. Sorting by name
    // makes the result comparable with a fixed list.
    QStringList remaining() const { return QDir(directory_.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }

private slots:
    void init()
    {
        // Removes the directory along with its content, so it has to be made again before a test
        // can create files in it.
        QDir(directory_.path()).removeRecursively();
        QDir().mkpath(directory_.path());
        messages_.clear();
        app_log_.lines().clear();
    }

    void lists_newest_first_and_malformed_last()
    {
        // The second name has the right form but month 13, so it is no date and ranks with
        // notes.json, behind all dated files.
        const QStringList malformed = {QStringLiteral("notes.json"), QStringLiteral("1920x1080_20241301_080000.json")};
        create({QStringLiteral("1920x1080_20240101_080000.json"), QStringLiteral("2560x1440_20240102_080000.json")});
        create(malformed);
        // Neither may show up in the listing: one has another extension, the other an upper-case
        // one, although its date would make it the newest.
        create({QStringLiteral("readme.txt"), QStringLiteral("1920x1080_20240103_080000.JSON")});
        QStringList expected = {QStringLiteral("2560x1440_20240102_080000.json"),
                                QStringLiteral("1920x1080_20240101_080000.json")};
        expected += directory_order(directory_.path(), malformed);
        QCOMPARE(store().get_all_backup_filenames(), expected);
        QCOMPARE(store().get_latest_backup_filename().value(), expected.first());
        QCOMPARE(store().get_latest_backup_path().value(), directory_.filePath(expected.first()));
    }

    void equal_seconds_keep_directory_order()
    {
        const QStringList same_second = {QStringLiteral("1920x1080_20240101_080000.json"),
                                         QStringLiteral("2560x1440_20240101_080000.json"),
                                         QStringLiteral("800x600_20240101_080000.json")};
        create(same_second);
        create({QStringLiteral("1920x1080_20231231_235959.json")});
        const QStringList listed = store().get_all_backup_filenames();
        // The first three share one timestamp and differ in resolution, which must not affect
        // their order. The older file comes last wherever the directory lists it.
        QCOMPARE(listed.mid(0, 3), directory_order(directory_.path(), same_second));
        QCOMPARE(listed.last(), QStringLiteral("1920x1080_20231231_235959.json"));
    }

    void missing_directory_is_an_empty_store()
    {
        // The path is never created. Nothing to delete counts as success for both delete calls,
        // though delete_all_backups still says so through the callback.
        const BackupStore missing(directory_.filePath(QStringLiteral("absent")));
        QVERIFY(missing.get_all_backup_filenames().isEmpty());
        QVERIFY(!missing.get_latest_backup_filename());
        QVERIFY(missing.delete_backup(QStringLiteral("x.json")));
        QVERIFY(missing.delete_all_backups(log()));
        QCOMPARE(messages_, QStringList{QStringLiteral("No backup files found to delete.")});
    }

    void delete_backup_outcomes()
    {
        create({QStringLiteral("a.json")});
        QVERIFY(store().delete_backup(QStringLiteral("a.json")));
        QVERIFY(!QFile::exists(directory_.filePath(QStringLiteral("a.json"))));
        QVERIFY(store().delete_backup(QStringLiteral("a.json")));  // already gone counts as deleted
        QVERIFY(app_log_.lines().isEmpty());

        // A directory cannot be removed as a file, which gives a dependable failure without
        // touching permissions. It must return false and write one line with the full path to the
        // application log.
        QDir(directory_.path()).mkdir(QStringLiteral("folder.json"));
        QVERIFY(!store().delete_backup(QStringLiteral("folder.json")));
        QCOMPARE(app_log_.lines().size(), 1);
        QVERIFY(app_log_.lines()[0].startsWith(
            QStringLiteral("Error deleting file %1: ").arg(directory_.filePath(QStringLiteral("folder.json")))));
    }

    void delete_all_reports_successes_and_failures()
    {
        create({QStringLiteral("1920x1080_20240101_080000.json"), QStringLiteral("1920x1080_20240102_080000.json")});
        QDir(directory_.path()).mkdir(QStringLiteral("locked.json"));  // cannot be removed as a file
        // One failure makes the whole call false but does not stop the other deletions: two files
        // go, the directory stays, and both totals are reported, successes first.
        QVERIFY(!store().delete_all_backups(log()));
        QCOMPARE(messages_, (QStringList{QStringLiteral("✓ Successfully deleted 2 backup file(s)."),
                                         QStringLiteral("✗ Failed to delete 1 backup file(s).")}));
        QCOMPARE(remaining(), QStringList{QStringLiteral("locked.json")});

        // init() does not run within a test, so the earlier messages have to be cleared by hand.
        messages_.clear();
        QDir(directory_.path()).rmdir(QStringLiteral("locked.json"));
        QVERIFY(store().delete_all_backups(log()));
        QCOMPARE(messages_, QStringList{QStringLiteral("No backup files found to delete.")});
    }

    void retention_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("expected_messages");
        QTest::addColumn<int>("left");
        QTest::newRow("disabled") << 3 << 0
                                  << QStringList{"Automatic cleanup skipped: max_count is disabled (0)."} << 3;
        // Any limit below 1 turns cleanup off, and the message shows 0 even when -5 was passed.
        QTest::newRow("negative") << 3 << -5
                                  << QStringList{"Automatic cleanup skipped: max_count is disabled (0)."} << 3;
        QTest::newRow("at the limit") << 10 << 10
                                      << QStringList{"Cleanup skipped: Current count (10) is within the limit (10)."}
                                      << 10;
        // 12 files less a limit of 10 leaves 2 to delete. The messages name day 02 before day 01,
        // following the newest-first order of the listing.
        QTest::newRow("two over") << 12 << 10
                                  << QStringList{"Cleanup needed: Current count (12) exceeds limit (10). Deleting 2 oldest file(s).",
                                                 "  Deleted oldest backup: 1920x1080_20240102_080000.json",
                                                 "  Deleted oldest backup: 1920x1080_20240101_080000.json",
                                                 "Cleanup complete. Total deleted: 2 file(s)."}
                                  << 10;
    }

    void retention()
    {
        QFETCH(int, files);
        QFETCH(int, limit);
        QFETCH(QStringList, expected_messages);
        QFETCH(int, left);
        QStringList names;
        // The day is padded to two digits, so 1 gives 1920x1080_20240101_080000.json. Names run
        // from oldest to newest, which makes names.first() the one that must go first; a count
        // above 31 would yield invalid dates.
        for (int day = 1; day <= files; ++day)
            names << QStringLiteral("1920x1080_202401%1_080000.json").arg(day, 2, 10, QLatin1Char('0'));
        create(names);
        store().cleanup_old_backups(limit, log());
        QCOMPARE(messages_, expected_messages);
        QCOMPARE(remaining().size(), left);
        if (left < files)
            QVERIFY(!remaining().contains(names.first()));
    }

    // Both names land at the end of the listing, where cleanup takes its victims: one because its
    // resolution is unknown despite the latest date, the other because its date is the oldest.
    void retention_never_removes_the_backup_just_written_data()
    {
        QTest::addColumn<QString>("just_written");
        QTest::newRow("unknown resolution sorts last") << QStringLiteral("UnknownResolution_20240110_080000.json");
        QTest::newRow("clock set back") << QStringLiteral("1920x1080_20200101_080000.json");
    }

    void retention_never_removes_the_backup_just_written()
    {
        QFETCH(QString, just_written);
        create({QStringLiteral("1920x1080_20240101_080000.json"), QStringLiteral("1920x1080_20240102_080000.json"),
                QStringLiteral("1920x1080_20240103_080000.json")});
        create({just_written});
        // The protected file still counts towards the limit. Of 4 files 2 must go; by order alone
        // these would be the 1 January file and the new one, so the 2 January file is deleted in
        // its place.
        store().cleanup_old_backups(2, log(), just_written);
        QStringList expected{QStringLiteral("1920x1080_20240103_080000.json"), just_written};
        // remaining() is sorted by name, so the expected list must be too: the new file sorts
        // first in one row and last in the other.
        expected.sort();
        QCOMPARE(remaining(), expected);
        QCOMPARE(messages_.first(),
                 QStringLiteral("Cleanup needed: Current count (4) exceeds limit (2). Deleting 2 oldest file(s)."));
    }
};

QTEST_GUILESS_MAIN(TestBackupStore)
#include "tst_backup_store.moc"
