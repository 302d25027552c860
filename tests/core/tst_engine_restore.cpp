/*
 * Exercises restoring icon positions from backup files, with an emulated shell in place of the
 * desktop. A test puts icons on the emulated desktop, writes a backup file or lets the engine save
 * one, runs the restore and then looks at the positions, the messages and the journal of shell
 * events. The journal is cleared just before the restore where its contents are compared, so that
 * setting up leaves no trace in it. Failures are expected as a result without success and a
 * message; text that is not UTF-8 is the case that arrives as an exception. Whatever happens after
 * the shell was touched, redrawing must be on again and no process handle or memory block may be
 * left over.
 */
#include <QDir>
#include <QFile>
#include <QtTest>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include "core/backup/backup_file.h"
#include "core/backup/backup_reader.h"
#include "support/instrumented_shell.h"
#include "support/engine_fixture.h"
#include "core/backup/backup_names.h"

using namespace tavrino;
using tavrino::test::EngineFixture;
using tavrino::test::Icon;

namespace {

// The extra text is spliced in front of "icons" as it is, so it has to end with a comma or be
// empty.
QByteArray backup_with_icons(const QByteArray& icons, const QByteArray& extra = "\"description\": \"Tag\", ")
{
    return "{" + extra + "\"icons\": " + icons + "}";
}

// Finds the first icon with the given name. For repeated names it would hide the later ones, which
// is why the test with twins reads the icon list directly.
QPoint position_of(const platform::EmulatedShell& shell, const QString& name)
{
    for (const auto& icon : shell.desktop().icons) {
        if (icon.name == name.toStdU16String())
            return {icon.x, icon.y};
    }
    // A position no test expects, so an icon that is missing makes the comparison fail instead of
    // passing by chance.
    return {INT_MIN, INT_MIN};
}

// The name carries data: resolution 1920x1080 and the time 2024/01/31 09:30:05, which the messages
// repeat. The file content is not consulted for either.
const QString kSaved1080 = QStringLiteral("1920x1080_20240131_093005.json");

} // namespace

class TestEngineRestore : public QObject {
    Q_OBJECT

private slots:
    void round_trip_after_moving_icons()
    {
        EngineFixture fixture({{"A", 10, 10}, {"B", 20, 20}, {"C", 30, 30}, {"D", -40, 40}});
        QVERIFY(fixture.engine().save({}));
        // The same four icons in another order and at other places. Restoring must go by name;
        // going by the old index would put C where A belongs.
        fixture.shell.set_desktop(test::desktop_of({{"C", 1, 1}, {"A", 2, 2}, {"D", 3, 3}, {"B", 4, 4}}));
        fixture.shell.clear_journal();

        // The empty file name asks for the newest backup, here the one just saved.
        const RestoreResult result = fixture.engine().restore(fixture.log(), {}, fixture.progress_callback());
        QVERIFY(result.success);
        // The record returned is the one stored in the backup, which the caller can compare with
        // the displays attached now.
        QCOMPARE(result.display_metadata.value(), fixture.displays);
        QCOMPARE(position_of(fixture.shell, "A"), QPoint(10, 10));
        QCOMPARE(position_of(fixture.shell, "D"), QPoint(-40, 40));
        QCOMPARE(fixture.messages,
                 (QStringList{"Attempting to restore from backup: '1920x1080_20240131_093005.json'",
                              "Saved Resolution (from filename): 1920x1080",
                              "Restoring layout (saved: 2024/01/31 09:30:05)", "  Description: ",
                              "✓ Restored 4 icon(s)"}));
        // Four icons give eight steps, and step k reports 100k/8 rounded down: 12.5 becomes 12 and
        // 37.5 becomes 37. The list starts at 0 and ends at 100.
        QCOMPARE(QList<int>(fixture.progress.begin(), fixture.progress.end()),
                 (QList<int>{0, 12, 25, 37, 50, 62, 75, 87, 100}));
        // Redrawing is stopped first. At the end it is switched on and the view repainted before
        // the memory block and the process handle are released.
        QCOMPARE(fixture.shell.journal(),
                 (std::vector<std::string>{"redraw 0", "redraw 1", "invalidate", "free", "close process"}));
        QCOMPARE(fixture.shell.open_process_handles(), 0);
        QCOMPARE(fixture.shell.live_blocks(), 0);
    }

    // The live resolution is 2560x1440 in each row, and the saved one comes from the file name.
    // The rows cover the scaling switch together with names that give another, the same or no
    // usable resolution.
    void scaling_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("second");
        QTest::addColumn<QString>("note");  // the line after the description, if any
        // Both factors are 2560/1920 = 1440/1080 = 1.333. The results are cut toward zero: 50
        // becomes 66.67 and then 66, and -100 becomes -133.33 and then -133.
        QTest::newRow("scaled up") << true << kSaved1080 << QPoint(133, 66) << QPoint(-133, 26)
                                   << "✓ Adaptive Scaling enabled: X=1.333, Y=1.333";
        QTest::newRow("scaling off") << false << kSaved1080 << QPoint(100, 50) << QPoint(-100, 20)
                                     << "⚠ Warning: Resolution mismatch!";
        // With equal resolutions there is nothing to scale and nothing to warn about, so the line
        // after the description is already the result.
        QTest::newRow("same resolution") << true << "2560x1440_20240131_093005.json" << QPoint(100, 50)
                                         << QPoint(-100, 20) << "";
        QTest::newRow("malformed name, scaling on") << true << "my layout.json" << QPoint(100, 50) << QPoint(-100, 20)
                                                    << "";
        // Without a resolution in the name the layout cannot be shown to match, so the warning
        // appears. The same file with scaling on stays silent and unscaled.
        QTest::newRow("malformed name, scaling off") << false << "my layout.json" << QPoint(100, 50)
                                                     << QPoint(-100, 20) << "⚠ Warning: Resolution mismatch!";
        // A saved size of zero cannot serve as a divisor, so the positions are used unchanged.
        QTest::newRow("zero resolution in name") << true << "0x0_20240131_093005.json" << QPoint(100, 50)
                                                 << QPoint(-100, 20) << "";
    }

    void scaling()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, file);
        QFETCH(QPoint, first);
        QFETCH(QPoint, second);
        QFETCH(QString, note);
        EngineFixture fixture({{"First", 0, 0}, {"Second", 0, 0}});
        fixture.displays = test::metadata_for_resolution(2560, 1440);
        // The stored display record says 800x600: only the file name counts.
        fixture.write_backup(file, backup_with_icons(R"({"First": [100, 50], "Second": [-100, 20]})",
                                                     R"("display_metadata": {"primary_resolution": "800x600"}, )"));
        const RestoreResult result = fixture.engine().restore(fixture.log(), file, {}, enabled);
        QVERIFY(result.success);
        QCOMPARE(position_of(fixture.shell, "First"), first);
        QCOMPARE(position_of(fixture.shell, "Second"), second);
        const QString after_description = fixture.messages.value(4);
        if (note.isEmpty())
            QCOMPARE(after_description, QStringLiteral("✓ Restored 2 icon(s)"));
        else
            QCOMPARE(after_description, note);
        if (!parse_backup_filename(file).is_well_formed()) {
            QCOMPARE(fixture.messages[1], QStringLiteral("Saved Resolution (from filename): N/A"));
            QCOMPARE(fixture.messages[2], QStringLiteral("Restoring layout (saved: N/A)"));
        }
    }

    void skipped_and_missing_members()
    {
        // The backup gets ten icons but the desktop has the first eight, so icons 8 and 9 are the
        // ones to be skipped.
        std::vector<Icon> live;
        QByteArray icons = "{";
        for (int i = 0; i < 10; ++i) {
            if (i < 8)
                live.push_back({QStringLiteral("Icon %1").arg(i), 0, 0});
            // The first arg() fills the separator, and the second replaces each %2. For i = 7 this
            // gives: , "Icon 7": [7, 7]
            icons += QStringLiteral("%1\"Icon %2\": [%2, %2]").arg(i ? ", " : "").arg(i).toUtf8();
        }
        icons += "}";
        EngineFixture fixture(live);
        fixture.write_backup(kSaved1080, "{\"icons\": " + icons + "}");
        const RestoreResult result = fixture.engine().restore(fixture.log(), kSaved1080);
        QVERIFY(result.success);
        // The file has neither a display record nor a description. The first gives an empty
        // optional, the second is shown as N/A, unlike a stored empty description, which is shown
        // as blank.
        QVERIFY(!result.display_metadata);
        QVERIFY(fixture.messages.contains(QStringLiteral("  Description: N/A")));
        // Missing icons do not make the restore fail. They are counted and reported in a line
        // after the restored ones.
        QCOMPARE(fixture.messages.mid(fixture.messages.size() - 2),
                 (QStringList{"✓ Restored 8 icon(s)", "⚠ Skipped 2 icon(s) (not found on desktop)"}));
        QCOMPARE(position_of(fixture.shell, "Icon 7"), QPoint(7, 7));
    }

    void empty_icons_succeed()
    {
        EngineFixture fixture({{"A", 5, 5}});
        // An empty dictionary is a valid backup, unlike a missing one. Progress must still reach
        // 100, so that a progress display can finish.
        fixture.write_backup(kSaved1080, backup_with_icons("{}"));
        fixture.shell.clear_journal();
        QVERIFY(fixture.engine().restore(fixture.log(), kSaved1080, fixture.progress_callback()).success);
        QCOMPARE(fixture.messages.last(), QStringLiteral("✓ Restored 0 icon(s)"));
        QCOMPARE(position_of(fixture.shell, "A"), QPoint(5, 5));
        QCOMPARE(fixture.progress.back(), 100);
    }

    void unreadable_files_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("syntax") << QByteArray("{\"icons\": {") << "✗ Error: Invalid backup file format: ";
        // The mark makes the file invalid even though the JSON after it is complete; it is not
        // skipped.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF{\"icons\": {}}")
                                         << "✗ Error: Invalid backup file format: ";
        QTest::newRow("empty file") << QByteArray() << "✗ Error: Invalid backup file format: ";
        // Copied and compared by recursion, a million levels would overflow the stack.
        QTest::newRow("metadata nested a million deep")
            << "{\"display_metadata\": " + QByteArray(1000000, '[') + QByteArray(1000000, ']') + ", \"icons\": {}}"
            << "✗ Error: Invalid backup file format: nesting deeper than 512 levels";
        // These rows are valid JSON, but the top level or "icons" is not a dictionary, so they get
        // the message about structure and not the one about format.
        QTest::newRow("array") << QByteArray("[1, 2]")
                               << "✗ Error: Invalid backup structure (missing 'icons' dictionary).";
        QTest::newRow("no icons") << QByteArray("{\"description\": \"x\"}")
                                  << "✗ Error: Invalid backup structure (missing 'icons' dictionary).";
        QTest::newRow("icons as list") << QByteArray("{\"icons\": [[\"A\", [1, 2]]]}")
                                       << "✗ Error: Invalid backup structure (missing 'icons' dictionary).";
    }

    void unreadable_files()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        EngineFixture fixture({{"A", 5, 5}});
        fixture.write_backup(kSaved1080, content);
        // Called once ahead of time so that anything the engine does to the shell on first use is
        // finished before the journal is cleared.
        fixture.engine();
        fixture.shell.clear_journal();
        const RestoreResult result = fixture.engine().restore(fixture.log(), kSaved1080);
        QVERIFY(!result.success);
        QVERIFY(!result.display_metadata);
        QVERIFY2(fixture.messages.last().startsWith(message), qPrintable(fixture.messages.last()));
        // The file name, the resolution and the error, and nothing else: reading stops before the
        // line that announces the layout.
        QCOMPARE(fixture.messages.size(), 3);
        QVERIFY(fixture.shell.journal().empty());  // the list view was never touched
    }

    void not_utf8_reaches_the_caller()
    {
        EngineFixture fixture({{"A", 5, 5}});
        // 0xE9 on its own is not valid UTF-8. This failure is kept apart from a syntax error: it
        // leaves restore() as an exception, and the caller has to catch it.
        fixture.write_backup(kSaved1080, "{\"icons\": {\"caf\xE9\": [1, 2]}}");
        QVERIFY_THROWS_EXCEPTION(BackupEncodingError, fixture.engine().restore(fixture.log(), kSaved1080));
        QCOMPARE(fixture.shell.open_process_handles(), 0);
    }

    void nothing_to_restore()
    {
        EngineFixture fixture({{"A", 5, 5}});
        fixture.engine();
        // The number of messages before the restore. It must not change, which shows that the
        // engine looks for the file before it asks the list view for anything.
        const int before = fixture.shell.messages_sent();
        RestoreResult result = fixture.engine().restore(fixture.log());
        QVERIFY(!result.success);
        // With no backups there is no file name to announce, so the error is the one message.
        QCOMPARE(fixture.messages, QStringList{"✗ Error: Backup file not found."});
        result = fixture.engine().restore(fixture.log(), QStringLiteral("absent.json"));
        QVERIFY(!result.success);
        QCOMPARE(fixture.shell.messages_sent(), before);
        QVERIFY(fixture.shell.journal().empty());
    }

    void directory_instead_of_file_is_an_io_failure()
    {
        EngineFixture fixture({{"A", 5, 5}});
        // The directory has the name of a well-formed backup, so it is found like one and fails
        // when it is read. The message names I/O and not the format.
        QDir(fixture.backup_dir()).mkdir(kSaved1080);
        QVERIFY(!fixture.engine().restore(fixture.log(), kSaved1080).success);
        QVERIFY(fixture.messages.last().startsWith(QStringLiteral("✗ Error reading backup file (I/O): ")));
    }

    void absolute_path_is_used_as_given()
    {
        EngineFixture fixture({{"A", 5, 5}});
        // This lies outside the backup directory. The resolution is still taken from the last part
        // of the path, not from the path as a whole.
        const QString elsewhere = fixture.directory.filePath(QStringLiteral("2560x1440_20240101_000000.json"));
        QFile file(elsewhere);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(backup_with_icons(R"({"A": [7, 8]})"));
        file.close();
        QVERIFY(fixture.engine().restore(fixture.log(), elsewhere).success);
        QCOMPARE(position_of(fixture.shell, "A"), QPoint(7, 8));
        QCOMPARE(fixture.messages[1], QStringLiteral("Saved Resolution (from filename): 2560x1440"));
    }

    void shell_failures_resume_redrawing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("journal");
        QTest::addColumn<QPoint>("a");  // where A ends up
        // Without a process handle nothing has been allocated, so the journal has no "free" or
        // "close process". Redrawing had already been stopped and must still be resumed.
        QTest::newRow("open refused") << "open" << QStringList{"redraw 0", "redraw 1", "invalidate"} << QPoint(5, 5);
        // The first read succeeds and the next one fails, so the memory block and the handle exist
        // by then and both have to be released.
        QTest::newRow("read fails") << "read"
                                    << QStringList{"redraw 0", "redraw 1", "invalidate", "free", "close process"}
                                    << QPoint(5, 5);
        QTest::newRow("name not UTF-16") << "surrogate"
                                         << QStringList{"redraw 0", "redraw 1", "invalidate", "free", "close process"}
                                         << QPoint(5, 5);
        // The closing calls belong to the restore: their failure is its failure, reported, never thrown.
        QTest::newRow("repaint fails") << "invalidate_rect" << QStringList{"redraw 0", "redraw 1", "free", "close process"}
                                       << QPoint(1, 1);
    }

    void shell_failures_resume_redrawing()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, journal);
        QFETCH(QPoint, a);
        EngineFixture fixture({{"A", 5, 5}, {"B", 6, 6}});
        fixture.write_backup(kSaved1080, backup_with_icons(R"({"A": [1, 1]})", R"("display_metadata": {"monitor_count": 1}, )"));
        fixture.engine();
        test::ShellFaults faults;
        faults.deny_open_process = fault == "open";
        // A count of 1 lets one read through before the failure; -1 is used for the rows in which
        // reading is not the fault.
        faults.reads_before_failure = fault == "read" ? 1 : -1;
        if (fault == "invalidate_rect")
            faults.throwing_calls = {"invalidate_rect"};
        fixture.shell.set_faults(faults);
        if (fault == "surrogate") {
            auto desktop = fixture.shell.desktop();
            // The bad name belongs to B, while the backup moves just A. A still stays at (5, 5),
            // so the names are read completely before the first icon is moved.
            desktop.icons[1].name = std::u16string(1, char16_t(0xD83D));  // a lone surrogate
            fixture.shell.set_desktop(desktop);
        }
        fixture.shell.clear_journal();
        RestoreResult result;
        // An exception here would break the promise being tested. Catching it turns it into a
        // failed test that shows its text.
        try {
            result = fixture.engine().restore(fixture.log(), kSaved1080);
        } catch (const std::exception& failure) {
            QFAIL(failure.what());
        }
        QVERIFY(!result.success);
        // The display record is handed back even though the restore failed, because the file had
        // been read before the shell was used.
        QCOMPARE(result.display_metadata.value().monitor_count.value, std::optional<long long>(1));
        QVERIFY(fixture.messages.last().startsWith(QStringLiteral("✗ Error restoring: ")));
        // No success line may appear anywhere. In the repaint row A has already been moved, so
        // success must not be announced before the closing calls are done.
        QVERIFY(!fixture.messages.join('\n').contains(QStringLiteral("✓")));
        QStringList seen;
        for (const std::string& event : fixture.shell.journal())
            seen << QString::fromStdString(event);
        QCOMPARE(seen, journal);
        QVERIFY(fixture.shell.redraw_enabled());
        QCOMPARE(fixture.shell.open_process_handles(), 0);
        QCOMPARE(fixture.shell.live_blocks(), 0);
        QCOMPARE(position_of(fixture.shell, "A"), a);
    }

    void names_keep_every_code_point()
    {
        // Qt's own conversions read a leading U+FEFF or U+FFFE as a byte-order mark.
        const QString bom_zero = QChar(0xFEFF) + QStringLiteral("Zero");
        // If the leading U+FFFE were taken for a byte-order mark, the bytes of the following
        // letters would be swapped: U+0061 and U+0062 would turn into U+6100 and U+6200. An icon
        // with just that name is on the desktop and must stay at (0, 0).
        const QString swapped = QChar(0xFFFE) + QStringLiteral("ab");
        EngineFixture fixture({{"Zero", 0, 0}, {bom_zero, 0, 0}, {swapped, 0, 0}, {"\u6100\u6200", 0, 0}});
        // The bytes EF BB BF and EF BF BE are U+FEFF and U+FFFE inside names, not at the start of
        // the file. The literal is split before "ab" because a and b are hex digits and would be
        // read as part of the \xBE escape.
        fixture.write_backup(kSaved1080, backup_with_icons("{\"\xEF\xBB\xBFZero\": [1, 2], \"Zero\": [3, 4], "
                                                           "\"\xEF\xBF\xBE" "ab\": [5, 6]}"));
        QVERIFY(fixture.engine().restore(fixture.log(), kSaved1080).success);
        QCOMPARE(position_of(fixture.shell, bom_zero), QPoint(1, 2));
        QCOMPARE(position_of(fixture.shell, "Zero"), QPoint(3, 4));
        QCOMPARE(position_of(fixture.shell, swapped), QPoint(5, 6));
        QCOMPARE(position_of(fixture.shell, "\u6100\u6200"), QPoint(0, 0));
    }

    void only_regular_files_are_read_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
#ifndef Q_OS_WIN  // devices and FIFOs in the file system are Unix's
        // Reading this device would not come to an end, so the kind of file has to be checked and
        // not just its size.
        QTest::newRow("endless device") << "device" << "not a regular file";
        // Opening a FIFO for reading normally waits for a writer. As it has the name of the newest
        // backup, a restore without a file name would pick it up and hang.
        QTest::newRow("FIFO named like the newest backup") << "fifo" << "not a regular file";
#endif
        QTest::newRow("larger than any backup") << "huge"
                                                << "the file is larger than the limit of 64 MiB";
    }

    void only_regular_files_are_read()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        EngineFixture fixture({{"A", 5, 5}});
        fixture.engine();
        const QString path = QDir(fixture.backup_dir()).filePath(kSaved1080);
        QString requested;  // empty: the newest backup
        if (kind == "device") {
            requested = QStringLiteral("/dev/zero");
        } else if (kind == "fifo") {
#ifndef Q_OS_WIN
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One byte over the limit is the smallest size that must be refused.
            QVERIFY(file.resize(MAX_BACKUP_FILE_BYTES + 1));  // sparse: costs no disk
        }
        fixture.shell.clear_journal();
        const RestoreResult result = fixture.engine().restore(fixture.log(), requested);
        QVERIFY(!result.success);
        QCOMPARE(fixture.messages.last(), QStringLiteral("✗ Error reading backup file (I/O): ") + reason);
        QVERIFY(fixture.shell.journal().empty());
    }

    void positions_data()
    {
        QTest::addColumn<QByteArray>("icons");
        QTest::addColumn<bool>("scaling");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QPoint>("a");  // where A ends up
        // The list view takes 16-bit coordinates, and larger values wrap: 40000 - 65536 = -25536
        // and -40000 + 65536 = 25536. The next row holds the limits themselves, which pass
        // unchanged.
        QTest::newRow("wraps at 16 bits") << QByteArray(R"({"A": [40000, -40000]})") << false << true
                                          << QPoint(-25536, 25536);
        QTest::newRow("int16 limits") << QByteArray(R"({"A": [-32768, 32767]})") << false << true
                                      << QPoint(-32768, 32767);
        // The value is 2^64 - 1. Its lowest 16 bits are all set, which is -1 as a signed number,
        // so integers above the signed 64-bit range must not fail.
        QTest::newRow("huge integer") << QByteArray(R"({"A": [18446744073709551615, 3]})") << false << true
                                      << QPoint(-1, 3);
        // Fractions are refused without scaling, even when one of the two numbers is whole, and
        // the icon stays where it was.
        QTest::newRow("floats without scaling") << QByteArray(R"({"A": [1.5, 2]})") << false << false << QPoint(5, 5);
        // With the factor 1.333, -100.6 becomes -134.13 and 30.9 becomes 41.2, both cut toward
        // zero. Scaling produces fractions anyway, so fractional input is accepted here.
        QTest::newRow("floats with scaling") << QByteArray(R"({"A": [-100.6, 30.9]})") << true << true
                                             << QPoint(-134, 41);
        QTest::newRow("one coordinate") << QByteArray(R"({"A": [1]})") << false << false << QPoint(5, 5);
        QTest::newRow("three coordinates") << QByteArray(R"({"A": [1, 2, 3]})") << false << false << QPoint(5, 5);
        QTest::newRow("text") << QByteArray(R"({"A": ["1", "2"]})") << true << false << QPoint(5, 5);
        QTest::newRow("object") << QByteArray(R"({"A": {"x": 1, "y": 2}})") << false << false << QPoint(5, 5);
        // An entry is checked when its icon is about to be moved. An icon that is not on the
        // desktop is skipped before that, whatever its value looks like.
        QTest::newRow("bad entry of a missing icon is skipped") << QByteArray(R"({"Gone": "x", "A": [9, 9]})") << false
                                                                << true << QPoint(9, 9);
    }

    void positions()
    {
        QFETCH(QByteArray, icons);
        QFETCH(bool, scaling);
        QFETCH(bool, success);
        QFETCH(QPoint, a);
        EngineFixture fixture({{"A", 5, 5}});
        // The file name says 1920x1080, so the rows with scaling on use the factor 1.333 in both
        // directions.
        fixture.displays = test::metadata_for_resolution(2560, 1440);
        fixture.write_backup(kSaved1080, backup_with_icons(icons));
        const RestoreResult result = fixture.engine().restore(fixture.log(), kSaved1080, {}, scaling);
        QCOMPARE(result.success, success);
        QCOMPARE(position_of(fixture.shell, "A"), a);
        if (!success)
            QVERIFY(fixture.messages.last().startsWith(QStringLiteral("✗ Error restoring: ")));
        QVERIFY(fixture.shell.redraw_enabled());
    }

    void icons_moved_before_a_bad_entry_stay()
    {
        EngineFixture fixture({{"A", 5, 5}, {"B", 6, 6}, {"C", 7, 7}});
        // Entries are applied one after another, and nothing is undone on failure. A has moved
        // when B with its single coordinate stops the restore, and C is not reached.
        fixture.write_backup(kSaved1080, backup_with_icons(R"({"A": [1, 1], "B": [2], "C": [3, 3]})"));
        QVERIFY(!fixture.engine().restore(fixture.log(), kSaved1080).success);
        QCOMPARE(position_of(fixture.shell, "A"), QPoint(1, 1));
        QCOMPARE(position_of(fixture.shell, "B"), QPoint(6, 6));
        QCOMPARE(position_of(fixture.shell, "C"), QPoint(7, 7));
    }

    void repeated_live_names_map_to_the_last_item()
    {
        EngineFixture fixture({{"Twin", 1, 1}, {"Twin", 2, 2}});
        fixture.write_backup(kSaved1080, backup_with_icons(R"({"Twin": [50, 60]})"));
        QVERIFY(fixture.engine().restore(fixture.log(), kSaved1080).success);
        // Two icons share one name, and the backup can hold just one position for it. The later
        // item on the desktop gets it and the first stays put. The list is read by index here
        // because position_of() would return the first twin.
        const auto icons = fixture.shell.desktop().icons;
        QCOMPARE(QPoint(icons[0].x, icons[0].y), QPoint(1, 1));
        QCOMPARE(QPoint(icons[1].x, icons[1].y), QPoint(50, 60));
    }
};

QTEST_GUILESS_MAIN(TestEngineRestore)
#include "tst_engine_restore.moc"
