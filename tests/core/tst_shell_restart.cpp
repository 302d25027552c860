// A restarted shell replaces the desktop's windows: the engine made before
// must find the new list view by itself, for every operation.
#include <QtTest>

#include "support/engine_fixture.h"
#include "support/recording_log.h"

using namespace tavrino;
using tavrino::test::EngineFixture;

namespace {

const QString kFoundAgain = QStringLiteral("ℹ The desktop was found again after a restart of the shell.");
// The saved positions are far from those the fixtures start with, so a restore really has to move
// both icons.
const QByteArray kBackup = R"({"timestamp": "2024-01-31T09:00:00", "icon_count": 2,
    "display_metadata": {"monitor_count": 1, "screens": [{"id": 0, "name": "Screen 1", "width": 1920,
    "height": 1080, "pixel_density": 1.0}], "primary_resolution": "1920x1080"},
    "icons": {"A": [300, 400], "B": [500, 600]}})";

enum class Operation { Save, Restore, Scramble, Read };

// Reduces each operation to one success flag. Reading has no flag of its own, so it counts as
// successful when both icons of the fixture come back; it needs a desktop with exactly two.
bool run(EngineFixture& fixture, Operation operation)
{
    switch (operation) {
    case Operation::Save:
        return fixture.engine().save(fixture.log());
    case Operation::Restore:
        // The tests must have written this file before they run a restore.
        return fixture.engine().restore(fixture.log(), QStringLiteral("1920x1080_20240131_090000.json")).success;
    case Operation::Scramble:
        return fixture.engine().scramble_icons(fixture.log());
    case Operation::Read:
        return fixture.engine().get_current_icon_positions().size() == 2;
    }
    // Reached only by a value outside the enumeration, which the cast from int in the test would
    // allow.
    return false;
}

} // namespace

class TestShellRestart : public QObject {
    Q_OBJECT

private slots:
    void every_operation_finds_the_new_list_view_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("save") << int(Operation::Save);
        QTest::newRow("restore") << int(Operation::Restore);
        QTest::newRow("scramble") << int(Operation::Scramble);
        QTest::newRow("current positions") << int(Operation::Read);
    }

    void every_operation_finds_the_new_list_view()
    {
        QFETCH(int, operation);
        // Records the application log, the one place where reading the positions can report that
        // the desktop was found again.
        test::ScopedRecordingLog app_log;
        EngineFixture fixture({{"A", 1, 1}, {"B", 2, 2}});
        fixture.write_backup(QStringLiteral("1920x1080_20240131_090000.json"), kBackup);
        // Makes the engine find the old list view before the restart. Created later, it would meet
        // the new window at once and nothing would have to be found again.
        const platform::WindowHandle before = fixture.engine().hwnd_listview();

        fixture.shell.restart_shell();
        // Guards the test itself: with an unchanged handle, the checks below would prove nothing.
        QVERIFY(fixture.shell.listview_handle() != before);
        QVERIFY(run(fixture, Operation(operation)));
        QCOMPARE(fixture.engine().hwnd_listview(), fixture.shell.listview_handle());
        if (Operation(operation) != Operation::Read)  // reading has no operation log
            QCOMPARE(fixture.messages.count(kFoundAgain), 1);
        QVERIFY(app_log.lines().contains(kFoundAgain));
        // Counts handles left open after the operation, which also ran into the restart.
        QCOMPARE(fixture.shell.open_process_handles(), 0);

        // Found once: the next operation says nothing about it.
        fixture.messages.clear();
        // Backup names carry the time down to the second, so the clock moves on to give a second
        // save a name of its own.
        fixture.clock_time = fixture.clock_time.addSecs(5);
        QVERIFY(run(fixture, Operation(operation)));
        QCOMPARE(fixture.messages.count(kFoundAgain), 0);
    }

    void restored_positions_reach_the_new_shell()
    {
        EngineFixture fixture({{"A", 1, 1}, {"B", 2, 2}});
        fixture.write_backup(QStringLiteral("1920x1080_20240131_090000.json"), kBackup);
        fixture.engine();
        fixture.shell.restart_shell();
        QVERIFY(run(fixture, Operation::Restore));
        const auto icons = fixture.shell.desktop().icons;
        // One coordinate of each icon is enough to show that the positions went to the new
        // windows: "A" has x 300 and "B" has y 600 in the backup.
        QCOMPARE(icons.at(0).x, 300);
        QCOMPARE(icons.at(1).y, 600);
        QVERIFY(fixture.shell.redraw_enabled());
    }

    void a_shell_that_has_not_come_back_fails_the_operation()
    {
        EngineFixture fixture({{"A", 1, 1}});
        fixture.engine();
        // Without any desktop layout there is no list view to find, as while the shell is still
        // starting.
        fixture.shell.set_layout(platform::DesktopLayout::None);
        QVERIFY(!fixture.engine().save(fixture.log()));
        // The message may appear only after a successful search, not for the attempt.
        QCOMPARE(fixture.messages.count(kFoundAgain), 0);
        QVERIFY(fixture.messages.last().startsWith(QStringLiteral("✗ Error saving: ")));

        // It comes back later, with new windows: the same engine goes on.
        fixture.shell.restart_shell();
        fixture.shell.set_layout(platform::DesktopLayout::Progman);
        QVERIFY(fixture.engine().save(fixture.log()));
        // The count covers both saves: none from the failed one, one from this.
        QCOMPARE(fixture.messages.count(kFoundAgain), 1);
    }
};

QTEST_GUILESS_MAIN(TestShellRestart)
#include "tst_shell_restart.moc"
