// The program as a user runs it: a link to the built binary in a fresh
// directory, which therefore becomes its application directory.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "support/files.h"
#include "support/process_run.h"

namespace {

namespace test = tavrino::test;
using Run = test::ProcessRun;

} // namespace

// Drives the real binaries as child processes and judges them by exit code, output and the files
// they leave. QtTest uses one object for all test functions, so what separates them is init(),
// which gives each a new home_. Within one test the state lives on disk in the application
// directory: settings.ini, icon_backups and the simulated desktop, which tavrino and
// tavrino-simdesk share between runs.
class TestCli : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home_;

    // home_/app holds the two links and whatever the programs write; screens.json stays one level
    // up in home_, outside the application directory.
    QString app_dir() const { return home_->filePath(QStringLiteral("app")); }
    // init() does not create this directory, so a test that plants backup files has to make it
    // first. Tests that leave it out also cover the start without one.
    QString backups() const { return app_dir() + QStringLiteral("/icon_backups"); }

    // Rewrites the configuration that run() hands to Qt's offscreen platform. It affects processes
    // started afterwards, so call it before the run that should see the new size. QVERIFY needs a
    // void function and returns from this helper only.
    void set_screen(int width, int height) const
    {
        QFile file(home_->filePath(QStringLiteral("screens.json")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral(R"({"screens":[{"name":"Main","x":0,"y":0,"width":%1,"height":%2,"dpr":1}]})")
                       .arg(width)
                       .arg(height)
                       .toUtf8());
    }

    // Starts a program with the test's own environment, adjusted, and returns its exit code and
    // output. An empty path_variable keeps the inherited PATH; in_child is passed on to
    // run_process.
    Run run(const QString& program, const QStringList& arguments, const QString& path_variable = {},
            bool without_display = false, const std::function<void()>& in_child = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A value inherited from the developer's shell would otherwise reach the child and could
        // make the result depend on the machine.
        environment.remove(QStringLiteral("TAVRINO_SIM_DESKTOP"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           QStringLiteral("offscreen:configfile=") + home_->filePath(QStringLiteral("screens.json")));
        // Has to come after QT_QPA_PLATFORM is inserted: in the other order the insertion could
        // put back a setting that was just removed.
        if (without_display)
            test::remove_display(environment);
        if (!path_variable.isEmpty())
            environment.insert(QStringLiteral("PATH"), path_variable);
        // Not in the application directory. Qt's lock segment is keyed by the
        // key file's inode (ftok), so a copy started by another test at the
        // same moment can share the key and end this one as a second copy:
        // such a run is tried again.
        for (int attempt = 0;; ++attempt) {
            // The working directory is home_, not home_/app, so files found in the application
            // directory got there because the program located it, not because it wrote to the
            // current directory.
            Run result = test::run_process(program, arguments, environment, home_->path(), 60000, in_child);
            // Attempts 0 to 3 that meet the lock message wait 200 ms and run again; attempt 4
            // returns whatever it got. That makes at most five runs and 800 ms of waiting, and a
            // lasting collision still shows up as a failure in the calling test. Any other error
            // is returned at once.
            if (attempt == 4 || !result.err.contains(QLatin1String("Another instance of the application is already running.")))
                return result;
            QTest::qWait(200);
        }
    }

    // Started by the absolute path of the link, so argv[0] names the application directory;
    // started_through_path() covers the bare name.
    Run tavrino(const QStringList& arguments) const { return run(app_dir() + QStringLiteral("/tavrino"), arguments); }
    // Reads or changes the same simulated desktop that tavrino works on, which lets a test set up
    // icons before a run and look at them after it.
    Run simdesk(const QStringList& arguments) const
    {
        return run(app_dir() + QStringLiteral("/tavrino-simdesk"), arguments);
    }

    // Sorted by name. Names begin with the resolution, so this is also the order of age only while
    // all files share one resolution, as in the retention tests. A directory that does not exist
    // gives an empty list.
    QStringList backup_files() const { return QDir(backups()).entryList(QDir::Files, QDir::Name); }

    // "index x y name" rows of tavrino-simdesk list, by name.
    QPoint icon_position(const QString& name) const
    {
        const Run listing = simdesk({QStringLiteral("list")});
        // Exactly two spaces separate the coordinates from the name, and the rest of the line is
        // the name, so "Recycle Bin" is captured whole. MultilineOption makes ^ and $ match at
        // each line.
        static const QRegularExpression row(QStringLiteral("^\\s*\\d+\\s+(-?\\d+)\\s+(-?\\d+)  (.*)$"),
                                            QRegularExpression::MultilineOption);
        auto matches = row.globalMatch(listing.out);
        while (matches.hasNext()) {
            const auto match = matches.next();
            if (match.captured(3) == name)
                return {match.captured(1).toInt(), match.captured(2).toInt()};
        }
        // Stands for "no such icon". Compared with a real position it makes the check fail, but
        // two missing icons would compare equal, so a test that compares two lookups has to rule
        // this value out first.
        return {INT_MIN, INT_MIN};
    }

    // Turns a failed write into a test failure. It is void for QVERIFY's sake, so the failure is
    // recorded here and the caller carries on.
    void write_file(const QString& path, const QByteArray& content) const { QVERIFY(test::write_file(path, content)); }

private slots:
    // QtTest calls this before each test function and before each row of a data-driven one.
    // Assigning home_ destroys the previous QTemporaryDir, which deletes its directory, so nothing
    // planted by one row is seen by the next.
    void init()
    {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(home_->path()).mkdir(QStringLiteral("app")));
        QVERIFY(QFile::link(QStringLiteral(TAVRINO_EXECUTABLE), app_dir() + QStringLiteral("/tavrino")));
        QVERIFY(QFile::link(QStringLiteral(TAVRINO_SIMDESK_EXECUTABLE), app_dir() + QStringLiteral("/tavrino-simdesk")));
        // The default that tests rely on when they expect file names starting with 1920x1080; a
        // test wanting another size calls set_screen() again before its first run.
        set_screen(1920, 1080);
    }

    // The full round trip: back up, disturb the icons, restore, and compare one icon with the
    // position read before the disturbance. Its accented name also takes non-ASCII text through
    // the file, the arguments and the output.
    void backup_then_restore_latest()
    {
        const Run backup = tavrino({QStringLiteral("--backup")});
        QCOMPARE(backup.exit_code, 0);
        QVERIFY2(backup.out.startsWith(QStringLiteral("Starting silent backup...\n[SILENT] Monitor Resolution: 1920x1080\n"
                                                      "[SILENT] Found 12 icons. Starting scan...\n")),
                 qPrintable(backup.out));
        QVERIFY(backup.out.contains(QStringLiteral("[SILENT]   (Description: Silent CLI Backup)\n")));
        const QStringList files = backup_files();
        QCOMPARE(files.size(), 1);
        // The whole name is matched: resolution, eight digits, six digits. Restoring depends on
        // this form, since the planted backups elsewhere state their resolution only in the name.
        QVERIFY(QRegularExpression(QStringLiteral("^1920x1080_\\d{8}_\\d{6}\\.json$")).match(files[0]).hasMatch());
        QVERIFY(QFile::exists(app_dir() + QStringLiteral("/history.log")));
        QVERIFY(QFile::exists(app_dir() + QStringLiteral("/simulated_desktop.json")));

        const QPoint saved = icon_position(QStringLiteral("Résumé 2024.docx"));
        // Without this check an icon missing from both listings would satisfy the final
        // comparison, INT_MIN against INT_MIN.
        QVERIFY(saved.x() != INT_MIN);
        // A negative x checks that positions left of the origin pass through the command line and
        // the listing.
        QCOMPARE(simdesk({"move", "Résumé 2024.docx", "-300", "900"}).exit_code, 0);
        QCOMPARE(simdesk({"shuffle", "3"}).exit_code, 0);
        // Proves that there is something to undo; otherwise a restore that did nothing would pass.
        QVERIFY(icon_position(QStringLiteral("Résumé 2024.docx")) != saved);

        // "--rest" is the beginning of both --restore and --restore-tag and has to be taken as
        // --restore. The capitals check that the keyword "latest" is recognised in any case.
        const Run restore = tavrino({QStringLiteral("--rest"), QStringLiteral("LATEST")});
        QCOMPARE(restore.exit_code, 0);
        QVERIFY(restore.out.startsWith(QStringLiteral("Starting silent restore from: %1\n").arg(files[0])));
        QVERIFY(restore.out.contains(QStringLiteral("[SILENT] ✓ Restored 12 icons\n")));
        QCOMPARE(icon_position(QStringLiteral("Résumé 2024.docx")), saved);
    }

    // Given both operations, the program backs up, succeeds and never mentions a restore. One file
    // in the directory shows that the backup really ran.
    void backup_wins_over_restore()
    {
        const Run both = tavrino({QStringLiteral("--silent"), QStringLiteral("--backup"), QStringLiteral("--restore"),
                                  QStringLiteral("latest")});
        QCOMPARE(both.exit_code, 0);
        QVERIFY(!both.out.contains(QStringLiteral("restore")));
        QCOMPARE(backup_files().size(), 1);
    }

    // Two planted backups plus the new one make three; with cleanup_limit=2 the oldest has to go.
    // What remains is 20200102 and the new file, in that order, because all three names share the
    // resolution.
    void retention_limit_from_settings()
    {
        QDir().mkpath(backups());
        for (const char* name : {"1920x1080_20200101_000000.json", "1920x1080_20200102_000000.json"})
            write_file(backups() + u'/' + QLatin1String(name), "{}");
        write_file(app_dir() + QStringLiteral("/settings.ini"), "[General]\ncleanup_limit=2\n");
        QCOMPARE(tavrino({QStringLiteral("--backup")}).exit_code, 0);
        const QStringList files = backup_files();
        QCOMPARE(files.size(), 2);
        QCOMPARE(files[0], QStringLiteral("1920x1080_20200102_000000.json"));
    }

    // Width and height each give a factor: 2560/1920 and 1440/1080 are both 1.333. The saved
    // resolution comes from the file name, as the JSON holds only icons.
    void restore_scales_to_the_current_screen()
    {
        set_screen(2560, 1440);
        QDir().mkpath(backups());
        write_file(app_dir() + QStringLiteral("/settings.ini"), "[General]\nadaptive_scaling_enabled=true\n");
        QCOMPARE(simdesk({"reset"}).exit_code, 0);
        write_file(backups() + QStringLiteral("/1920x1080_20240131_093005.json"),
                   R"({"icons": {"Recycle Bin": [100, 50], "Network": [-100, 20]}})");
        const Run restore = tavrino({QStringLiteral("--restore=1920x1080_20240131_093005.json")});
        QCOMPARE(restore.exit_code, 0);
        QVERIFY(restore.out.contains(QStringLiteral("[SILENT] ✓ Adaptive Scaling enabled: X=1.333, Y=1.333\n")));
        // 50 × 1.333 is 66.67 and becomes 66: the fraction is cut, not rounded.
        QCOMPARE(icon_position(QStringLiteral("Recycle Bin")), QPoint(133, 66));
        // -100 × 1.333 is -133.33 and becomes -133, so the cut goes toward zero; rounding down
        // would give -134. Likewise 20 becomes 26, not 27.
        QCOMPARE(icon_position(QStringLiteral("Network")), QPoint(-133, 26));
    }

    // One row per refused or failing command line. Exit code 1 means the operation failed, 2 that
    // the arguments were refused before anything ran. The out and err columns are fragments looked
    // up with contains(), so an empty fragment asks nothing of that stream.
    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("backup_content");  // written as 1920x1080_20240131_093005.json
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("latest of nothing") << QStringList{"--restore", "latest"} << QByteArray() << 1
                                           << "Error: No backup files found for latest restore.\n" << "";
        QTest::newRow("missing file") << QStringList{"--restore", "gone.json"} << QByteArray() << 1
                                      << "[SILENT] ✗ Error: Backup file not found.\n" << "";
        // The position counts bytes from zero: {"icons": {" takes up bytes 0 to 11, so the bad
        // byte is number 12.
        QTest::newRow("not UTF-8") << QStringList{"--restore", "latest"} << QByteArray("{\"icons\": {\"\xFF\": [1, 2]}}")
                                   << 1 << "" << "'utf-8' codec can't decode byte 0xff in position 12";
        // Reading this device never reaches an end, so the program has to look at the kind of file
        // before it reads; otherwise this row would hang rather than fail.
        QTest::newRow("endless device") << QStringList{"--restore", "/dev/zero"} << QByteArray() << 1
                                        << "[SILENT] ✗ Error reading backup file (I/O): not a regular file\n" << "";
        // The text after the mark is valid JSON, so the mark alone is what makes the file invalid.
        QTest::newRow("byte-order mark") << QStringList{"--restore", "latest"} << QByteArray("\xEF\xBB\xBF{\"icons\": {}}")
                                         << 1 << "[SILENT] ✗ Error: Invalid backup file format: " << "";
        // --backup is valid by itself, yet the faulty --restore has to stop the whole command:
        // arguments are judged before any operation starts.
        QTest::newRow("missing value") << QStringList{"--backup", "--restore"} << QByteArray() << 2 << ""
                                       << "tavrino: error: argument --restore: expected one argument\n";
        QTest::newRow("silent alone") << QStringList{"--silent"} << QByteArray() << 0 << "" << "";
        // The description differs from the tag by a trailing blank, and "icons" is a string rather
        // than an object. Such a file must not be taken for a match.
        QTest::newRow("no backup with that tag") << QStringList{"--restore-tag", "Work"}
                                                 << QByteArray(R"({"description": "Work ", "icons": "none"})") << 1
                                                 << "Error: No backup has the description 'Work'.\n" << "";
        // A dry run reads the file as a restore does, so a truncated one gives the same message
        // and status instead of an empty plan.
        QTest::newRow("dry run of an unreadable backup")
            << QStringList{"--restore", "latest", "--dry-run"} << QByteArray("{\"icons\": [") << 1
            << "[SILENT] ✗ Error: Invalid backup file format: " << "";
        QTest::newRow("--json alone") << QStringList{"--json"} << QByteArray() << 2 << ""
                                      << "tavrino: error: argument --json: only with --list\n";
        QTest::newRow("--dry-run alone") << QStringList{"--dry-run"} << QByteArray() << 2 << ""
                                         << "tavrino: error: argument --dry-run: only with --restore";
        // --restore is present here, so the rule of the previous row is met. The command is still
        // refused, because --backup takes precedence over --restore and there would be no restore
        // to rehearse.
        QTest::newRow("--dry-run with --backup") << QStringList{"--backup", "--restore", "latest", "--dry-run"}
                                                 << QByteArray() << 2 << "" << "error: argument --dry-run";
        QTest::newRow("--tag alone") << QStringList{"--tag", "Work"} << QByteArray() << 2 << ""
                                     << "tavrino: error: argument --tag: only with --backup\n";
    }

    // Runs one row. Files are planted only for rows that bring content, so the others also run
    // without a backup directory.
    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, backup_content);
        QFETCH(int, exit_code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        if (!backup_content.isEmpty()) {
            QDir().mkpath(backups());
            write_file(backups() + QStringLiteral("/1920x1080_20240131_093005.json"), backup_content);
        }
        const Run result = tavrino(arguments);
        QCOMPARE(result.exit_code, exit_code);
        QVERIFY2(result.out.contains(out), qPrintable(result.out));
        QVERIFY2(result.err.contains(err), qPrintable(result.err));
        // A row that makes no backup, or is refused with 2, may leave at most the one planted
        // file. A row with an accepted --backup would add a file and is therefore exempt.
        if (!arguments.contains(QStringLiteral("--backup")) || exit_code == 2)
            QVERIFY(backup_files().size() <= 1);
    }

    // --list: newest first, one line each (tab-separated), or one JSON array;
    // a file that is no backup is listed with "N/A", control characters escaped.
    void list()
    {
        QDir().mkpath(backups());
        // The blanks around the description are there to be trimmed: both listings have to show
        // "Work".
        write_file(backups() + QStringLiteral("/1920x1080_20240131_093005.json"),
                   R"({"description": "  Work  ", "icons": {"A": [1, 2], "B": [3, 4]}})");
        write_file(backups() + QStringLiteral("/2560x1440_20240201_080000.json"),
                   "{\"description\": \"two\\nlines\\u001b[31m\\u007f\\u009f \u00e9\", \"icons\": {}}");
        write_file(backups() + QStringLiteral("/1280x720_20230101_000000.json"), "not JSON");
        const Run text = tavrino({QStringLiteral("--list")});
        QCOMPARE(text.exit_code, 0);
        // A raw line feed in the tag would split the row in two, hence \x0a, while é is printed
        // unchanged. The file that is not JSON still shows 1280x720, which can only come from its
        // name, with an empty tag.
        QCOMPARE(text.out, QStringLiteral("2560x1440_20240201_080000.json\ttwo\\x0alines\\x1b[31m\\x7f\\x9f é\t2560x1440\t0\n"
                                          "1920x1080_20240131_093005.json\tWork\t1920x1080\t2\n"
                                          "1280x720_20230101_000000.json\t\t1280x720\tN/A\n"));
        QCOMPARE(text.err, QString());

        // "--li" checks that a shortened option is accepted.
        const Run json = tavrino({QStringLiteral("--li"), QStringLiteral("--json")});
        QCOMPARE(json.exit_code, 0);
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(json.out.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray rows = document.array();
        QCOMPARE(rows.size(), 3);
        // Unlike the text listing, JSON has escapes of its own, so after parsing the tag has to
        // hold the real control characters and not the \x0a notation.
        QCOMPARE(rows[0].toObject().value(QStringLiteral("tag")).toString(),
                 QStringLiteral("two\nlines\x1b[31m\x7f\u009f é"));
        QVERIFY(json.out.contains(QStringLiteral(" é\"")));  // the characters as they are, not escaped
        const QJsonObject work = rows[1].toObject();
        // QJsonObject returns its keys sorted, so this checks which keys exist, not the order in
        // which they were printed.
        QCOMPARE(work.keys(), (QStringList{"file", "icons", "resolution", "tag"}));
        QCOMPARE(work.value(QStringLiteral("file")).toString(), QStringLiteral("1920x1080_20240131_093005.json"));
        QCOMPARE(work.value(QStringLiteral("tag")).toString(), QStringLiteral("Work"));
        QCOMPARE(work.value(QStringLiteral("resolution")).toString(), QStringLiteral("1920x1080"));
        QCOMPARE(work.value(QStringLiteral("icons")).toInt(), 2);
        // A count that is not known is JSON null, not the text "N/A". A missing key would be
        // undefined rather than null and fail here, so the key has to be present.
        QVERIFY(rows[2].toObject().value(QStringLiteral("icons")).isNull());

        // What scripts will use to read it.
        QProcess tool;
        tool.start(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("json.tool")});
        if (!tool.waitForStarted())
            QSKIP("python3 is not installed");
        tool.write(json.out.toUtf8());
        // json.tool reads until the end of its input; without closing the channel it would keep
        // waiting and waitForFinished() would time out.
        tool.closeWriteChannel();
        QVERIFY(tool.waitForFinished());
        QCOMPARE(tool.exitCode(), 0);

        // With no backup directory at all, --json still has to print a valid empty array, while
        // the text form prints nothing. Both leave a script with zero rows to handle.
        QDir(backups()).removeRecursively();
        QCOMPARE(tavrino({QStringLiteral("--list"), QStringLiteral("--json")}).out.trimmed(), QStringLiteral("[]"));
        QCOMPARE(tavrino({QStringLiteral("--list")}).out, QString());
    }

    // The blanks around the tag are removed before it is used, so the printed description and the
    // one stored in the file agree.
    void backup_with_a_tag()
    {
        const Run backup = tavrino({QStringLiteral("--backup"), QStringLiteral("--tag"), QStringLiteral("  Before the move  ")});
        QCOMPARE(backup.exit_code, 0);
        QVERIFY2(backup.out.contains(QStringLiteral("[SILENT]   (Description: Before the move)\n")), qPrintable(backup.out));
        const QStringList files = backup_files();
        QCOMPARE(files.size(), 1);
        QFile file(backups() + u'/' + files[0]);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("description")).toString(),
                 QStringLiteral("Before the move"));
    }

    // A description from a file reaches the terminal without its control
    // characters (an escape sequence would recolour or retitle it).
    void restore_prints_no_control_characters()
    {
        QDir().mkpath(backups());
        QCOMPARE(simdesk({"reset"}).exit_code, 0);
        // The JSON escapes decode to a sequence that would set a terminal's title, ended by BEL,
        // and to U+009B, the one-character form of escape plus "[". Filtering the escape character
        // alone would let the second through.
        write_file(backups() + QStringLiteral("/1920x1080_20240101_000000.json"),
                   "{\"description\": \"Work\\u001b]0;pwned\\u0007\\u009b31m\", \"icons\": {\"Recycle Bin\": [500, 500]}}");
        const Run restore = tavrino({QStringLiteral("--restore"), QStringLiteral("latest")});
        QCOMPARE(restore.exit_code, 0);
        QVERIFY2(restore.out.contains(QStringLiteral("Description: Work\\x1b]0;pwned\\x07\\x9b31m\n")), qPrintable(restore.out));
        // Checks the whole output rather than just the description. Line feeds pass, as do 0x20 to
        // 0x7e and everything above 0x9f, such as the ✓; tabs, carriage returns, DEL and the C1
        // range do not.
        for (const QChar c : restore.out)
            QVERIFY2(c == u'\n' || (c.unicode() >= 0x20 && (c.unicode() < 0x7f || c.unicode() > 0x9f)),
                     qPrintable(QString::number(c.unicode(), 16)));
    }

    // A write killed halfway leaves its temporary file; the next start removes
    // it once it is an hour old, and leaves a younger one (another copy may
    // be writing it) and everything else alone.
    void start_up_sweeps_old_temporary_files()
    {
        QDir().mkpath(backups());
        // Writes a cut-off JSON file and sets its modification time back. ReadWrite is used
        // because setFileTime() needs an open file and this mode does not truncate it.
        const auto aged = [&](const QString& name, qint64 age_seconds) {
            write_file(backups() + u'/' + name, "{\"icons\": {");
            QFile file(backups() + u'/' + name);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-age_seconds), QFileDevice::FileModificationTime));
        };
        // Of the three files only this one has both the name of a temporary backup and enough age.
        // The next is 60 seconds old, and notes.part is just as old but not named like a backup.
        aged(QStringLiteral("1920x1080_20240101_120000.json.0a1b2c3d.part"), 2 * 3600);
        aged(QStringLiteral("1920x1080_20240101_130000.json.0a1b2c3d.part"), 60);
        aged(QStringLiteral("notes.part"), 2 * 3600);
        // Listing is enough to trigger the sweep; no backup or restore is needed.
        const Run list = tavrino({QStringLiteral("--list")});
        QCOMPARE(list.exit_code, 0);
        // Hidden files are included so that a leftover under a dot name would show up too.
        QStringList left = QDir(backups()).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        QCOMPARE(left, (QStringList{"1920x1080_20240101_130000.json.0a1b2c3d.part", "notes.part"}));
    }

    // The newest backup whose tag equals the one asked for, not merely the newest.
    void restore_by_tag()
    {
        QDir().mkpath(backups());
        QCOMPARE(simdesk({"reset"}).exit_code, 0);
        // Each file puts the icon somewhere else, so its final position tells which one was used:
        // 500 would be the older "Work", 700 a match on the beginning of the tag, 800 simply the
        // newest file.
        write_file(backups() + QStringLiteral("/1920x1080_20240101_000000.json"),
                   R"({"description": "Work", "icons": {"Recycle Bin": [500, 500]}})");
        write_file(backups() + QStringLiteral("/1920x1080_20240102_000000.json"),
                   R"({"description": "Work", "icons": {"Recycle Bin": [600, 600]}})");
        write_file(backups() + QStringLiteral("/1920x1080_20240103_000000.json"),
                   R"({"description": "Work from home", "icons": {"Recycle Bin": [700, 700]}})");
        write_file(backups() + QStringLiteral("/1920x1080_20240104_000000.json"),
                   R"({"description": "Home", "icons": {"Recycle Bin": [800, 800]}})");
        const Run restore = tavrino({QStringLiteral("--restore-tag"), QStringLiteral("Work")});
        QCOMPARE(restore.exit_code, 0);
        QVERIFY2(restore.out.startsWith(QStringLiteral("Starting silent restore from: 1920x1080_20240102_000000.json\n")),
                 qPrintable(restore.out));
        QCOMPARE(icon_position(QStringLiteral("Recycle Bin")), QPoint(600, 600));
    }

    // A dry run prints what the restore then does, and changes nothing itself.
    void dry_run_agrees_with_the_restore_data()
    {
        // The screen stays at init()'s 1920x1080, so the 1280x720 backup gives a factor of 1.5 on
        // both axes when scaling is on.
        QTest::addColumn<bool>("scaling");
        QTest::addColumn<QString>("backup");
        QTest::newRow("same resolution") << false << "1920x1080_20240131_093005.json";
        QTest::newRow("other resolution, scaling off") << false << "1280x720_20240131_093005.json";
        QTest::newRow("other resolution, scaling on") << true << "1280x720_20240131_093005.json";
    }

    // Reads the plan from the dry run, checks it against independently computed targets, then runs
    // the real restore and compares every planned move with where the icon ended up.
    void dry_run_agrees_with_the_restore()
    {
        QFETCH(bool, scaling);
        QFETCH(QString, backup);
        QDir().mkpath(backups());
        // The setting is written in both cases, so the test does not depend on the program's
        // default.
        write_file(app_dir() + QStringLiteral("/settings.ini"),
                   scaling ? "[General]\nadaptive_scaling_enabled=true\n" : "[General]\nadaptive_scaling_enabled=false\n");
        QCOMPARE(simdesk({"reset"}).exit_code, 0);
        const QPoint bin = icon_position(QStringLiteral("Recycle Bin"));
        // Puts Network at a known place far from both of its possible targets, so it has to appear
        // as a move in every row.
        QCOMPARE(simdesk({"move", "Network", "300", "300"}).exit_code, 0);
        // Recycle Bin saved 3 px from where it stands: in place either way
        // without scaling; "Gone" is not on the desktop.
        write_file(backups() + u'/' + backup,
                   QStringLiteral(R"({"icons": {"Recycle Bin": [%1, %2], "Network": [900, 600], "Gone": [5, 5],
                                                "Documents": [-30, 45]}})")
                       .arg(bin.x() + 3)
                       .arg(bin.y())
                       .toUtf8());
        // The complete listing is kept as text; an identical one after the dry run shows that no
        // icon moved.
        const Run before = simdesk({QStringLiteral("list")});

        const Run dry = tavrino({QStringLiteral("--restore"), backup, QStringLiteral("--dry-run")});
        QCOMPARE(dry.exit_code, 0);
        QCOMPARE(simdesk({QStringLiteral("list")}).out, before.out);
        QVERIFY2(dry.out.startsWith(QStringLiteral("Dry run of the restore from: %1\n").arg(backup)), qPrintable(dry.out));
        QCOMPARE(dry.out.contains(QStringLiteral("Adaptive scaling: X=1.500, Y=1.500\n")), scaling);

        // Groups 1 and 2 are the present position, 3 and 4 the target, 5 the name.
        static const QRegularExpression move(
            QStringLiteral("^move \\((-?\\d+), (-?\\d+)\\) → \\((-?\\d+), (-?\\d+)\\)  (.*)$"),
            QRegularExpression::MultilineOption);
        QHash<QString, QPoint> moves;
        for (auto matches = move.globalMatch(dry.out); matches.hasNext();) {
            const auto match = matches.next();
            // The "from" half of each line is checked against the desktop, which still stands as
            // it was before the dry run.
            QCOMPARE(icon_position(match.captured(5)), QPoint(match.captured(1).toInt(), match.captured(2).toInt()));
            moves.insert(match.captured(5), {match.captured(3).toInt(), match.captured(4).toInt()});
        }
        // The expected targets: saved positions, times 1.5 when scaling (cut toward zero).
        const auto target = [scaling](int x, int y) { return scaling ? QPoint(x * 3 / 2, y * 3 / 2) : QPoint(x, y); };
        // value() returns (0, 0) for a name that is not in the hash. That is none of the expected
        // targets, so a missing line fails here as well.
        QCOMPARE(moves.value(QStringLiteral("Network")), target(900, 600));
        QCOMPARE(moves.value(QStringLiteral("Documents")), target(-30, 45));
        // Unscaled, the 3 px offset counts as in place; scaled, the saved point is multiplied by
        // 1.5 and lands well away from the icon, so it has to be listed as a move.
        QCOMPARE(moves.contains(QStringLiteral("Recycle Bin")), scaling);
        // The line shows where the icon stands, not the saved position 3 px to the right.
        QCOMPARE(dry.out.contains(QStringLiteral("in place (%1, %2)  Recycle Bin\n").arg(bin.x()).arg(bin.y())), !scaling);
        QVERIFY(dry.out.contains(QStringLiteral("\nmissing  Gone\n")));
        // The backup has four entries. "Gone" is the missing one, and Recycle Bin changes sides
        // between "to move" and "in place" depending on scaling.
        QVERIFY2(dry.out.endsWith(scaling ? QStringLiteral("3 to move, 0 already in place, 1 missing; nothing was changed.\n")
                                          : QStringLiteral("2 to move, 1 already in place, 1 missing; nothing was changed.\n")),
                 qPrintable(dry.out));

        // The same command without --dry-run, on a desktop that has not changed since the plan was
        // printed.
        const Run restore = tavrino({QStringLiteral("--restore"), backup});
        QCOMPARE(restore.exit_code, 0);
        // Every icon on the desktop is set, those in place too; "Gone" is skipped.
        QVERIFY2(restore.out.contains(QStringLiteral("[SILENT] ✓ Restored 3 icons\n")), qPrintable(restore.out + restore.err));
        for (auto move = moves.constBegin(); move != moves.constEnd(); ++move)
            QCOMPARE(icon_position(move.key()), move.value());
        if (!scaling) {
            QCOMPARE(icon_position(QStringLiteral("Recycle Bin")), bin + QPoint(3, 0));  // set, though within tolerance
        }
    }

    void broken_standard_output_data()
    {
        QTest::addColumn<bool>("closed");  // else a pipe nobody reads
        QTest::newRow("tavrino --backup | head -1") << false;
        QTest::newRow("standard output closed") << true;
    }

    // A backup whose output goes nowhere still has to finish all its work: save, clean up and
    // return its own status.
    void broken_standard_output()
    {
        QFETCH(bool, closed);
        QDir().mkpath(backups());
        // With a limit of 2, these two files give the clean-up after the save something to delete,
        // which shows that the run got past its printing.
        for (const char* name : {"1920x1080_20200101_000000.json", "1920x1080_20200102_000000.json"})
            write_file(backups() + u'/' + QLatin1String(name), "{}");
        write_file(app_dir() + QStringLiteral("/settings.ini"), "[General]\ncleanup_limit=2\n");
        int pipe_ends[2];
        QCOMPARE(::pipe(pipe_ends), 0);
        ::close(pipe_ends[0]);  // the reader is gone before the first line
        const int write_end = pipe_ends[1];
        // Descriptor 1 is closed or replaced in the child only. write_end stays open in the test
        // until run() is back, because run() may start the program more than once.
        const Run result = run(app_dir() + QStringLiteral("/tavrino"), {QStringLiteral("--backup")}, {}, false,
                               [closed, write_end] {
                                   if (closed)
                                       ::close(1);
                                   else
                                       ::dup2(write_end, 1);
                               });
        ::close(write_end);
        QCOMPARE(result.exit_code, 0);  // not killed by SIGPIPE: the operation's own status
        // The retention clean-up after the save ran too.
        const QStringList files = backup_files();
        QCOMPARE(files.size(), 2);
        QCOMPARE(files[0], QStringLiteral("1920x1080_20200102_000000.json"));
        // No file took the place of the closed output and got its lines.
        QFile saved(backups() + u'/' + files[1]);
        // POSIX gives a newly opened file the lowest free descriptor. With 1 closed, the backup or
        // the log could become "standard output" and receive the printed lines, so both are
        // checked for foreign text.
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().startsWith("{\n    \"timestamp\": "));
        QFile log(app_dir() + QStringLiteral("/history.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(!log.readAll().contains("[SILENT]"));
    }

    // With no icon view to read, the backup fails with 1 and leaves no file behind. The second
    // half switches to another layout in the same home_ and expects success, so the failure came
    // from the layout and did not stick.
    void no_desktop()
    {
        QCOMPARE(simdesk({"layout", "none"}).exit_code, 0);
        const Run backup = tavrino({QStringLiteral("--backup")});
        QCOMPARE(backup.exit_code, 1);
        QVERIFY(backup.err.contains(
            QStringLiteral("Unable to find desktop ListView control. Make sure desktop icons are visible.\n")));
        QVERIFY(backup_files().isEmpty());

        QCOMPARE(simdesk({"layout", "workerw"}).exit_code, 0);
        QCOMPARE(tavrino({QStringLiteral("--backup")}).exit_code, 0);
    }

    // Without a desktop list view the main window cannot exist: a start without
    // a display reports that on standard error instead of a box, and ends.
    void gui_start_without_a_desktop_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no options") << QStringList{};
        QTest::newRow("empty restore value starts the window") << QStringList{"--restore="};
    }

    // Both rows ask for the window, so exit code 1 with the reason on standard error is expected.
    // A message box would wait for a click that never comes in this run.
    void gui_start_without_a_desktop()
    {
        QFETCH(QStringList, arguments);
        QCOMPARE(simdesk({"layout", "none"}).exit_code, 0);
        const Run result = tavrino(arguments);
        QCOMPARE(result.exit_code, 1);
        QVERIFY2(result.err.contains(QStringLiteral("Failed to start application:\nUnable to find desktop ListView "
                                                    "control. Make sure desktop icons are visible.\n")),
                 qPrintable(result.err));
        QVERIFY(backup_files().isEmpty());
    }

    // --help wins over an operation given before it: the usage is printed, the status is 0 and no
    // backup is made.
    void help()
    {
        const Run result = tavrino({QStringLiteral("--backup"), QStringLiteral("--help")});
        QCOMPARE(result.exit_code, 0);
        QVERIFY(result.out.startsWith(QStringLiteral("usage: tavrino [-h] [--backup]")));
        QVERIFY(result.out.contains(QStringLiteral("Tavrino CLI")));
        QVERIFY(backup_files().isEmpty());
    }

    void headless_without_a_display_or_platform()
    {
        // The empty PATH argument keeps the inherited one; true takes the display settings away.
        const Run result = run(app_dir() + QStringLiteral("/tavrino"), {QStringLiteral("--backup")}, {}, true);
        QCOMPARE(result.exit_code, 0);
        QCOMPARE(backup_files().size(), 1);
    }

    // From cron or a bare shell there is no runtime directory: the run stays
    // quiet on standard error, yet a real problem with one is still reported.
    void standard_error_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("warning");  // empty: nothing at all on standard error
        // Each row names a state of the runtime directory that standard_error() sets up; the
        // warning column is a fragment to look for. The quiet rows are those where the program can
        // provide a private directory itself.
        QTest::newRow("no runtime directory") << "none" << "";
        QTest::newRow("our own one left open") << "open" << "";
        QTest::newRow("a link in its place") << "link" << "QStandardPaths: XDG_RUNTIME_DIR not set";
        QTest::newRow("the session's one open to all") << "session"
                                                         << "QStandardPaths: wrong permissions on runtime directory";
        QTest::newRow("another user's one") << "foreign" << "QStandardPaths: XDG_RUNTIME_DIR not set";
    }

    // Builds its own environment instead of calling run(), as it needs control over TMPDIR and
    // XDG_RUNTIME_DIR. Whatever the state of the directory, the backup itself has to succeed.
    void standard_error()
    {
        QFETCH(QString, setup);
        QFETCH(QString, warning);
        const QString temp = home_->filePath(QStringLiteral("tmp"));
        // The directory the program is expected to use when XDG_RUNTIME_DIR is not set: below
        // TMPDIR, named after the user id. Pointing TMPDIR into home_ keeps the test away from the
        // real one.
        const QString own = temp + QStringLiteral("/runtime-") + QString::number(::getuid());
        const QString elsewhere = home_->filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(temp) && QDir().mkpath(elsewhere));
        // Others may read and enter this directory, which is too open for a runtime directory. It
        // serves as the target of the link and as the session's directory, and has to come out
        // unchanged.
        QVERIFY(QFile::setPermissions(elsewhere, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                     QFileDevice::ExeOther));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("TAVRINO_SIM_DESKTOP"));
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        test::remove_display(environment);
        environment.insert(QStringLiteral("TMPDIR"), temp);
        // The program's own directory exists already but is open to others; it has to be narrowed
        // to 0700 without a word.
        if (setup == QLatin1String("open")) {
            QVERIFY(QDir().mkpath(own));
            QVERIFY(QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                   QFileDevice::ReadOther | QFileDevice::ExeOther));
        } else if (setup == QLatin1String("link")) {
            // Following this link would mean using, and perhaps tightening, a directory that
            // belongs to something else, so a warning is expected instead.
            QVERIFY(QFile::link(elsewhere, own));
        } else if (setup == QLatin1String("session")) {
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), elsewhere);
        } else if (setup == QLatin1String("foreign")) {
            // chown() to another user needs root, so an ordinary run skips this row.
            if (::getuid() != 0)
                QSKIP("only root can give a directory to another user");
            QVERIFY(QDir().mkpath(own));
            QCOMPARE(::chown(QFile::encodeName(own).constData(), 65534, 65534), 0);
        }
        // Taken after the set-up and just before the run, so a difference at the end can only come
        // from the program.
        const QFileDevice::Permissions elsewhere_before = QFileInfo(elsewhere).permissions();

        const Run result = test::run_process(app_dir() + QStringLiteral("/tavrino"), {QStringLiteral("--backup")},
                                             environment, home_->path(), 60000);
        QCOMPARE(result.exit_code, 0);
        QCOMPARE(backup_files().size(), 1);
        if (warning.isEmpty()) {
            QCOMPARE(result.err, QString());
            struct stat info {};
            // lstat() does not follow links, so a link to a directory would fail the S_ISDIR check
            // below.
            QCOMPARE(::lstat(QFile::encodeName(own).constData(), &info), 0);
            QVERIFY(S_ISDIR(info.st_mode));
            // The mask 07777 also covers the set-id and sticky bits, so the mode has to be exactly
            // 0700 with none of them set.
            QCOMPARE(info.st_mode & 07777, 0700u);
        } else {
            QVERIFY2(result.err.contains(warning), qPrintable(result.err));
        }
        // Nobody else's directory is changed, whatever it looks like.
        QCOMPARE(QFileInfo(elsewhere).permissions(), elsewhere_before);
    }

    // argv[0] is a bare "tavrino" here, so the program has to search PATH itself to find its
    // application directory. The first PATH entry does not exist and has to be passed over. The
    // shell is given by its full path because PATH holds nothing else.
    void started_through_path()
    {
        // The shell finds the bare name in PATH and passes it on as argv[0].
        const Run result = run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec tavrino --backup")},
                               home_->filePath(QStringLiteral("nothing-here")) + u':' + app_dir());
        QCOMPARE(result.exit_code, 0);
        QCOMPARE(backup_files().size(), 1);  // beside the link found in PATH
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
