// What a restore will do: the scaling it applies, where each icon goes, and
// which icons move, are in place or are missing.
#include <QtTest>

#include "core/engine/restore_plan.h"

using namespace tavrino;
using json = nlohmann::ordered_json;

class TestRestorePlan : public QObject {
    Q_OBJECT

private slots:
    // The saved position of "A" is (100, 100). Up to 4 px off on both axes still counts as in
    // place; 5 px on either axis alone means a move.
    void counts_data()
    {
        QTest::addColumn<QPoint>("now");
        QTest::addColumn<int>("will_move");
        QTest::newRow("same") << QPoint(100, 100) << 0;
        QTest::newRow("4 px both") << QPoint(104, 96) << 0;
        QTest::newRow("5 px in x") << QPoint(105, 100) << 1;
        QTest::newRow("5 px in y") << QPoint(100, 95) << 1;
    }
    void counts()
    {
        QFETCH(QPoint, now);
        QFETCH(int, will_move);
        IconMap desktop;
        desktop.set(QStringLiteral("New"), QPoint(300, 300));
        desktop.set(QStringLiteral("A"), now);
        // With "A" at (105, 100) the plan has one icon to move and none in place. "Gone" is saved
        // but not on the desktop, and "Bad" has text for its y.
        const RestorePlan plan = plan_restore(json::parse(R"({"A": [100, 100], "Gone": [1, 1], "Bad": [1, "x"]})"),
                                              desktop, {});
        QCOMPARE(plan.will_move, will_move);
        // "A" is the only icon both saved and present, so it is counted either here or in
        // will_move.
        QCOMPARE(plan.in_place, 1 - will_move);
        QCOMPARE(plan.not_on_desktop, 1);  // "New" counts nowhere, "Bad" has no position
        // "A" and "Gone": a target depends only on a readable saved position, not on the icon
        // being on the desktop.
        QCOMPARE(plan.targets.size(), 2);
    }

    // "active" tells whether positions are scaled, "differ" only whether the two resolutions are
    // unequal. The second stays true when scaling is switched off or a resolution cannot be read.
    void scaling_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("differ");
        QTest::addColumn<QPointF>("target");  // of a saved (301, 199)
        QTest::newRow("doubled") << "1280x720" << "2560x1440" << true << true << true << QPointF(602, 398);
        // The factor is 0.5, so 301 gives 150.5 and 199 gives 99.5; the fraction is dropped, not
        // rounded.
        QTest::newRow("halved, cut toward zero") << "2560x1440" << "1280x720" << true << true << true << QPointF(150, 99);
        QTest::newRow("not asked") << "1280x720" << "2560x1440" << false << false << true << QPointF(301, 199);
        QTest::newRow("same resolution") << "1920x1080" << "1920x1080" << true << false << false << QPointF(301, 199);
        // A text that is not width x height yields no factor, so the saved position is used
        // unchanged even though scaling was asked for.
        QTest::newRow("current unknown") << "1280x720" << "UnknownResolution" << true << false << true << QPointF(301, 199);
        QTest::newRow("saved unknown") << "N/A" << "1920x1080" << true << false << true << QPointF(301, 199);
    }
    void scaling()
    {
        QFETCH(QString, saved);
        QFETCH(QString, current);
        QFETCH(bool, enabled);
        QFETCH(bool, active);
        QFETCH(bool, differ);
        QFETCH(QPointF, target);
        const RestoreScaling scaling = restore_scaling(saved, current, enabled);
        QCOMPARE(scaling.active, active);
        QCOMPARE(scaling.resolutions_differ, differ);
        const RestorePlan plan = plan_restore(json::parse(R"({"A": [301, 199]})"), {}, scaling);
        // Comparing with a filled optional also fails when "A" has no target at all.
        QCOMPARE(plan.targets.value(QStringLiteral("A")), std::optional<QPointF>(target));
    }

    // Only a pair of numbers is a position; anything else is left out, as
    // the engine would refuse it.
    void positions_that_are_not_a_pair_of_numbers_data()
    {
        QTest::addColumn<QByteArray>("position");
        QTest::newRow("three numbers") << QByteArray("[1, 2, 3]");
        QTest::newRow("one number") << QByteArray("[1]");
        QTest::newRow("text first") << QByteArray("[\"1\", 2]");
        QTest::newRow("text second") << QByteArray("[1, \"2\"]");
        // Has two members like a valid pair, so looking at the size alone would accept it.
        QTest::newRow("an object of two") << QByteArray("{\"x\": 1, \"y\": 2}");
        QTest::newRow("text") << QByteArray("\"12\"");
        QTest::newRow("null") << QByteArray("null");
    }
    void positions_that_are_not_a_pair_of_numbers()
    {
        QFETCH(QByteArray, position);
        // "B" follows the bad entry to show that one unreadable position does not end the reading
        // of the others.
        const auto icons = json::parse("{\"A\": " + position.toStdString() + ", \"B\": [3, 4]}");
        const RestorePlan plan = plan_restore(icons, {}, {});
        QCOMPARE(plan.targets.size(), 1);
        QVERIFY(plan.targets.contains(QStringLiteral("B")));
        // The desktop is empty, so this is "B"; "A" is left out of the count as well as of the
        // targets.
        QCOMPARE(plan.not_on_desktop, 1);
    }

    // The scaling decided is the plan's, whatever the icons are.
    void a_plan_keeps_its_scaling_without_icons()
    {
        const RestoreScaling scaling = restore_scaling(QStringLiteral("1280x720"), QStringLiteral("2560x1440"), true);
        // An array in place of the object that maps names to positions gives a plan without
        // targets, not an error.
        const RestorePlan plan = plan_restore(json::array(), {}, scaling);
        QVERIFY(plan.scaling.active);
        QCOMPARE(plan.scaling.sx, 2.0);
        QVERIFY(plan.targets.empty());
    }

    void scaling_of_a_backup_comes_from_its_name()
    {
        const auto scaling = restore_scaling_for(QStringLiteral("800x600_20240131_093005.json"),
                                                 RestoreSettings{true, QStringLiteral("1600x900")});
        QVERIFY(scaling.active);
        // The saved size is taken from the start of the file name. The axes scale separately: 1600
        // / 800 = 2 and 900 / 600 = 1.5.
        QCOMPARE(scaling.sx, 2.0);
        QCOMPARE(scaling.sy, 1.5);
    }
};

// Planning is plain computation, so no application object is needed.
QTEST_APPLESS_MAIN(TestRestorePlan)
#include "tst_restore_plan.moc"
