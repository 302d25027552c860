/*
 * Checks the desktop entry that starts the program with the session: where it lies, how the
 * program's path is quoted in it, whether it counts as switched on, and how it is written and
 * removed. Path, quoting and text come from functions that only compute, so tables cover them; the
 * state, write and remove tests work on real files. Those share one temporary directory but use
 * separate names in it, so their order doesn't matter. The file modes and the user id are read
 * through POSIX calls.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

#include "core/os/autostart_entry.h"
#include "support/files.h"

using namespace tavrino;
using tavrino::test::read_all;
using tavrino::test::write_file;


// The temporary directory lives as long as the test object, so a new test needs a name of its own
// in it. "round" must not exist beforehand, because the mode of a newly made directory is checked
// there, and "blocked" is a plain file.
class TestAutostartEntry : public QObject {
    Q_OBJECT

    QTemporaryDir directory_;

private slots:
    // XDG_CONFIG_HOME counts only if it is an absolute path, and its trailing slash is not
    // doubled. Otherwise .config in the home directory is used. With neither there is no place for
    // the entry, and the path is empty.
    void entry_path_data()
    {
        QTest::addColumn<QString>("xdg_config_home");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("expected");
        QTest::newRow("default") << "" << "/home/u" << "/home/u/.config/autostart/tavrino.desktop";
        QTest::newRow("XDG_CONFIG_HOME") << "/x/conf/" << "/home/u" << "/x/conf/autostart/tavrino.desktop";
        QTest::newRow("relative XDG_CONFIG_HOME ignored") << "conf" << "/home/u"
                                                          << "/home/u/.config/autostart/tavrino.desktop";
        QTest::newRow("no home") << "" << "" << "";
        QTest::newRow("no home, XDG_CONFIG_HOME") << "/x/conf" << "" << "/x/conf/autostart/tavrino.desktop";
    }

    void entry_path()
    {
        QFETCH(QString, xdg_config_home);
        QFETCH(QString, home);
        QFETCH(QString, expected);
        QCOMPARE(autostart_entry_path_for(xdg_config_home, home), expected);
    }

    // What follows "Exec=" in the file: the path in double quotes with ", `,
    // $ and \ escaped, % doubled, and then the string escapes of the file
    // format on top (\ doubled again, a line break as \n).
    void exec_value_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("expected");
        // The path is quoted even when nothing in it requires that. --minimized stands outside the
        // quotes, so it is an argument of its own.
        QTest::newRow("plain") << "/usr/local/bin/tavrino" << "\"/usr/local/bin/tavrino\" --minimized";
        QTest::newRow("space") << "/home/u/my apps/tavrino" << "\"/home/u/my apps/tavrino\" --minimized";
        // A single % would start a field code such as %f in an Exec line, so a literal one is
        // doubled.
        QTest::newRow("percent") << "/opt/50%/tavrino" << "\"/opt/50%%/tavrino\" --minimized";
        // Traced: a"b is first quoted as a\"b, then the file format doubles the backslash, which
        // gives a\\"b in the file. The C++ literal escapes each of these characters once more.
        QTest::newRow("double quote") << "/opt/a\"b/tavrino" << "\"/opt/a\\\\\"b/tavrino\" --minimized";
        QTest::newRow("dollar and backtick") << "/opt/$HOME/`x`" << "\"/opt/\\\\$HOME/\\\\`x\\\\`\" --minimized";
        // One backslash becomes two by the quoting and four by the file format, hence eight in the
        // literal.
        QTest::newRow("backslash") << "/opt/a\\b/tavrino" << "\"/opt/a\\\\\\\\b/tavrino\" --minimized";
        QTest::newRow("single quote and semicolon") << "/opt/it's;ok/tavrino" << "\"/opt/it's;ok/tavrino\" --minimized";
        // A real line break would end the Exec line in the middle of the path, so the file gets a
        // backslash and an n.
        QTest::newRow("line break") << "/opt/a\nb/tavrino" << "\"/opt/a\\nb/tavrino\" --minimized";
        QTest::newRow("non-ASCII") << "/home/zoë/bin/tavrino" << "\"/home/zoë/bin/tavrino\" --minimized";
    }

    void exec_value()
    {
        QFETCH(QString, program);
        QFETCH(QString, expected);
        QCOMPARE(autostart_exec_value(program), expected);
    }

    // The freedesktop.org validator agrees with the quoting, also for awkward paths.
    void entries_pass_the_validator()
    {
        // The tool is optional: without it in the PATH the test is skipped, not failed.
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is missing (scripts/install-deps.sh installs it)");
        // The third path puts all the characters with special treatment into one name, to show
        // that the escapes also work together.
        const QStringList programs{QStringLiteral("/usr/local/bin/tavrino"), QStringLiteral("/home/u/my apps/tavrino"),
                                   QStringLiteral("/opt/50%/a\"b$c`d\\e/tavrino"), QStringLiteral("/opt/a\nb")};
        for (const QString& program : programs) {
            const QString path = directory_.filePath(QStringLiteral("validate/tavrino.desktop"));
            QVERIFY(write_file(path, autostart_entry_text(program, QStringLiteral("/usr/share/tavrino/icon.png"))));
            QProcess process;
            process.start(validator, {path});
            QVERIFY(process.waitForFinished(30000));
            const QByteArray report = process.readAllStandardOutput() + process.readAllStandardError();
            // The validator can print warnings and still exit with 0, so its output has to be
            // empty as well. The program path in the message tells which round failed.
            QVERIFY2(process.exitCode() == 0 && report.trimmed().isEmpty(), qPrintable(program + u'\n' + report));
        }
    }

    // An entry is on unless something in it says otherwise: a missing key means on. The first row
    // uses the text the program itself writes, so writer and reader are held to agree.
    void enabled_state_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("ours") << autostart_entry_text(QStringLiteral("/usr/bin/tavrino"), QStringLiteral("tavrino"))
                              << true;
        QTest::newRow("switched off by the session (Hidden)")
            << QByteArray("[Desktop Entry]\nType=Application\nExec=tavrino\nHidden=true\n") << false;
        QTest::newRow("switched off by GNOME")
            << QByteArray("[Desktop Entry]\nExec=tavrino\nX-GNOME-Autostart-enabled=false\n") << false;
        QTest::newRow("Hidden=false") << QByteArray("[Desktop Entry]\nExec=tavrino\nHidden=false\n") << true;
        // Only keys of the [Desktop Entry] group count. Here Hidden belongs to an action, and the
        // entry stays on.
        QTest::newRow("Hidden in another group")
            << QByteArray("[Desktop Entry]\nExec=tavrino\n[Desktop Action x]\nHidden=true\n") << true;
        QTest::newRow("spaces around the sign") << QByteArray("[Desktop Entry]\nHidden = true\n") << false;
    }

    void enabled_state()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, enabled);
        const QString path = directory_.filePath(QStringLiteral("state/tavrino.desktop"));
        QVERIFY(write_file(path, content));
        QCOMPARE(autostart_entry_enabled(path), enabled);
    }

    // Existence alone is not enough: a directory with the entry's name is off too, just like a
    // missing file.
    void missing_or_not_a_file_is_off()
    {
        QVERIFY(!autostart_entry_enabled(directory_.filePath(QStringLiteral("nothing/tavrino.desktop"))));
        QVERIFY(QDir(directory_.path()).mkpath(QStringLiteral("dir/tavrino.desktop")));
        QVERIFY(!autostart_entry_enabled(directory_.filePath(QStringLiteral("dir/tavrino.desktop"))));
    }

    // None of the directories in the path exist yet, so writing has to create them all.
    void write_then_remove()
    {
        const QString path = directory_.filePath(QStringLiteral("round/config/autostart/tavrino.desktop"));
        QString error;
        QVERIFY2(write_autostart_entry(path, QStringLiteral("/usr/bin/tavrino"), QStringLiteral("/i.png"), &error),
                 qPrintable(error));
        QVERIFY(autostart_entry_enabled(path));
        const QByteArray text = read_all(path);
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        // The line breaks on both sides make this match a complete line, so nothing may follow
        // --minimized.
        QVERIFY(text.contains("\nExec=\"/usr/bin/tavrino\" --minimized\n"));
        QVERIFY(text.contains("\nIcon=/i.png\n"));
        struct stat status {};
        // The mode is that of the directory, not of the entry. The XDG rules ask for 0700 when a
        // configuration directory has to be created; the mask removes the file type bits from
        // st_mode.
        QCOMPARE(stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0700));

        // Writing over an entry the session switched off switches it on again.
        QVERIFY(write_file(path, "[Desktop Entry]\nExec=old\nHidden=true\n"));
        QVERIFY(write_autostart_entry(path, QStringLiteral("/usr/bin/tavrino"), QStringLiteral("/i.png"), &error));
        QVERIFY(autostart_entry_enabled(path));

        QVERIFY2(remove_autostart_entry(path, &error), qPrintable(error));
        QVERIFY(!QFile::exists(path));
        // Removing succeeds when the entry is already gone, so switching off twice is not an
        // error.
        QVERIFY2(remove_autostart_entry(path, &error), qPrintable(error));  // absent: nothing to do
    }

    void failures_report_the_reason()
    {
        const QString blocked = directory_.filePath(QStringLiteral("blocked"));
        QVERIFY(write_file(blocked, "a file where the directory should be"));
        QString error;
        // "blocked" is a file, so no directory can be made below it, and the write must fail with
        // a reason.
        QVERIFY(!write_autostart_entry(blocked + QStringLiteral("/autostart/tavrino.desktop"),
                                       QStringLiteral("/usr/bin/tavrino"), {}, &error));
        QVERIFY(!error.isEmpty());
        // The text is cleared before each further call, so a reason left from the previous failure
        // can't pass for a new one.
        error.clear();
        // An empty path is what autostart_entry_path_for() gives without a home directory; writing
        // must refuse it.
        QVERIFY(!write_autostart_entry(QString(), QStringLiteral("/usr/bin/tavrino"), {}, &error));
        QVERIFY(!error.isEmpty());
        // A directory in the entry's place is not removed.
        const QString occupied = directory_.filePath(QStringLiteral("occupied/tavrino.desktop"));
        QVERIFY(QDir().mkpath(occupied));
        error.clear();
        QVERIFY(!remove_autostart_entry(occupied, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(occupied).isDir());
        if (geteuid() != 0) {  // root may remove anything
            const QString locked = directory_.filePath(QStringLiteral("locked"));
            QVERIFY(write_file(locked + QStringLiteral("/tavrino.desktop"), "[Desktop Entry]\n"));
            // Deleting a file needs write permission on its directory, not on the file, so the
            // directory loses it.
            QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            error.clear();
            QVERIFY(!remove_autostart_entry(locked + QStringLiteral("/tavrino.desktop"), &error));
            QVERIFY(!error.isEmpty());
            // The permission is given back so that the temporary directory can delete its contents
            // at the end.
            QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }
};

QTEST_GUILESS_MAIN(TestAutostartEntry)
#include "tst_autostart_entry.moc"
