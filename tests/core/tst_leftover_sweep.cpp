// The temporary files of writes that were killed: recognised by their exact
// names only, removed once old, links and folders left alone.
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include "core/backup/leftover_sweep.h"
#include "core/backup/safe_file_write.h"

using namespace tavrino;

namespace {

// Ages are counted back from this fixed time, and the sweep is given the same value, so the
// outcome does not depend on when the test runs.
const QDateTime kNow(QDate(2026, 6, 1), QTime(12, 0));

// Leaves a file whose modification time lies the given number of seconds before kNow.
void write_aged(const QString& path, qint64 age_seconds)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\"icons\": {");
    QVERIFY(file.flush());  // written before the time is set, or closing would set it again
    QVERIFY(file.setFileTime(kNow.addSecs(-age_seconds), QFileDevice::FileModificationTime));
}

} // namespace

// The name rule is tested first, on strings alone. The sweep then runs over a real folder, where
// age and kind of entry also decide. Both use the same name forms, so a change to a form affects
// both.
class TestLeftoverSweep : public QObject {
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("leftover");
        // A save's temporary name is the backup's name, a dot, eight lower-case hex digits and
        // .part. The rows on case, digit count and the .json before the digits each break one
        // piece of that.
        QTest::newRow("a backup being written") << "1920x1080_20240101_120000.json.0a1b2c3d.part" << true;
        QTest::newRow("an import being staged") << ".tavrino-aB3xY9.part" << true;
        QTest::newRow("the backup itself") << "1920x1080_20240101_120000.json" << false;
        QTest::newRow("upper-case digits") << "1920x1080_20240101_120000.json.0A1B2C3D.part" << false;
        QTest::newRow("seven digits") << "1920x1080_20240101_120000.json.0a1b2c3.part" << false;
        QTest::newRow("no digits") << "1920x1080_20240101_120000.json.part" << false;
        QTest::newRow("not beside a backup") << "notes.txt.0a1b2c3d.part" << false;
        QTest::newRow("nothing before .json") << ".json.0a1b2c3d.part" << false;
        QTest::newRow("more after .part") << "1920x1080_20240101_120000.json.0a1b2c3d.part.json" << false;
        QTest::newRow("a short import name") << ".tavrino-abc.part" << false;
        // After an import's name a further suffix of six characters is accepted. Three are too
        // few, and the same suffix after a save's name does not count.
        QTest::newRow("libzip's file of an export") << ".tavrino-aB3xY9.part.k3x9q0" << true;
        QTest::newRow("a short libzip suffix") << ".tavrino-aB3xY9.part.k3x" << false;
        QTest::newRow("a libzip suffix on a save's name") << "1920x1080_20240101_120000.json.0a1b2c3d.part.k3x9q0" << false;
        QTest::newRow("someone else's part file") << "download.part" << false;
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(bool, leftover);
        QCOMPARE(is_leftover_temporary_name(name), leftover);
    }

    // The name the import's writer really gives its files is recognised.
    void the_import_writers_name()
    {
        QTemporaryDir directory;
        // QTemporaryFile picks its real name only in open(), so the name is read after that.
        // Declared after the directory, the file is closed and removed before the directory goes.
        QTemporaryFile staged(temporary_file_template(directory.path()));
        QVERIFY(staged.open());
        QVERIFY2(is_leftover_temporary_name(QFileInfo(staged.fileName()).fileName()), qPrintable(staged.fileName()));
    }

    void only_old_regular_files_go()
    {
        QTemporaryDir directory;
        const auto path = [&](const char* name) { return directory.filePath(QString::fromUtf8(name)); };
        write_aged(path("1920x1080_20240101_120000.json.0a1b2c3d.part"), 2 * 3600);
        // Exactly 3600 seconds old must already go, while the file of 60 seconds must stay, so the
        // limit is inclusive at one hour.
        write_aged(path(".tavrino-aB3xY9.part"), 3600);
        write_aged(path("1920x1080_20240102_120000.json.11111111.part"), 60);  // another copy writing now
        write_aged(path("1920x1080_20240101_120000.json"), 9 * 3600);
        write_aged(path("download.part"), 9 * 3600);
        // "Folder" has six letters, like the random part of an import's name, so this entry tests
        // the kind and not the name.
        QVERIFY(QDir(directory.path()).mkdir(QStringLiteral(".tavrino-Folder.part")));
        write_aged(path("target.json"), 9 * 3600);
        // The link has a save's temporary name and its target is nine hours old; both the link and
        // target.json must survive.
        QVERIFY(QFile::link(path("target.json"), path("1920x1080_20240103_120000.json.22222222.part")));

        QStringList removed = sweep_leftover_temporaries(directory.path(), kNow);
        removed.sort();
        QCOMPARE(removed, (QStringList{".tavrino-aB3xY9.part", "1920x1080_20240101_120000.json.0a1b2c3d.part"}));
        // Hidden is needed to list the names that begin with a dot. System also lists broken
        // links, so the link would still show if its target had been removed.
        QStringList left = QDir(directory.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        left.sort();
        QCOMPARE(left, (QStringList{".tavrino-Folder.part", "1920x1080_20240101_120000.json",
                                    "1920x1080_20240102_120000.json.11111111.part",
                                    "1920x1080_20240103_120000.json.22222222.part", "download.part", "target.json"}));
    }

    void a_missing_directory_is_nothing_to_sweep()
    {
        QVERIFY(sweep_leftover_temporaries(QStringLiteral("/nonexistent/tavrino-test"), kNow).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLeftoverSweep)
#include "tst_leftover_sweep.moc"
