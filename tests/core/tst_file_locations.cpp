/*
 * Checks where settings, data and cache directories are placed and how a chosen directory is
 * created. The choice tests hand every input over as a value, writability included, and compare
 * the resulting paths as text, so a path such as /opt/app/bin need not exist. QtTest runs a slot
 * once for each row filled in by the slot of the same name ending in _data. The last three tests
 * work on real directories instead, each inside its own QTemporaryDir, which is deleted when the
 * test returns.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/os/file_locations.h"

using namespace tavrino;

class TestFileLocations : public QObject {
    Q_OBJECT

private slots:
    void choice_data()
    {
        // Rows are streamed by position but fetched by name: each row must supply its values in
        // this column order and with these types, and each QFETCH must repeat a column's name and
        // type.
        QTest::addColumn<bool>("application_writable");
        QTest::addColumn<bool>("program_writable");
        QTest::addColumn<QString>("xdg_config_home");
        QTest::addColumn<QString>("xdg_data_home");
        QTest::addColumn<QString>("home");
        QTest::addColumn<bool>("beside_program");
        QTest::addColumn<QString>("settings_directory");
        QTest::addColumn<QString>("data_directory");

        const QString app = QStringLiteral("/opt/app/bin");
        // With both directories writable the program's own directory wins, and the XDG variables
        // are ignored although both are set and absolute.
        QTest::newRow("portable copy") << true << true << "/x/config" << "/x/data" << "/home/u" << true << app << app;
        QTest::newRow("installed, defaults") << false << false << "" << "" << "/home/u" << false
                                             << "/home/u/.config/tavrino" << "/home/u/.local/share/tavrino";
        // Only the data variable ends in a slash: "/x/data/" must give /x/data/tavrino, with no
        // doubled separator.
        QTest::newRow("installed, XDG variables") << false << false << "/x/config" << "/x/data/" << "/home/u" << false
                                                  << "/x/config/tavrino" << "/x/data/tavrino";
        // Both spellings of a relative path are tried, "config" and "./data". Neither is resolved
        // against the current directory; the defaults under the home directory apply.
        QTest::newRow("relative XDG variables count as unset")
            << false << false << "config" << "./data" << "/home/u" << false << "/home/u/.config/tavrino"
            << "/home/u/.local/share/tavrino";
        // This row and the next set one writable flag each. Both expect the home directories, so
        // one writable directory out of two is not enough to keep files beside the program.
        QTest::newRow("writable link to an installed copy")
            << true << false << "" << "" << "/home/u" << false << "/home/u/.config/tavrino"
            << "/home/u/.local/share/tavrino";
        QTest::newRow("read-only link to a writable copy")
            << false << true << "" << "" << "/home/u" << false << "/home/u/.config/tavrino"
            << "/home/u/.local/share/tavrino";
        // Without a home even absolute XDG variables are not used. The answer falls back to the
        // program's directory although neither flag says it is writable, so beside_program does
        // not promise that writing will work.
        QTest::newRow("no home: nowhere else to go") << false << false << "/x/config" << "/x/data" << "" << true << app
                                                     << app;
        QTest::newRow("relative home is no home") << false << false << "" << "" << "home/u" << true << app << app;
        QTest::newRow("home with a trailing slash") << false << false << "" << "" << "/home/u/" << false
                                                    << "/home/u/.config/tavrino" << "/home/u/.local/share/tavrino";
    }

    void choice()
    {
        QFETCH(bool, application_writable);
        QFETCH(bool, program_writable);
        QFETCH(QString, xdg_config_home);
        QFETCH(QString, xdg_data_home);
        QFETCH(QString, home);
        QFETCH(bool, beside_program);
        QFETCH(QString, settings_directory);
        QFETCH(QString, data_directory);
        FileLocationInputs inputs;
        // Must stay equal to the path the rows use as their expected value, since the rows do not
        // carry it as a column.
        inputs.application_directory = QStringLiteral("/opt/app/bin");
        inputs.application_directory_writable = application_writable;
        inputs.program_directory_writable = program_writable;
        inputs.xdg_config_home = xdg_config_home;
        inputs.xdg_data_home = xdg_data_home;
        inputs.home = home;
        // The package manager flag is left at its default here; the portable row relies on that
        // default not turning the choice away from the program's directory.
        const FileLocations locations = choose_file_locations(inputs);
        QCOMPARE(locations.beside_program, beside_program);
        QCOMPARE(locations.settings_directory, settings_directory);
        QCOMPARE(locations.data_directory, data_directory);
    }

    // A packaged copy run by root finds its directory writable, yet must not
    // fill /usr/bin with settings and backups.
    void packaged_copy_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<bool>("beside_program");
        QTest::addColumn<QString>("data_directory");
        // Same writable flags as a portable copy, opposite answer: the package manager flag
        // outweighs them as long as there is a home to go to.
        QTest::newRow("run by root") << "/root" << false << "/root/.local/share/tavrino";
        QTest::newRow("no home: nowhere else to go") << "" << true << "/usr/bin";
    }

    void packaged_copy()
    {
        QFETCH(QString, home);
        QFETCH(bool, beside_program);
        QFETCH(QString, data_directory);
        FileLocationInputs inputs;
        inputs.application_directory = QStringLiteral("/usr/bin");
        // Both flags are true so that only the package manager flag can move the files away from
        // /usr/bin.
        inputs.application_directory_writable = true;
        inputs.program_directory_writable = true;
        inputs.home = home;
        inputs.installed_by_package_manager = true;
        const FileLocations locations = choose_file_locations(inputs);
        QCOMPARE(locations.beside_program, beside_program);
        QCOMPARE(locations.data_directory, data_directory);
    }

    void windows_choice_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("local_app_data");
        QTest::addColumn<bool>("beside_program");
        QTest::addColumn<QString>("directory");

        const QString app = QStringLiteral("C:/Program Files/Tavrino");
        QTest::newRow("portable copy") << true << "C:\\Users\\u\\AppData\\Local" << true << app;
        // The variable arrives with backslashes and the result is expected with forward slashes,
        // followed by one directory named after the program.
        QTest::newRow("under Program Files") << false << "C:\\Users\\u\\AppData\\Local" << false
                                             << "C:/Users/u/AppData/Local/Tavrino";
        QTest::newRow("trailing separator") << false << "C:\\Users\\u\\AppData\\Local\\" << false
                                            << "C:/Users/u/AppData/Local/Tavrino";
        QTest::newRow("no LOCALAPPDATA: nowhere else to go") << false << "" << true << app;
        QTest::newRow("relative LOCALAPPDATA is none") << false << "AppData" << true << app;
        QTest::newRow("relative with a backslash is none") << false << "a\\Local" << true << app;
        QTest::newRow("drive-relative is none") << false << "C:Users\\u" << true << app;
        // Qt keeps the two leading slashes of a share on Windows only.
        QTest::newRow("profile on a network share") << false << "\\\\server\\u\\Local" << false
                                                    << QDir::cleanPath(QStringLiteral("//server/u/Local/Tavrino"));
    }

    void windows_choice()
    {
        QFETCH(bool, writable);
        QFETCH(QString, local_app_data);
        QFETCH(bool, beside_program);
        QFETCH(QString, directory);
        const FileLocations locations =
            choose_windows_file_locations(QStringLiteral("C:/Program Files/Tavrino"), writable, local_app_data);
        QCOMPARE(locations.beside_program, beside_program);
        // Settings and data are compared with the same column because on Windows they share one
        // directory, unlike the separate XDG ones.
        QCOMPARE(locations.settings_directory, directory);
        QCOMPARE(locations.data_directory, directory);
    }

    void cache_directory_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("xdg_cache_home");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("cache_directory");
        // Beside the program the cache gets a subdirectory of its own, while settings and data lie
        // directly in the program's directory.
        QTest::newRow("portable copy") << true << "/x/cache" << "/home/u" << "/opt/app/bin/cache";
        QTest::newRow("installed, default") << false << "" << "/home/u" << "/home/u/.cache/tavrino";
        QTest::newRow("installed, XDG_CACHE_HOME") << false << "/x/cache/" << "/home/u" << "/x/cache/tavrino";
        QTest::newRow("relative XDG_CACHE_HOME counts as unset") << false << "cache" << "/home/u"
                                                                << "/home/u/.cache/tavrino";
        // The missing home decides here too: the absolute /x/cache is passed over for the cache
        // directory beside the program.
        QTest::newRow("no home") << false << "/x/cache" << "" << "/opt/app/bin/cache";
    }

    void cache_directory()
    {
        QFETCH(bool, writable);
        QFETCH(QString, xdg_cache_home);
        QFETCH(QString, home);
        QFETCH(QString, cache_directory);
        FileLocationInputs inputs;
        inputs.application_directory = QStringLiteral("/opt/app/bin");
        inputs.application_directory_writable = writable;
        // Both flags follow the one column, since the mixed cases are already covered by the rows
        // of choice().
        inputs.program_directory_writable = writable;
        // No expected path contains /x/data, so a cache that followed the data directory would
        // fail the installed rows.
        inputs.xdg_data_home = QStringLiteral("/x/data");
        inputs.xdg_cache_home = xdg_cache_home;
        inputs.home = home;
        QCOMPARE(choose_file_locations(inputs).cache_directory, cache_directory);
    }

    void windows_cache_directory()
    {
        const QString app = QStringLiteral("C:/Program Files/Tavrino");
        const QString local = QStringLiteral("C:\\Users\\u\\AppData\\Local");
        QCOMPARE(choose_windows_file_locations(app, true, local).cache_directory, app + QStringLiteral("/cache"));
        // When installed, the cache is a subdirectory of the data directory. The XDG rows differ:
        // there it has a base directory of its own.
        QCOMPARE(choose_windows_file_locations(app, false, local).cache_directory,
                 QStringLiteral("C:/Users/u/AppData/Local/Tavrino/cache"));
    }

    void private_directories_are_made_with_their_parents()
    {
        QTemporaryDir root;
        // None of these four levels exists yet, so the call has to make the parents as well as the
        // target.
        const QString target = root.filePath(QStringLiteral("home/.local/share/tavrino"));
        QString error;
        QVERIFY2(make_private_directory(target, &error), qPrintable(error));
#ifdef Q_OS_WIN
        // Windows has no modes: the user's profile is private already.
        QVERIFY(QFileInfo(target).isDir());
        QVERIFY(make_private_directory(target, &error));
        return;
#else
        // Every level is checked, not just the last: a parent left with the usual default mode
        // would let other users list it.
        for (const QString& level : {QStringLiteral("home"), QStringLiteral("home/.local"),
                                     QStringLiteral("home/.local/share"), QStringLiteral("home/.local/share/tavrino")}) {
            // The word struct is required, because the function stat hides the type of the same
            // name.
            struct stat status {};
            QCOMPARE(stat(QFile::encodeName(root.filePath(level)).constData(), &status), 0);
            QVERIFY(S_ISDIR(status.st_mode));
            // st_mode also holds the file type, so a directory reads as 040700; the mask leaves
            // the permission bits 0700.
            QCOMPARE(status.st_mode & 0777, mode_t(0700));
        }
        // Again: an existing directory succeeds and keeps its mode.
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::ExeOther));
        QVERIFY(make_private_directory(target, &error));
        struct stat status {};
        QCOMPARE(stat(QFile::encodeName(target).constData(), &status), 0);
        // Owner 7, group 0, others 5. The mode was set to something other than 0700 on purpose: a
        // second call that reset it would show up here.
        QCOMPARE(status.st_mode & 0777, mode_t(0705));
#endif
    }

    // Covers a file at the target itself and a file where a parent should be. Both must return
    // false and fill in a message.
    void a_file_in_the_way_is_an_error()
    {
        QTemporaryDir root;
        QFile blocker(root.filePath(QStringLiteral("config")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        // Closing leaves an empty file behind, which is what blocks the directory.
        blocker.close();
        QString error;
        QVERIFY(!make_private_directory(root.filePath(QStringLiteral("config")), &error));
        QVERIFY(!error.isEmpty());
        // Without this the message of the first failure would satisfy the check on the second.
        error.clear();
        QVERIFY(!make_private_directory(root.filePath(QStringLiteral("config/tavrino")), &error));
        QVERIFY(!error.isEmpty());
    }

    void writability_follows_the_directory()
    {
        QTemporaryDir root;
        QVERIFY(directory_is_writable(root.path()));
        QVERIFY(!directory_is_writable(root.filePath(QStringLiteral("missing"))));
        // An empty path has to be refused explicitly, since QDir reads it as the current
        // directory, which may well be writable.
        QVERIFY(!directory_is_writable(QString()));
#ifndef Q_OS_WIN
        if (geteuid() != 0) {  // root may write anywhere
            // Read and execute without write, mode 0500: the directory can still be entered and
            // listed, so only the missing write permission can explain the answer.
            QVERIFY(QFile::setPermissions(root.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            QVERIFY(!directory_is_writable(root.path()));
            // Write permission is given back so that the directory ends as QTemporaryDir made it.
            QFile::setPermissions(root.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
#endif
        // Trying leaves nothing behind.
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
};

// Creates a QCoreApplication rather than a GUI one, so the tests need no display.
QTEST_GUILESS_MAIN(TestFileLocations)
#include "tst_file_locations.moc"
