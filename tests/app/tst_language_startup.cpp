// The language steps of a start as a user or a script meets them: the
// program linked into a fresh directory beside its data files, run offscreen
// where the picker must never wait.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "support/process_run.h"

namespace {

namespace test = tavrino::test;
using Run = test::ProcessRun;

} // namespace

// Every test gets its own small installation from init(), with the program linked into bin and its
// data into share. A test may save a language first, then starts the program through tavrino() and
// judges it by exit code, output and the settings.ini beside the executable. The helpers all build
// their paths from home_, so they work only once init() has run.
class TestLanguageStartup : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home_;

    QString app_dir() const { return home_->filePath(QStringLiteral("bin")); }
    QString settings_path() const { return app_dir() + QStringLiteral("/settings.ini"); }

    // Starts from the environment of the test process and overrides what could sway the result, so
    // the language seen by the program depends on system_locale and not on the machine running the
    // tests.
    Run tavrino(const QStringList& arguments, const QString& system_locale = QStringLiteral("C.UTF-8"),
                bool without_display = false) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("TAVRINO_SIM_DESKTOP"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Comes after the offscreen platform is inserted, so that insert cannot undo anything
        // changed here.
        if (without_display)
            test::remove_display(environment);
        // Clearing the names first matters most for LANGUAGE, which is not set again below and
        // could otherwise leak the developer's own preference into the run.
        for (const char* name : {"LC_ALL", "LANG", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LC_ALL"), system_locale);
        environment.insert(QStringLiteral("LANG"), system_locale);
        // A picker waiting for an answer would hold the process far longer.
        return test::run_process(app_dir() + QStringLiteral("/tavrino"), arguments, environment, home_->path(), 30000);
    }

    // `language` as stored, or "<not set>".
    QString stored_language() const
    {
        // Asks contains() first, because a stored empty string and a missing key would both read
        // as empty.
        const QSettings settings(settings_path(), QSettings::IniFormat);
        return settings.contains(QStringLiteral("language")) ? settings.value(QStringLiteral("language")).toString()
                                                             : QStringLiteral("<not set>");
    }

    // The local QSettings writes its changes when it goes out of scope, so the file is complete
    // before a following tavrino() starts the program.
    void save_language(const QString& code) const
    {
        QSettings settings(settings_path(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("language"), code);
    }

private slots:
    // Qt Test calls this before each test function and again for each data row, so no settings or
    // backups carry over. Assigning the new directory deletes the previous one.
    void init()
    {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(home_->path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(home_->path()).mkpath(QStringLiteral("share")));
        // The directories must exist by now, since creating a link does not create its parents.
        // Both targets are paths fixed at build time.
        QVERIFY(QFile::link(QStringLiteral(TAVRINO_EXECUTABLE), app_dir() + QStringLiteral("/tavrino")));
        QVERIFY(QFile::link(QStringLiteral(TAVRINO_RESOURCE_DIR), home_->filePath(QStringLiteral("share/tavrino"))));
    }

    void first_start_backup_never_waits_for_the_picker_data()
    {
        QTest::addColumn<bool>("without_display");
        QTest::newRow("offscreen") << false;
        QTest::newRow("no display at all") << true;
    }

    // A missing settings file makes this a first start, which would normally ask for a language.
    // The backup must still finish with exit code 0 and one backup file, and must leave the
    // language unset so that a later start can ask.
    void first_start_backup_never_waits_for_the_picker()
    {
        QFETCH(bool, without_display);
        QVERIFY(!QFile::exists(settings_path()));
        const Run backup = tavrino({QStringLiteral("--backup")}, QStringLiteral("it_IT.UTF-8"), without_display);
        QCOMPARE(backup.exit_code, 0);
        QCOMPARE(QDir(app_dir() + QStringLiteral("/icon_backups")).entryList(QDir::Files).size(), 1);
        QCOMPARE(stored_language(), QStringLiteral("<not set>"));
        // The autodetected Italian is used for the run.
        QVERIFY2(backup.out.startsWith(QStringLiteral("Avvio del backup silenzioso...\n")), qPrintable(backup.out));
    }

    // Here an empty saved value means that nothing is stored, so this table cannot express a saved
    // English.
    void help_language_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("saved");   // empty: nothing saved
        QTest::addColumn<QString>("system");
        QTest::addColumn<bool>("italian");
        QTest::newRow("--lang it_IT") << QStringList{"--lang", "it_IT", "--help"} << "" << "C.UTF-8" << true;
        QTest::newRow("--lang=it_IT") << QStringList{"--lang=it_IT", "--help"} << "" << "C.UTF-8" << true;
        // The system is Italian on purpose: English help shows that an unknown code does not fall
        // back to the detected language.
        QTest::newRow("--lang xx_YY") << QStringList{"--lang", "xx_YY", "--help"} << "" << "it_IT.UTF-8" << false;
        QTest::newRow("--lang en over a saved Italian") << QStringList{"--lang", "en", "--help"} << "it_IT" << "C.UTF-8"
                                                        << false;
        QTest::newRow("saved Italian") << QStringList{"--help"} << "it_IT" << "C.UTF-8" << true;
        QTest::newRow("first start, autodetected") << QStringList{"--help"} << "" << "it_IT.UTF-8" << true;
        // Detection goes by the full locale, so it_CH does not select the it_IT texts and the help
        // stays English.
        QTest::newRow("first start, other territory") << QStringList{"--help"} << "" << "it_CH.UTF-8" << false;
        QTest::newRow("--choose-lang closed, autodetected") << QStringList{"--choose-lang", "--help"} << ""
                                                            << "it_IT.UTF-8" << true;
    }

    void help_language()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, saved);
        QFETCH(QString, system);
        QFETCH(bool, italian);
        // Has to happen before the program starts, as the run reads its language from this file.
        if (!saved.isEmpty())
            save_language(saved);
        const Run help = tavrino(arguments, system);
        QCOMPARE(help.exit_code, 0);
        QVERIFY2(help.out.contains(QStringLiteral("Tavrino CLI")), qPrintable(help.out));
        // The texts of --lang and --choose-lang stay English in every language.
        QVERIFY(help.out.contains(QStringLiteral("Set UI language for this session (e.g. en, it_IT)")));
        // The two checks are opposites, so help that mixes both languages, or shows neither text,
        // fails in every row.
        QCOMPARE(help.out.contains(QStringLiteral("Esegui un backup")), italian);
        QCOMPARE(help.out.contains(QStringLiteral("Perform a backup")), !italian);
        // Asking for help must not change the stored choice: with it_IT saved and --lang en given,
        // it_IT is still there afterwards.
        QCOMPARE(stored_language(), saved.isEmpty() ? QStringLiteral("<not set>") : saved);
    }
};

// The test process needs no GUI application of its own, because the program under test runs as a
// separate process.
QTEST_GUILESS_MAIN(TestLanguageStartup)
#include "tst_language_startup.moc"
