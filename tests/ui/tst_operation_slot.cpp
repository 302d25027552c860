// The window's operation slot: one operation at a time, the pre-hide backup
// beside it finished before the next operation starts, counters of what
// succeeded, and workers freed once their threads have ended.
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include "core/settings/settings_keys.h"
#include "support/engine_fixture.h"
#include "ui/main_window/operation_slot.h"

using namespace tavrino;
using tavrino::test::EngineFixture;

namespace {

std::vector<test::Icon> many_icons(int count)
{
    std::vector<test::Icon> icons;
    for (int i = 0; i < count; ++i)
        icons.push_back({QStringLiteral("Icon %1").arg(i), i % 1900, i / 1900 * 40});
    return icons;
}

IconWorkerTask save_task(const EngineFixture& fixture)
{
    return IconWorkerTask{QStringLiteral("save"), {}, QStringLiteral("Slot"), 0, false, fixture.displays};
}

} // namespace

class TestOperationSlot : public QObject {
    Q_OBJECT

private slots:
    void one_operation_at_a_time_counted_when_it_succeeds()
    {
        EngineFixture fixture({{QStringLiteral("A"), 1, 2}});
        QSettings settings(fixture.directory.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        OperationSlot slot(fixture.engine(), settings);
        QSignalSpy finished(&slot, &OperationSlot::finished);
        QSignalSpy progress(&slot, &OperationSlot::progress);

        QPointer<IconWorker> worker = slot.start(save_task(fixture));
        QVERIFY(worker);
        QVERIFY(slot.busy());
        QCOMPARE(slot.start(save_task(fixture)), nullptr);  // busy: dropped
        QVERIFY(finished.wait(10000));
        QVERIFY(!slot.busy());
        QCOMPARE(finished.first().at(0).toString(), QStringLiteral("save"));
        QCOMPARE(finished.first().at(1).toBool(), true);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(settings.value(QLatin1String(SettingsKeys::STATS_TOTAL_SAVES)).toInt(), 1);
        QTRY_VERIFY(!worker);  // freed once its thread ended

        // A restore of a file that is not there fails and counts nothing.
        QVERIFY(slot.start(IconWorkerTask{QStringLiteral("restore"), QStringLiteral("gone.json"), {}, 0, false,
                                          fixture.displays}));
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.last().at(1).toBool(), false);
        QVERIFY(!settings.contains(QLatin1String(SettingsKeys::STATS_TOTAL_RESTORES)));
    }

    // Saves run one after the other: an operation waits for the pre-hide backup.
    void the_side_backup_ends_before_an_operation_starts()
    {
        EngineFixture fixture(many_icons(20000));
        QSettings settings(fixture.directory.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        OperationSlot slot(fixture.engine(), settings);
        QSignalSpy side_finished(&slot, &OperationSlot::side_finished);

        QPointer<IconWorker> side = slot.start_side(save_task(fixture));
        QVERIFY(side);
        QCOMPARE(slot.start_side(save_task(fixture)), nullptr);  // one at a time
        QVERIFY(!slot.busy());  // the side backup does not occupy the slot
        slot.start(IconWorkerTask{QStringLiteral("restore"), QStringLiteral("gone.json"), {}, 0, false,
                                  fixture.displays});
        QVERIFY(side && side->isFinished());
        QVERIFY(side_finished.wait(10000) || !side_finished.isEmpty());
        QCOMPARE(side_finished.first().at(0).toBool(), true);
        QTRY_VERIFY(!side);  // freed once its thread ended
        QTRY_VERIFY(!slot.busy());
    }
};

QTEST_GUILESS_MAIN(TestOperationSlot)
#include "tst_operation_slot.moc"
