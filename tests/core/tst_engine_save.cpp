/*
 * Drives the layout engine's save path against a simulated shell and checks the backup bytes, the
 * log lines, the progress values and what is left on disk or held in the shell. A test builds its
 * own EngineFixture, changes displays, clock, desktop or faults on it, then calls save or
 * get_current_icon_positions and reads the results back through the same fixture. The order of
 * these steps matters: several tests create the engine first, so that the fault hits the save and
 * not the engine's construction. The last tests cover construction itself and the position reading
 * that returns a partial result instead of failing.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include "support/instrumented_shell.h"
#include "support/file_size_limit.h"
#include "support/text_mode.h"
#include "support/engine_fixture.h"
#include "core/backup/backup_names.h"
#include "support/recording_log.h"

using namespace tavrino;
using tavrino::test::EngineFixture;
using tavrino::test::Icon;

namespace {

// The name is made of the primary resolution and the fixture's clock to the second. Tests that
// leave displays and clock alone still get exactly this name, so a changed fixture default would
// break them.
const QString kFileName = QStringLiteral("1920x1080_20240131_093005.json");

} // namespace

class TestEngineSave : public QObject {
    Q_OBJECT

private slots:
    // Pins the complete file, byte for byte, including key order, indentation of four spaces and
    // the missing newline at the end. Any change to the format shows up here first.
    void writes_the_exact_document()
    {
        // Five icons become three entries: the empty name is dropped, and the second "Recycle Bin"
        // overwrites the first one's value but keeps its place. So the entry stays at the top with
        // 30, 3 instead of 20, 2.
        EngineFixture fixture({{"Recycle Bin", 20, 2}, {"Say \"hi\"", -100, 40}, {"", 5, 5}, {"Café ☕", 96, 2},
                               {"Recycle Bin", 30, 3}});
        fixture.displays = test::metadata_for_resolution(1920, 1080);
        // The last argument, 0, is the backup count limit. Zero turns automatic cleanup off
        // instead of deleting everything, and the last log line says so.
        QVERIFY(fixture.engine().save(fixture.log(), {}, QStringLiteral("Work"), 0));
        const QByteArray expected =
            "{\n"
            "    \"timestamp\": \"2024-01-31T09:30:05\",\n"
            "    \"icon_count\": 3,\n"
            "    \"description\": \"Work\",\n"
            "    \"display_metadata\": {\n"
            "        \"monitor_count\": 1,\n"
            "        \"screens\": [\n"
            "            {\n"
            "                \"id\": 0,\n"
            "                \"name\": \"Screen 1\",\n"
            "                \"width\": 1920,\n"
            "                \"height\": 1080,\n"
            "                \"pixel_density\": 1.0\n"
            "            }\n"
            "        ],\n"
            "        \"primary_resolution\": \"1920x1080\"\n"
            "    },\n"
            "    \"icons\": {\n"
            "        \"Recycle Bin\": [\n"
            "            30,\n"
            "            3\n"
            "        ],\n"
            "        \"Say \\\"hi\\\"\": [\n"
            "            -100,\n"
            "            40\n"
            "        ],\n"
            "        \"Caf\xC3\xA9 \xE2\x98\x95\": [\n"
            "            96,\n"
            "            2\n"
            "        ]\n"
            "    }\n"
            "}";
        QCOMPARE(fixture.read_backup(kFileName), test::on_disk(expected));
        // The log counts differ on purpose: 5 is what the list view holds, 3 is what remains after
        // the empty and the repeated name are dealt with.
        QCOMPARE(fixture.messages,
                 (QStringList{"Monitor Resolution: 1920x1080", "Found 5 icon(s). Starting scan...",
                              "✓ Saved 3 icon(s) to backup file '1920x1080_20240131_093005.json'",
                              "  (Description: Work)", "Automatic cleanup skipped: max_count is disabled (0)."}));
        QCOMPARE(fixture.shell.open_process_handles(), 0);
        QCOMPARE(fixture.shell.live_blocks(), 0);
        QCOMPARE(fixture.shell.memory_violations(), 0);
        QVERIFY(fixture.shell.redraw_enabled());  // reading never stops redrawing
    }

    // A percentage is reported ahead of each icon, as index * 100 / count rounded down, and 100
    // closes the scan. Three icons give 0, 33, 66 and then 100; with no icons only the closing 100
    // remains, and there is no division by zero.
    void progress_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("four") << 4 << QList<int>{0, 25, 50, 75, 100};
        QTest::newRow("three") << 3 << QList<int>{0, 33, 66, 100};
        QTest::newRow("none") << 0 << QList<int>{100};
    }

    void progress()
    {
        QFETCH(int, items);
        QFETCH(QList<int>, expected);
        std::vector<Icon> icons;
        for (int i = 0; i < items; ++i)
            icons.push_back({QStringLiteral("Icon %1").arg(i), i, i});
        EngineFixture fixture(icons);
        QVERIFY(fixture.engine().save(fixture.log(), fixture.progress_callback()));
        QCOMPARE(QList<int>(fixture.progress.begin(), fixture.progress.end()), expected);
    }

    void empty_desktop_and_no_description()
    {
        EngineFixture fixture;
        // Milliseconds go into the timestamp as a six-digit fraction, so 120 ms becomes .120000,
        // while a whole second has no fraction at all. The file name ignores them.
        fixture.clock_time = fixture.clock_time.addMSecs(120);
        QVERIFY(fixture.engine().save(fixture.log()));
        const auto document = nlohmann::ordered_json::parse(fixture.read_backup(kFileName).toStdString());
        QCOMPARE(document["icon_count"].get<int>(), 0);
        // With no icons the value must still be an object. A JSON library value that was never
        // filled would be written as null, which readers expecting a map could not use.
        QVERIFY(document["icons"].is_object() && document["icons"].empty());
        QCOMPARE(document["description"].get<std::string>(), std::string());
        QCOMPARE(document["timestamp"].get<std::string>(), std::string("2024-01-31T09:30:05.120000"));
        QVERIFY(!fixture.messages.join('\n').contains(QStringLiteral("Description")));
        QVERIFY(fixture.read_backup(kFileName).contains("\"icons\": {}"));
    }

    void long_name_then_short_name()
    {
        // The order matters: if the buffer for names is reused, the short name lands on top of 300
        // old characters. Only a correctly ended string gives "ab" and not "ab" followed by a tail
        // of W.
        const QString long_name(300, u'W');
        EngineFixture fixture({{long_name, 1, 1}, {"ab", 2, 2}});
        const IconMap icons = fixture.engine().get_current_icon_positions();
        QCOMPARE(icons.size(), 2);
        QCOMPARE(icons.entries()[0].first, long_name);
        QCOMPARE(icons.entries()[1].first, QStringLiteral("ab"));
    }

    void unknown_resolution_without_screens()
    {
        EngineFixture fixture({{"A", 1, 1}});
        // No screens and a primary index of -1 mean there is no resolution to name the file after.
        // The save still succeeds, with a fixed word in its place.
        fixture.displays = DisplayRecord::of_screens({}, -1);
        QVERIFY(fixture.engine().save(fixture.log()));
        QVERIFY(QFile::exists(QDir(fixture.backup_dir()).filePath("UnknownResolution_20240131_093005.json")));
        QCOMPARE(fixture.messages.first(), QStringLiteral("Monitor Resolution: UnknownResolution"));
    }

    // A second save within the same second never replaces the first backup:
    // it takes the next second's name, or fails when the clock stands still.
    void same_second_keeps_the_first_backup()
    {
        EngineFixture fixture({{"A", 1, 1}});
        QVERIFY(fixture.engine().save(fixture.log()));
        // The second icon makes the two saves distinguishable: an icon count of 1 in the file
        // afterwards proves that the first backup was not overwritten.
        fixture.shell.set_desktop(test::desktop_of({{"A", 1, 1}, {"B", 2, 2}}));
        QVERIFY(!fixture.engine().save(fixture.log()));
        QCOMPARE(fixture.messages.last(),
                 QStringLiteral("✗ Error saving: a backup named '%1' already exists.").arg(kFileName));
        const QStringList files = QDir(fixture.backup_dir()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(files, QStringList{kFileName});  // no temporary file left behind
        QVERIFY(fixture.read_backup(kFileName).contains("\"icon_count\": 1"));

        fixture.clock_time = fixture.clock_time.addSecs(1);
        QVERIFY(fixture.engine().save(fixture.log()));
        QCOMPARE(QDir(fixture.backup_dir()).entryList(QDir::Files).size(), 2);
    }

    void shell_failures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("scan_started");
        QTest::newRow("open refused") << "open" << false;
        QTest::newRow("allocation fails") << "alloc" << false;
        QTest::newRow("read fails") << "read" << true;
        QTest::newRow("write fails") << "write" << true;
        QTest::newRow("name not UTF-16") << "surrogate" << true;
        QTest::newRow("shell gone") << "no desktop" << false;
    }

    // Each row injects one fault and expects the same outcome: save returns false, the last
    // message has a reason after the prefix, and handles and shared memory are given back.
    void shell_failures()
    {
        QFETCH(QString, fault);
        QFETCH(bool, scan_started);
        EngineFixture fixture({{"A", 1, 1}, {"B", 2, 2}});
        fixture.engine();  // looks up the list view before the fault
        test::ShellFaults faults;
        if (fault == "open")
            faults.deny_open_process = true;
        if (fault == "alloc")
            faults.fail_allocation = true;
        if (fault == "read")
            faults.reads_before_failure = 2;
        if (fault == "write")
            faults.writes_before_failure = 1;
        if (fault == "surrogate") {
            auto desktop = fixture.shell.desktop();
            // A low surrogate without its high half is not valid UTF-16 and has no UTF-8 form, so
            // the name could not be stored faithfully. The whole save fails instead of writing an
            // altered name.
            desktop.icons[1].name = u"B\xDC00";
            fixture.shell.set_desktop(desktop);
        }
        if (fault == "no desktop")
            fixture.shell.set_layout(platform::DesktopLayout::None);
        fixture.shell.set_faults(faults);

        QVERIFY(!fixture.engine().save(fixture.log(), fixture.progress_callback()));
        QVERIFY(fixture.messages.last().startsWith(QStringLiteral("✗ Error saving: ")));
        QVERIFY(fixture.messages.last().size() > QStringLiteral("✗ Error saving: ").size());
        // The resolution and "Found" lines are logged only once the process is open and the memory
        // allocated. Faults before that leave the error alone, later ones leave three messages.
        QCOMPARE(fixture.messages.size(), scan_started ? 3 : 1);
        QVERIFY(QDir(fixture.backup_dir()).isEmpty());
        QCOMPARE(fixture.shell.open_process_handles(), 0);
        QCOMPARE(fixture.shell.live_blocks(), 0);
        // 100 stands for a finished scan, so a failed one must not report it.
        QVERIFY(std::find(fixture.progress.begin(), fixture.progress.end(), 100) == fixture.progress.end());
    }

    void file_system_failure()
    {
        EngineFixture fixture({{"A", 1, 1}});
        fixture.engine();
        // The engine makes its backup directory when it is constructed, so the directory has to be
        // removed after that for the write to fail.
        QVERIFY(QDir(fixture.backup_dir()).removeRecursively());
        QVERIFY(!fixture.engine().save(fixture.log()));
        QVERIFY(fixture.messages.last().startsWith(QStringLiteral("✗ Error saving (I/O): ")));
        QCOMPARE(fixture.shell.open_process_handles(), 0);
        QCOMPARE(fixture.shell.live_blocks(), 0);
    }

    void failed_write_leaves_nothing_behind()
    {
        REQUIRE_FILE_SIZE_LIMIT();
        EngineFixture fixture({{"A", 1, 1}});
        const QByteArray previous = "{\"icons\": {}}";
        const QString other = QStringLiteral("1920x1080_20240130_080000.json");
        fixture.write_backup(other, previous);
        fixture.engine();

        // A disk that fills up mid-write: files may not grow past 16 bytes.
        bool saved = false;
        {
            // Sixteen bytes end inside the first key, since the brace, newline, indentation and
            // "timestamp" in quotes already take 17. The inner block confines the limit to the
            // save, so the result is kept outside and checked later.
            const test::FileSizeLimit limit(16);
            saved = fixture.engine().save(fixture.log());
        }

        QVERIFY(!saved);
        QCOMPARE(fixture.messages.last(),
                 QStringLiteral("✗ Error saving (I/O): the file could not be written completely (is the disk full?)"));
        QCOMPARE(fixture.read_backup(other), previous);
        QCOMPARE(QDir(fixture.backup_dir()).entryList(QDir::Files | QDir::Hidden), QStringList{other});
    }

    void names_keep_every_code_point()
    {
        // Qt's own conversions read a leading U+FEFF or U+FFFE as a byte-order mark.
        const QString bom_zero = QChar(0xFEFF) + QStringLiteral("Zero");
        const QString swapped = QChar(0xFFFE) + QStringLiteral("ab");
        // If the leading U+FEFF were swallowed, the first name would collapse into the plain
        // "Zero" and the count would be 2 instead of 3.
        EngineFixture fixture({{bom_zero, 1, 2}, {"Zero", 3, 4}, {swapped, 5, 6}});
        QVERIFY(fixture.engine().save(fixture.log()));
        const auto document = nlohmann::json::parse(fixture.read_backup(kFileName).toStdString());
        QCOMPARE(document["icon_count"].get<int>(), 3);
        const auto& icons = document["icons"];
        QCOMPARE(icons.size(), std::size_t(3));
        // The null default turns a missing key into a failed comparison instead of an exception.
        QCOMPARE(icons.value("\xEF\xBB\xBFZero", nlohmann::json()), nlohmann::json({1, 2}));
        QCOMPARE(icons.value("Zero", nlohmann::json()), nlohmann::json({3, 4}));
        // The literal is split because a and b are hex digits and would otherwise be taken into
        // the \xBE escape.
        QCOMPARE(icons.value("\xEF\xBF\xBE" "ab", nlohmann::json()), nlohmann::json({5, 6}));
        QCOMPARE(fixture.engine().get_current_icon_positions().value(swapped).value_or(QPoint()), QPoint(5, 6));
    }

    void link_at_the_name_is_replaced_not_followed_data()
    {
        QTest::addColumn<bool>("target_exists");
        QTest::newRow("link to a file elsewhere") << true;
        QTest::newRow("dangling link") << false;
    }

    // A link at the backup's name does not count as an existing backup, unlike a regular file,
    // which makes the save fail. The link gives way to a real file.
    void link_at_the_name_is_replaced_not_followed()
    {
#ifdef Q_OS_WIN
        QSKIP("QFile::link makes a shortcut file on Windows, not a link the system follows");
#endif
        QFETCH(bool, target_exists);
        EngineFixture fixture({{"A", 1, 1}});
        const QString target = fixture.directory.filePath(QStringLiteral("outside.txt"));
        if (target_exists) {
            // The block closes the file, and so flushes it, before the save runs.
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a backup");
        }
        const QString path = QDir(fixture.backup_dir()).filePath(kFileName);
        QVERIFY(QFile::link(target, path));

        QVERIFY(fixture.engine().save(fixture.log()));
        QVERIFY(!QFileInfo(path).isSymLink());
        QVERIFY(fixture.read_backup(kFileName).contains("\"icon_count\": 1"));
        // For the dangling link this proves that nothing was created at the far end; for the other
        // row, that the target was not removed.
        QCOMPARE(QFileInfo::exists(target), target_exists);
        if (target_exists) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("not a backup"));
        }
        QCOMPARE(QDir(fixture.backup_dir()).entryList(QDir::Files | QDir::Hidden), QStringList{kFileName});
    }

    void creation_failures()
    {
        EngineFixture fixture;
        fixture.shell.set_layout(platform::DesktopLayout::None);
        // The environment is filled by hand and the engine built directly, because the
        // constructor's exceptions are what is under test.
        EngineEnvironment environment;
        environment.backup_dir = fixture.backup_dir();
        try {
            IconLayoutManager engine(fixture.shell, environment);
            QFAIL("no desktop, no engine");
        } catch (const EngineCreationError& failure) {
            QCOMPARE(QString::fromUtf8(failure.what()),
                     QStringLiteral("Unable to find desktop ListView control. Make sure desktop icons are visible."));
        }

        fixture.shell.set_layout(platform::DesktopLayout::WorkerW);
        environment.backup_dir = fixture.directory.filePath(QStringLiteral("fresh"));
        IconLayoutManager engine(fixture.shell, environment);  // falls back to the enumeration
        QCOMPARE(engine.hwnd_listview(), fixture.shell.listview_handle());
        QVERIFY(QFileInfo(environment.backup_dir).isDir());
        IconLayoutManager again(fixture.shell, environment);  // an existing directory is fine

        // Only the last directory level is created. "fresh" has an existing parent and works, but
        // here two parents are missing, so construction throws.
        environment.backup_dir = fixture.directory.filePath(QStringLiteral("missing/parent/icon_backups"));
        QVERIFY_THROWS_EXCEPTION(EngineCreationError, IconLayoutManager(fixture.shell, environment));
    }

    void current_positions_on_failure_keep_what_was_read()
    {
        // This call takes no log argument, so its error goes to the application log, which must be
        // recorded before the call.
        test::ScopedRecordingLog app_log;
        EngineFixture fixture({{"A", 1, 1}, {"B", 2, 2}, {"C", 3, 3}});
        test::ShellFaults faults;
        // Two reads per icon use up the four, and the first read for C fails. Constructing the
        // engine must not use any of them, or B would be incomplete.
        faults.reads_before_failure = 4;  // A and B are read in full
        fixture.shell.set_faults(faults);
        const IconMap icons = fixture.engine().get_current_icon_positions();
        QCOMPARE(icons.size(), 2);
        QCOMPARE(icons.value(QStringLiteral("B")).value(), QPoint(2, 2));
        QCOMPARE(app_log.lines().size(), 1);
        QVERIFY(app_log.lines()[0].startsWith(QStringLiteral("Error reading current icon positions: ")));
        QCOMPARE(fixture.shell.live_blocks(), 0);
        QCOMPARE(fixture.shell.open_process_handles(), 0);

        fixture.shell.set_faults({});
        fixture.shell.set_layout(platform::DesktopLayout::None);
        // Without a desktop the result is an empty map, not an exception.
        QVERIFY(fixture.engine().get_current_icon_positions().empty());
    }
};

// Runs the tests without a GUI application; screen data comes from the fixture's display record.
QTEST_GUILESS_MAIN(TestEngineSave)
#include "tst_engine_save.moc"
