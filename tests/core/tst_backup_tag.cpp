/*
 * Tests save_backup_tag, which replaces the description inside a backup file, by comparing whole
 * files byte for byte before and after. Each test writes its own content to path_, saves a tag,
 * then checks the outcome, the old tag or error where it matters, and the bytes on disk. The three
 * outcomes are covered: Saved, Unchanged without a write, and Failed with the file untouched. The
 * directory is kept between tests, so each one has to write path_ first.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "support/file_size_limit.h"
#include "core/backup/backup_tag.h"
#include "support/backup_files.h"
#include "support/zip_builder.h"

using namespace tavrino;

namespace {

// The icons are fixed so that two backups differ in the description alone. A non-ASCII name and a
// negative coordinate are included to show that a save carries them over unchanged.
QByteArray engine_backup(const QString& description)
{
    return test::engine_backup(
        description, {{QStringLiteral("Recycle Bin"), QPoint(20, 2)}, {QStringLiteral("Café ✓"), QPoint(-96, 1080)}});
}

// A file that cannot be opened reads as empty, which still fails the comparisons here because none
// of them expects empty content.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestBackupTag : public QObject {
    Q_OBJECT

    QTemporaryDir directory_;
    QString path_;

private slots:
    void init() { path_ = QDir(directory_.path()).filePath(QStringLiteral("1920x1080_20240305_140709.json")); }

    // Only the description's value changes; every other byte stays.
    void saves_the_description_in_place_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::newRow("new tag") << QString() << QStringLiteral("Work");
        QTest::newRow("changed tag") << QStringLiteral("Work") << QStringLiteral("Home \"desk\" ✓");
        QTest::newRow("cleared tag") << QStringLiteral("Work") << QString();
        // The tab and the backslash need escaping in JSON, while the angle brackets are ordinary
        // text.
        QTest::newRow("markup stays text") << QString() << QStringLiteral("<b>bold</b>\tand\\slash");
    }
    void saves_the_description_in_place()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QVERIFY(test::write_file(path_, engine_backup(stored)));
        const TagSaveResult result = save_backup_tag(path_, typed);
        QCOMPARE(result.outcome, TagSaveResult::Outcome::Saved);
        QCOMPARE(result.old_tag, stored);
        // The expected bytes are those of a backup made with the typed tag from the start, so
        // escaping, indentation and member order must all agree. A cleared tag has to equal a
        // backup made with an empty description.
        QCOMPARE(read(path_), engine_backup(typed));
    }

    void equal_tags_write_nothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("typed");
        QTest::newRow("same tag") << engine_backup(QStringLiteral("Work")) << QStringLiteral("Work");
        // A missing description counts as an empty tag, so saving an empty one must not add the
        // member.
        QTest::newRow("no description, empty tag") << QByteArray("{\"icons\": {}}") << QString();
        // 42 is compared by its text, so typing the same digits leaves the number a number.
        QTest::newRow("number shown as typed")
            << QByteArray("{\"description\": 42, \"icons\": {}}") << QStringLiteral("42");
    }
    void equal_tags_write_nothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, typed);
        QVERIFY(test::write_file(path_, content));
        // A date far in the past reveals any write, which would move the modification time to the
        // present.
        const QDateTime long_ago(QDate(2020, 1, 1), QTime(8, 0));
        {
            // ReadWrite keeps the content, where WriteOnly would truncate it. The inner block
            // closes the file before save_backup_tag opens it.
            QFile file(path_);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(long_ago, QFileDevice::FileModificationTime));
        }
        QCOMPARE(save_backup_tag(path_, typed).outcome, TagSaveResult::Outcome::Unchanged);
        QCOMPARE(read(path_), content);
        QCOMPARE(QFileInfo(path_).lastModified(), long_ago);  // not even rewritten with the same bytes
    }

    void a_missing_description_becomes_the_last_member()
    {
        // The input is on one line, but the result is laid out afresh with four spaces per level.
        // The existing members keep their order and the new one follows `timestamp`.
        QVERIFY(test::write_file(path_, "{\"icons\": {\"A\": [1, 2]}, \"timestamp\": \"2024-03-05T14:07:09\"}"));
        QCOMPARE(save_backup_tag(path_, QStringLiteral("Tag")).outcome, TagSaveResult::Outcome::Saved);
        QCOMPARE(read(path_),
                 test::on_disk(QByteArray("{\n    \"icons\": {\n        \"A\": [\n            1,\n            2\n        ]\n    },\n"
                                          "    \"timestamp\": \"2024-03-05T14:07:09\",\n    \"description\": \"Tag\"\n}")));
    }

    void unreadable_files_stay_byte_identical_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("old_tag");
        QTest::addColumn<QString>("reason_part");
        // The old tag stays empty although "x" can be seen in the text: nothing is taken from a
        // document that does not parse as a whole.
        QTest::newRow("broken json") << QByteArray("{\"description\": \"x\", ") << QString()
                                     << QStringLiteral("parse error");
        QTest::newRow("not utf-8") << QByteArray("{\"description\": \"\xE9\", \"icons\": {}}") << QString()
                                   << QStringLiteral("utf-8");
        // Valid JSON, yet there is no place in it for a description, so it fails later than the
        // other two and with its own message.
        QTest::newRow("array") << QByteArray("[1, 2]") << QString() << QStringLiteral("not a JSON object");
    }
    void unreadable_files_stay_byte_identical()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, old_tag);
        QFETCH(QString, reason_part);
        QVERIFY(test::write_file(path_, content));
        const TagSaveResult result = save_backup_tag(path_, QStringLiteral("New"));
        QCOMPARE(result.outcome, TagSaveResult::Outcome::Failed);
        QCOMPARE(result.old_tag, old_tag);
        QVERIFY2(result.error.contains(reason_part), qPrintable(result.error));
        QCOMPARE(read(path_), content);
    }

    void a_full_disk_leaves_the_backup_as_it_was()
    {
        REQUIRE_FILE_SIZE_LIMIT();
        const QByteArray before = engine_backup(QStringLiteral("Old"));
        QVERIFY(test::write_file(path_, before));
        TagSaveResult result;
        {
            // Half the old size is too little for the new version, so writing breaks off midway.
            // The limit object ends with the block, before the checks read files again.
            const test::FileSizeLimit limit(before.size() / 2);
            result = save_backup_tag(path_, QStringLiteral("New"));
        }

        QCOMPARE(result.outcome, TagSaveResult::Outcome::Failed);
        // The old tag is reported even so, because reading succeeded and only the write failed.
        QCOMPARE(result.old_tag, QStringLiteral("Old"));
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(read(path_), before);
        // Hidden files are listed as well, so a half-written temporary file left behind would be
        // found. This also relies on the other tests using no other name in the directory.
        QCOMPARE(QDir(directory_.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(path_).fileName()});
    }
};

QTEST_GUILESS_MAIN(TestBackupTag)
#include "tst_backup_tag.moc"
