// The layout lock on the stand-in shell: a moved icon goes back once the
// desktop is quiet, and only while the lock is on and the window lets it;
// new icons go to the first free cell. The lock polls every 10 ms here.
#include <QSignalSpy>
#include <QtTest>

#include "core/lock/layout_lock.h"
#include "support/engine_fixture.h"

using namespace tavrino;
using tavrino::test::EngineFixture;
using tavrino::test::Icon;

namespace {

const LayoutLockTiming kFast{10, 10};

// The stand-in desktop's grid: columns 76 apart from x = 20, rows 102 apart from y = 2.
QPoint cell(int col, int row) { return {20 + col * 76, 2 + row * 102}; }

std::vector<Icon> first_column(int rows)
{
    std::vector<Icon> icons;
    for (int row = 0; row < rows; ++row)
        icons.push_back({QStringLiteral("Icon %1").arg(row), cell(0, row).x(), cell(0, row).y()});
    icons.push_back({QStringLiteral("Second column"), cell(1, 0).x(), cell(1, 0).y()});
    return icons;
}

std::optional<QPoint> where(IconLayoutManager& engine, const QString& name)
{
    return engine.get_current_icon_positions().value(name);
}

// Something other than the lock moves an icon.
void move_from_outside(IconLayoutManager& engine, const QString& name, QPoint to)
{
    QVERIFY(engine.move_icons({{name, to}}, {}));
}

// Lets the lock poll for a while (about ten of its readings).
void let_it_poll()
{
    QTest::qWait(150);
}

} // namespace

class TestLayoutLock : public QObject {
    Q_OBJECT

private slots:
    void a_moved_icon_goes_back_with_one_line()
    {
        EngineFixture fixture(first_column(4));
        LayoutLock lock(fixture.engine(), {}, kFast);
        QSignalSpy lines(&lock, &LayoutLock::log_line);
        QSignalSpy corrected(&lock, &LayoutLock::corrected);
        lock.set_locked(true);
        QTRY_VERIFY(lock.kept().has_value());

        move_from_outside(fixture.engine(), QStringLiteral("Icon 2"), QPoint(900, 500));
        QTRY_COMPARE(where(fixture.engine(), QStringLiteral("Icon 2")), cell(0, 2));
        QTRY_COMPARE(corrected.count(), 1);
        QCOMPARE(corrected.at(0).at(0).toStringList(), QStringList{QStringLiteral("Icon 2")});
        QCOMPARE(lines.count(), 1);
        QVERIFY2(lines.at(0).at(0).toString().contains(QStringLiteral("Icon 2")), qPrintable(lines.at(0).at(0).toString()));
        // Once back, nothing more happens.
        let_it_poll();
        QCOMPARE(corrected.count(), 1);
        QCOMPARE(where(fixture.engine(), QStringLiteral("Icon 0")), cell(0, 0));
    }

    // Nothing is put back before the desktop has been quiet for `quiet_ms`
    // (here 400 ms), however often it is read meanwhile.
    void it_waits_for_a_quiet_desktop()
    {
        EngineFixture fixture(first_column(4));
        LayoutLock lock(fixture.engine(), {}, LayoutLockTiming{10, 400});
        lock.set_locked(true);
        QTRY_VERIFY(lock.kept().has_value());
        QElapsedTimer since_move;
        move_from_outside(fixture.engine(), QStringLiteral("Icon 2"), QPoint(900, 500));
        since_move.start();
        QTest::qWait(150);
        if (since_move.elapsed() < 400)  // a loaded machine may have slept longer
            QCOMPARE(where(fixture.engine(), QStringLiteral("Icon 2")), QPoint(900, 500));
        QTRY_COMPARE(where(fixture.engine(), QStringLiteral("Icon 2")), cell(0, 2));
        QVERIFY(since_move.elapsed() >= 400);
    }

    // Idle, it reads at its interval and no more often (50 ms here).
    void idle_it_reads_at_its_interval()
    {
        EngineFixture fixture(first_column(4));
        LayoutLock lock(fixture.engine(), {}, LayoutLockTiming{50, 10});
        lock.set_locked(true);
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(300);
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(lock.readings() <= elapsed / 50 + 2, qPrintable(QString::number(lock.readings())));
        QVERIFY(lock.readings() >= 1);
    }

    // A notice while a reading runs is not lost: another reading follows.
    // Readings are not moves: the window's commands are not held up by them.
    void a_check_during_a_reading_reads_again()
    {
        EngineFixture fixture(first_column(4));
        LayoutLock lock(fixture.engine(), {}, LayoutLockTiming{100000, 10});
        lock.set_locked(true);
        QTRY_COMPARE(lock.readings(), 1);
        lock.check();
        QVERIFY(!lock.correcting());
        lock.check();  // the reading has not been dealt with yet
        QTRY_COMPARE(lock.readings(), 3);
        QTest::qWait(50);
        QCOMPARE(lock.readings(), 3);
    }

    // A desktop that cannot be read is no layout to keep.
    void an_unreadable_desktop_is_not_kept()
    {
        EngineFixture fixture(first_column(4));
        LayoutLock lock(fixture.engine(), {}, kFast);
        test::ShellFaults faults;
        faults.reads_before_failure = 0;
        fixture.shell.set_faults(faults);
        lock.set_locked(true);
        QTRY_VERIFY(lock.readings() >= 3);
        QVERIFY(!lock.kept().has_value());
        fixture.shell.set_faults({});
        QTRY_VERIFY(lock.kept().has_value());
        QCOMPARE(lock.kept()->size(), 5);
        move_from_outside(fixture.engine(), QStringLiteral("Icon 1"), QPoint(900, 500));
        QTRY_COMPARE(where(fixture.engine(), QStringLiteral("Icon 1")), cell(0, 1));
    }

    // Placing new icons without the lock, the layout it compares with is the
    // desktop as last read: a move by the user is simply taken in.
    void unlocked_the_kept_layout_follows_the_desktop()
    {
        EngineFixture fixture(first_column(4));
        LayoutLock lock(fixture.engine(), {}, kFast);
        lock.set_placement(NewIconPlacement::TopLeft);
        QTRY_VERIFY(lock.kept().has_value());
        move_from_outside(fixture.engine(), QStringLiteral("Icon 1"), QPoint(900, 500));
        QTRY_COMPARE(lock.kept()->value(QStringLiteral("Icon 1")), QPoint(900, 500));
        QCOMPARE(where(fixture.engine(), QStringLiteral("Icon 1")), QPoint(900, 500));
    }

    // The engine's move of named icons: redrawing off around the moves, then
    // on again and the whole view repainted, as a restore does; a shell that
    // fails there fails the move with a line in the log.
    void moving_named_icons()
    {
        EngineFixture fixture(first_column(4));
        fixture.engine();
        fixture.shell.clear_journal();
        const auto moved = fixture.engine().move_icons({{"Icon 1", QPoint(500, 500)}, {"Gone", QPoint(1, 1)}}, fixture.log());
        QCOMPARE(moved, std::optional<QStringList>(QStringList{"Icon 1"}));
        QCOMPARE(where(fixture.engine(), QStringLiteral("Icon 1")), QPoint(500, 500));
        QStringList calls;
        for (const std::string& call : fixture.shell.calls())
            calls << QString::fromStdString(call);
        QCOMPARE(calls, (QStringList{"SendMessageW(SysListView32, WM_SETREDRAW, 0, 0)",
                                     "SendMessageW(SysListView32, WM_SETREDRAW, 1, 0)",
                                     "InvalidateRect(SysListView32, NULL, TRUE)"}));
        QVERIFY(fixture.messages.isEmpty());

        test::ShellFaults faults;
        faults.throwing_calls.insert("invalidate_rect");
        fixture.shell.set_faults(faults);
        QVERIFY(!fixture.engine().move_icons({{"Icon 1", QPoint(20, 104)}}, fixture.log()));
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY2(fixture.messages[0].startsWith(QStringLiteral("✗ Error moving icons: ")), qPrintable(fixture.messages[0]));
    }

    void unlocked_a_move_stays()
    {
        EngineFixture fixture(first_column(4));
        LayoutLock lock(fixture.engine(), {}, kFast);
        lock.set_locked(true);
        QTRY_VERIFY(lock.kept().has_value());
        lock.set_locked(false);
        QSignalSpy corrected(&lock, &LayoutLock::corrected);
        move_from_outside(fixture.engine(), QStringLiteral("Icon 1"), QPoint(900, 500));
        let_it_poll();
        QCOMPARE(where(fixture.engine(), QStringLiteral("Icon 1")), QPoint(900, 500));
        QCOMPARE(corrected.count(), 0);
    }

    // Off and on again, the lock keeps the layout as it is then.
    void locking_again_keeps_the_layout_of_then()
    {
        EngineFixture fixture(first_column(4));
        LayoutLock lock(fixture.engine(), {}, kFast);
        lock.set_locked(true);
        QTRY_VERIFY(lock.kept().has_value());
        lock.set_locked(false);
        move_from_outside(fixture.engine(), QStringLiteral("Icon 1"), QPoint(900, 500));
        lock.set_locked(true);
        QTRY_VERIFY(lock.kept().has_value());
        QCOMPARE(lock.kept()->value(QStringLiteral("Icon 1")), QPoint(900, 500));
        let_it_poll();
        QCOMPARE(where(fixture.engine(), QStringLiteral("Icon 1")), QPoint(900, 500));
    }

    // An arrangement made through the program (a restore) becomes the kept layout.
    void retaking_keeps_the_arrangement_made()
    {
        EngineFixture fixture(first_column(4));
        bool may_act = true;
        LayoutLock lock(fixture.engine(), [&] { return may_act; }, kFast);
        lock.set_locked(true);
        QTRY_VERIFY(lock.kept().has_value());
        may_act = false;  // the restore runs
        move_from_outside(fixture.engine(), QStringLiteral("Icon 3"), cell(5, 5));
        lock.retake();
        may_act = true;
        QTRY_VERIFY(lock.kept().has_value());
        QCOMPARE(lock.kept()->value(QStringLiteral("Icon 3")), cell(5, 5));
        let_it_poll();
        QCOMPARE(where(fixture.engine(), QStringLiteral("Icon 3")), cell(5, 5));
    }

    // While an operation runs or the icons are hidden, nothing is read or moved.
    void nothing_happens_while_the_window_says_no()
    {
        EngineFixture fixture(first_column(4));
        bool may_act = true;
        LayoutLock lock(fixture.engine(), [&] { return may_act; }, kFast);
        lock.set_locked(true);
        QTRY_VERIFY(lock.kept().has_value());
        may_act = false;
        move_from_outside(fixture.engine(), QStringLiteral("Icon 0"), QPoint(900, 500));
        let_it_poll();
        QCOMPARE(where(fixture.engine(), QStringLiteral("Icon 0")), QPoint(900, 500));
        may_act = true;
        QTRY_COMPARE(where(fixture.engine(), QStringLiteral("Icon 0")), cell(0, 0));
    }

    void a_new_icon_goes_to_the_first_free_cell_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<NewIconPlacement>("placement");
        QTest::addColumn<QPoint>("cell");
        QTest::newRow("top left, unlocked") << false << NewIconPlacement::TopLeft << cell(0, 4);
        QTest::newRow("top left, locked") << true << NewIconPlacement::TopLeft << cell(0, 4);
        QTest::newRow("bottom right") << false << NewIconPlacement::BottomRight << cell(24, 9);
    }

    void a_new_icon_goes_to_the_first_free_cell()
    {
        QFETCH(bool, locked);
        QFETCH(NewIconPlacement, placement);
        QFETCH(QPoint, cell);
        EngineFixture fixture(first_column(4));
        LayoutLock lock(fixture.engine(), {}, kFast);
        QSignalSpy lines(&lock, &LayoutLock::log_line);
        lock.set_locked(locked);
        lock.set_placement(placement);
        QTRY_VERIFY(lock.kept().has_value());

        std::vector<Icon> icons = first_column(4);
        icons.push_back({QStringLiteral("New shortcut"), 900, 500});
        fixture.shell.set_desktop(test::desktop_of(icons));
        QTRY_COMPARE(where(fixture.engine(), QStringLiteral("New shortcut")), cell);
        QCOMPARE(lines.count(), 1);
        QVERIFY(lines.at(0).at(0).toString().contains(QStringLiteral("New shortcut")));
        // It is part of the layout now: the lock keeps it there.
        QTRY_COMPARE(lock.kept()->value(QStringLiteral("New shortcut")), cell);
    }

    // An icon a backup knows was on this desktop before: it is not new.
    void an_icon_of_a_backup_stays_where_it_appears()
    {
        EngineFixture fixture(first_column(4));
        fixture.write_backup(QStringLiteral("1920x1080_20240101_120000.json"),
                             R"({"description": "x", "icons": {"Returning": [900, 500]}})");
        LayoutLock lock(fixture.engine(), {}, kFast);
        QSignalSpy corrected(&lock, &LayoutLock::corrected);
        lock.set_placement(NewIconPlacement::TopLeft);
        QTRY_VERIFY(lock.kept().has_value());
        std::vector<Icon> icons = first_column(4);
        icons.push_back({QStringLiteral("Returning"), 700, 300});
        fixture.shell.set_desktop(test::desktop_of(icons));
        QTRY_VERIFY(lock.kept()->contains(QStringLiteral("Returning")));
        let_it_poll();
        QCOMPARE(where(fixture.engine(), QStringLiteral("Returning")), QPoint(700, 300));
        QCOMPARE(corrected.count(), 0);
    }

    // A shell that refuses the move is reported once, not at every reading.
    void a_failing_move_is_logged_once()
    {
        EngineFixture fixture(first_column(4));
        LayoutLock lock(fixture.engine(), {}, kFast);
        QSignalSpy lines(&lock, &LayoutLock::log_line);
        lock.set_locked(true);
        QTRY_VERIFY(lock.kept().has_value());
        move_from_outside(fixture.engine(), QStringLiteral("Icon 2"), QPoint(900, 500));
        test::ShellFaults faults;
        faults.throwing_calls.insert("get_system_metrics");
        fixture.shell.set_faults(faults);
        QTRY_COMPARE(lines.count(), 1);
        let_it_poll();
        QCOMPARE(lines.count(), 1);
        QVERIFY2(lines.at(0).at(0).toString().startsWith(QStringLiteral("✗")), qPrintable(lines.at(0).at(0).toString()));
        // Once the shell works again, the icon goes back and that is said.
        fixture.shell.set_faults({});
        QTRY_COMPARE(lines.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TestLayoutLock)
#include "tst_layout_lock.moc"
