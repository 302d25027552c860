/*
 * Checks how the program finds its own directory, its resources and its version, and how settings
 * are read from INI files with defaults behind them. Most tests write small files into directory_
 * and pass explicit paths, so nothing depends on the real installation or the user's settings. The
 * directory is shared by all tests and never cleared between them. A test must therefore use its
 * own file names or remove what an earlier data row left.
 */
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "core/settings/config.h"
#include "core/settings/settings_keys.h"
#include "support/text_mode.h"

using namespace tavrino;

namespace {

// A failed QVERIFY leaves only this helper, so the calling test goes on with the failure recorded.
void write_file(const QString& path, const QByteArray& content, bool executable = false)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

} // namespace

class TestConfig : public QObject {
    Q_OBJECT

    QTemporaryDir directory_;

private slots:
    void application_directory()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows names the running file itself; argv[0], links and PATH only matter elsewhere");
#endif
        // The three folders stand for a direct start, a start through a link and a start by bare
        // name. The arguments below are the program name as typed, the current directory and the
        // PATH value.
        const QString root = directory_.path();
        QDir(root).mkpath(QStringLiteral("real/bin"));
        QDir(root).mkpath(QStringLiteral("linked"));
        QDir(root).mkpath(QStringLiteral("path/one"));
        write_file(root + "/real/bin/tavrino", "#!", true);
        write_file(root + "/path/one/tavrino", "#!", true);
        QVERIFY(QFile::link(root + "/real/bin/tavrino", root + "/linked/tavrino"));

        QCOMPARE(application_directory_for(root + "/real/bin/tavrino", "/", {}), root + "/real/bin");
        // A relative name that contains a slash is joined to the current directory and not looked
        // up in PATH. In the next call the "." and ".." parts have to disappear from the result as
        // well.
        QCOMPARE(application_directory_for("real/bin/tavrino", root, {}), root + "/real/bin");
        QCOMPARE(application_directory_for("./real/../real/bin/tavrino", root, {}), root + "/real/bin");
        // A link is not resolved: the program lives where it was started from.
        QCOMPARE(application_directory_for(root + "/linked/tavrino", "/", {}), root + "/linked");
        // A bare name comes from PATH; entries without it are passed over.
        QCOMPARE(application_directory_for("tavrino", "/", root + "/nowhere:" + root + "/path/one"),
                 root + "/path/one");
        // With no match in PATH the current directory is returned as it is, even though it holds
        // no such program.
        QCOMPARE(application_directory_for("tavrino", root + "/real", "relative-missing"), root + "/real");
    }

    void resource_path_joins_without_checking()
    {
        QCOMPARE(resource_path(QStringLiteral("styles/theme.qss")),
                 QDir(resource_base_directory()).filePath(QStringLiteral("styles/theme.qss")));
        // A path to a file that doesn't exist comes back like any other, so callers have to deal
        // with a missing resource themselves.
        QVERIFY(!QFile::exists(resource_path(QStringLiteral("no/such.file"))));
    }

    void version_file_data()
    {
        QTest::addColumn<QByteArray>("content");  // empty name: no file
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("version");
        QTest::newRow("missing") << QByteArray() << false << "0.0.0";
        QTest::newRow("trimmed") << QByteArray(" \t1.4.2\r\n\n") << true << "1.4.2";
        // The byte FF never occurs in valid UTF-8. One such byte discards the whole content, so
        // the result is the fallback 0.0.0 and not a shortened "1.".
        QTest::newRow("not UTF-8") << QByteArray("1.\xFF") << true << "0.0.0";
    }

    void version_file()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QFETCH(QString, version);
        const QString path = directory_.filePath(QStringLiteral("version.txt"));
        // Rows share this path, so the row without a file must not find one left behind by
        // another.
        QFile::remove(path);
        if (exists)
            write_file(path, content);
        QCOMPARE(read_version_file(path), version);
    }

    void settings_defaults()
    {
        // Has to be raised or lowered whenever a setting is added or removed.
        QCOMPARE(all_settings().size(), std::size_t(20));
        // The file doesn't exist, so every value read through this object has to come from the
        // defaults.
        QSettings empty(directory_.filePath(QStringLiteral("none.ini")), QSettings::IniFormat);
        QCOMPARE(read_int_setting(empty, SettingsKeys::CLEANUP_LIMIT), 0);
        QCOMPARE(read_int_setting(empty, SettingsKeys::AUTOHIDE_SECONDS), 300);
        QCOMPARE(read_bool_setting(empty, SettingsKeys::CHECK_UPDATES_ON_STARTUP), true);
        QCOMPARE(read_bool_setting(empty, SettingsKeys::ADAPTIVE_SCALING_ENABLED), false);
        QCOMPARE(read_text_setting(empty, SettingsKeys::THEME_MODE), QStringLiteral("system"));
        QCOMPARE(read_text_setting(empty, SettingsKeys::RESTORE_ON_DISPLAY_CHANGE), QStringLiteral("off"));
        QCOMPARE(read_bool_setting(empty, SettingsKeys::LOCK_LAYOUT), false);
        QCOMPARE(read_text_setting(empty, SettingsKeys::NEW_ICON_PLACEMENT), QStringLiteral("leave"));
        // The language has no default at all: the invalid QVariant lets a caller tell "not chosen
        // yet" from a real value.
        QVERIFY(!setting_default(SettingsKeys::LANGUAGE).isValid());
        QCOMPARE(setting_default(SettingsKeys::GEOMETRY).toRect(), QRect(100, 100, 800, 650));
    }

    void settings_file_values_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("cleanup_limit");
        QTest::addColumn<bool>("scaling");
        QTest::newRow("written by the program") << QByteArray("[General]\ncleanup_limit=25\nadaptive_scaling_enabled=true\n")
                                                << 25 << true;
        // Here cleanup_limit is absent and falls back to 0. The expected false equals the default,
        // so only the row above proves that the scaling value is really read.
        QTest::newRow("false") << QByteArray("[General]\nadaptive_scaling_enabled=false\n") << 0 << false;
        // Text that is neither a number nor a boolean gives the default, as if the key were
        // missing.
        QTest::newRow("garbage falls back") << QByteArray("[General]\ncleanup_limit=many\nadaptive_scaling_enabled=maybe\n")
                                            << 0 << false;
    }

    void settings_file_values()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, cleanup_limit);
        QFETCH(bool, scaling);
        const QString path = directory_.filePath(QStringLiteral("settings.ini"));
        QFile::remove(path);
        write_file(path, ini);
        const QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(read_int_setting(settings, SettingsKeys::CLEANUP_LIMIT), cleanup_limit);
        QCOMPARE(read_bool_setting(settings, SettingsKeys::ADAPTIVE_SCALING_ENABLED), scaling);
    }

    void counters_live_in_the_stats_section()
    {
        const QString path = directory_.filePath(QStringLiteral("stats.ini"));
        {
            // QSettings writes its changes at the latest when it is destroyed, so the block has to
            // end before the file is read.
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue(QLatin1String(SettingsKeys::STATS_TOTAL_SAVES), 3);
            settings.setValue(QLatin1String(SettingsKeys::START_MINIMIZED), true);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Header and key are matched as one piece, which works because each section holds a single
        // key. Keys without a group go under [General] in an INI file.
        QVERIFY(text.contains(test::on_disk(QByteArray("[stats]\ntotal_saves_performed=3"))));
        QVERIFY(text.contains(test::on_disk(QByteArray("[General]\nstart_minimized=true"))));
    }
};

QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
