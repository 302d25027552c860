/*
 * Scrambles the icons of a simulated desktop and checks where they land, what the caller is told
 * and in which order the shell is called. The fixture ties together the shell, the engine and the
 * recorded messages and progress. Tests that look at the journal or count messages call engine()
 * first, so that the traffic of setting it up is not taken for part of the scramble. The failure
 * tests follow one rule: however a scramble ends, the desktop must be redrawing again.
 */
#include <QtTest>
#include <algorithm>

#include "support/instrumented_shell.h"
#include "platform/listview_records.h"
#include "platform/win32_constants.h"
#include "support/engine_fixture.h"

using namespace tavrino;
using tavrino::test::EngineFixture;
using tavrino::test::Icon;

namespace {

// Every third icon, starting with the first, has an empty name, and all start at (0, 0). With 5
// icons, numbers 0 and 3 are nameless, so code that finds icons by name would miss them or mix
// them up.
std::vector<Icon> icons(int count)
{
    std::vector<Icon> result;
    for (int i = 0; i < count; ++i)
        result.push_back({i % 3 == 0 ? QString() : QStringLiteral("Icon %1").arg(i), 0, 0});
    return result;
}

// The journal holds short events for redrawing and repainting; calls_of() below gives the system
// calls with their arguments. Both become string lists so that QCOMPARE can compare the whole
// sequence.
QStringList journal_of(const test::InstrumentedShell& shell)
{
    QStringList events;
    for (const std::string& event : shell.journal())
        events << QString::fromStdString(event);
    return events;
}

QStringList calls_of(const test::InstrumentedShell& shell)
{
    QStringList calls;
    for (const std::string& call : shell.calls())
        calls << QString::fromStdString(call);
    return calls;
}

} // namespace

class TestScramble : public QObject {
    Q_OBJECT

private slots:
    void positions_stay_inside_the_margin_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::newRow("one full-HD monitor") << QRect(0, 0, 1920, 1080);
        // The virtual screen can start at negative coordinates. Here x must lie from -1180 to
        // 1820, so the margin has to be added to the left edge, not to zero.
        QTest::newRow("monitor left of the primary") << QRect(-1280, -200, 3200, 1280);
        // Leaves just two values on each axis: 100 and 201 - 100 = 101.
        QTest::newRow("smallest usable") << QRect(0, 0, 201, 201);
    }

    void positions_stay_inside_the_margin()
    {
        QFETCH(QRect, screen);
        EngineFixture fixture(icons(500));
        fixture.shell.set_virtual_screen({screen.x(), screen.y(), screen.width(), screen.height()});
        fixture.engine();
        fixture.shell.clear_journal();
        QVERIFY(fixture.engine().scramble_icons(fixture.log()));
        QSet<int> distinct_x;
        for (const auto& icon : fixture.shell.desktop().icons) {
            // Uses left() + width() because QRect::right() is one less than that sum.
            QVERIFY2(icon.x >= screen.left() + 100 && icon.x <= screen.left() + screen.width() - 100,
                     qPrintable(QString::number(icon.x)));
            QVERIFY(icon.y >= screen.top() + 100 && icon.y <= screen.top() + screen.height() - 100);
            distinct_x.insert(icon.x);
        }
        // Even with two possible values, 500 random picks practically never all agree.
        QVERIFY(distinct_x.size() > 1);  // every icon moved, empty names included, not to one spot
        QCOMPARE(fixture.messages, (QStringList{"Redrawing disabled for scrambling...",
                                                "Found 500 icon(s). Starting random positioning...",
                                                "✓ Scrambled positions for 500 icon(s)."}));
        QCOMPARE(journal_of(fixture.shell), (QStringList{"redraw 0", "redraw 1", "invalidate"}));
        // The virtual screen is read width, height, left, top; redrawing goes off, then on, then a full repaint.
        QCOMPARE(calls_of(fixture.shell), (QStringList{"GetSystemMetrics(SM_CXVIRTUALSCREEN)",
                                                       "GetSystemMetrics(SM_CYVIRTUALSCREEN)",
                                                       "GetSystemMetrics(SM_XVIRTUALSCREEN)",
                                                       "GetSystemMetrics(SM_YVIRTUALSCREEN)",
                                                       "SendMessageW(SysListView32, WM_SETREDRAW, 0, 0)",
                                                       "SendMessageW(SysListView32, WM_SETREDRAW, 1, 0)",
                                                       "InvalidateRect(SysListView32, NULL, TRUE)"}));
    }

    void progress_and_empty_desktop()
    {
        EngineFixture five(icons(5));
        QVERIFY(five.engine().scramble_icons(five.log(), five.progress_callback()));
        // Starts at 0 and then reports once per icon: 1 of 5 is 20, the last one 100.
        QCOMPARE(QList<int>(five.progress.begin(), five.progress.end()), (QList<int>{0, 20, 40, 60, 80, 100}));

        EngineFixture none;
        none.engine();
        // Creating the engine sends messages too, so only the difference is counted.
        const int before = none.shell.messages_sent();
        QVERIFY(none.engine().scramble_icons(none.log(), none.progress_callback()));
        QCOMPARE(none.messages[1], QStringLiteral("Found 0 icon(s). Starting random positioning..."));
        QCOMPARE(none.messages[2], QStringLiteral("✓ Scrambled positions for 0 icon(s)."));
        QCOMPARE(none.shell.messages_sent() - before, 3);  // redraw off, item count, redraw on: no position
    }

    void too_small_a_screen_fails_and_resumes_redrawing()
    {
        EngineFixture fixture({{"A", 7, 8}});
        // One pixel less than the smallest usable width: both margins use up all 200 and no
        // position is left. The height is ample, so a single bad axis is enough to fail.
        fixture.shell.set_virtual_screen({0, 0, 200, 1080});
        fixture.engine();
        fixture.shell.clear_journal();
        QVERIFY(!fixture.engine().scramble_icons(fixture.log()));
        QVERIFY(fixture.messages.last().startsWith(QStringLiteral("✗ Error scrambling icons: ")));
        // Redrawing was already off when the failure came, so the error path has to switch it on
        // and repaint.
        QCOMPARE(journal_of(fixture.shell), (QStringList{"redraw 0", "redraw 1", "invalidate"}));
        // The range is checked before any icon is touched.
        QCOMPARE(fixture.shell.desktop().icons[0].x, 7);
    }

    void failures_are_reported_and_redrawing_resumes_data()
    {
        QTest::addColumn<QString>("call");  // the one that throws
        QTest::addColumn<QStringList>("journal");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("moved");
        // Redrawing is switched on even though it was never switched off: the error path does it
        // without asking how far the scramble got.
        QTest::newRow("before redrawing stops") << "get_system_metrics" << QStringList{"redraw 1", "invalidate"}
                                                << QStringList{"✗ Error scrambling icons: simulated failure of get_system_metrics"}
                                                << false;
        // The closing repaint is part of the scramble: no success before it, no exception after.
        QTest::newRow("the closing repaint") << "invalidate_rect" << QStringList{"redraw 0", "redraw 1"}
                                             << QStringList{"Redrawing disabled for scrambling...",
                                                            "Found 1 icon(s). Starting random positioning...",
                                                            "✗ Error scrambling icons: simulated failure of invalidate_rect"}
                                             << true;
    }

    void failures_are_reported_and_redrawing_resumes()
    {
        QFETCH(QString, call);
        QFETCH(QStringList, journal);
        QFETCH(QStringList, messages);
        QFETCH(bool, moved);
        EngineFixture fixture({{"A", 7, 8}});
        fixture.engine();
        test::ShellFaults faults;
        faults.throwing_calls = {call.toStdString()};
        // Set after the engine exists, so the failure hits the scramble and not the set-up.
        fixture.shell.set_faults(faults);
        fixture.shell.clear_journal();
        // Starts as true so that only a returned false can pass the check below.
        bool scrambled = true;
        try {
            scrambled = fixture.engine().scramble_icons(fixture.log(), fixture.progress_callback());
        } catch (const std::exception& failure) {
            // Errors must come back as false plus a message; an exception that reaches the caller
            // fails the test.
            QFAIL(failure.what());
        }
        QVERIFY(!scrambled);
        QCOMPARE(fixture.messages, messages);
        QCOMPARE(journal_of(fixture.shell), journal);
        QVERIFY(fixture.shell.redraw_enabled());
        // When only the closing repaint fails, the icon has already moved and is not put back.
        QCOMPARE(fixture.shell.desktop().icons[0].x != 7, moved);
        // With one icon its only step would be 100, so 100 has to wait until the repaint has
        // succeeded. Otherwise a failed scramble would look complete.
        QVERIFY(std::find(fixture.progress.begin(), fixture.progress.end(), 100) == fixture.progress.end());
    }
};

QTEST_GUILESS_MAIN(TestScramble)
#include "tst_scramble.moc"
