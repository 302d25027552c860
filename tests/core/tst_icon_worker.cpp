/*
 * Runs an IconWorker in its own thread against an instrumented shell and a temporary set of
 * backups, then checks the signals it sent, the shell calls it made and the state it left. A test
 * builds an EngineFixture, makes a worker for one mode and passes it with a Recorder to run(),
 * which returns once the finished signal has arrived. The signals cross from the worker's thread
 * to the main one, so nothing is recorded unless the main event loop turns.
 */
#include <QtTest>

#include "support/instrumented_shell.h"
#include "core/backup/backup_file.h"
#include "core/backup/backup_reader.h"
#include "support/engine_fixture.h"
#include "support/text_mode.h"
#include "core/engine/icon_worker.h"

using namespace tavrino;
using tavrino::test::EngineFixture;

namespace {

// Lives on the main thread and records, in arrival order, what a worker reports.
class Recorder : public QObject {
    Q_OBJECT

public:
    // Call this before start(), or early signals are missed. Passing this as the context makes Qt
    // queue each call to the recorder's thread, so the members are touched by the main thread
    // alone and need no lock.
    void watch(IconWorker& worker)
    {
        connect(&worker, &IconWorker::log_signal, this, [this](const QString& text) { events << "log:" + text; });
        connect(&worker, &IconWorker::progress_signal, this,
                [this](int percent) { events << QStringLiteral("progress:%1").arg(percent); progress << percent; });
        connect(&worker, &IconWorker::finished_signal, this, [this](bool ok, const MaybeMetadata& data) {
            // A bool passed to arg() is written as a number, giving "finished:1" or "finished:0";
            // the unknown mode test compares that text.
            events << QStringLiteral("finished:%1").arg(ok);
            ++finished;
            success = ok;
            metadata = data;
            on_main_thread = QThread::currentThread() == thread();
        });
    }

    // Picks the log lines out of the mixed event list, in arrival order, and drops the four
    // characters of "log:".
    QStringList logs() const
    {
        QStringList lines;
        for (const QString& event : events) {
            if (event.startsWith(QLatin1String("log:")))
                lines << event.mid(4);
        }
        return lines;
    }

    QStringList events;
    QList<int> progress;
    int finished = 0;
    bool success = false;
    bool on_main_thread = false;
    MaybeMetadata metadata;
};

void run(IconWorker& worker, Recorder& recorder)
{
    recorder.watch(worker);
    worker.start();
    // Waits by turning the event loop for at most 30 seconds. Calling wait() first would block the
    // loop, and the queued signals could not arrive.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.finished, 1, 30000);
    worker.wait();
    // The thread has ended, so this delivers whatever it still had queued. Only then can the next
    // checks prove that finished came once and came last.
    QCoreApplication::processEvents();
    QCOMPARE(recorder.finished, 1);
    QVERIFY(recorder.events.last().startsWith(QLatin1String("finished:")));
    QVERIFY(recorder.on_main_thread);
}

} // namespace

class TestIconWorker : public QObject {
    Q_OBJECT

private slots:
    void save_refreshes_the_desktop()
    {
        EngineFixture fixture({{"A", 1, 1}, {"B", 2, 2}, {"C", 3, 3}, {"D", 4, 4}});
        IconWorker worker(QStringLiteral("save"), fixture.engine(), {}, QStringLiteral("Tag"), 5);
        Recorder recorder;
        run(worker, recorder);
        QVERIFY(recorder.success);
        // Four icons give steps of 25 percent, with 0 reported before the first one.
        QCOMPARE(recorder.progress, (QList<int>{0, 25, 50, 75, 100}));
        const QStringList logs = recorder.logs();
        QCOMPARE(logs.mid(logs.size() - 2),
                 (QStringList{"Forcing desktop refresh...", "Desktop refresh signal sent successfully."}));
        // The 5 given to the worker is the cleanup limit; the backup just written is the only one,
        // so nothing is deleted.
        QVERIFY(logs.contains(QStringLiteral("Cleanup skipped: Current count (1) is within the limit (5).")));
        // The save itself only reads; these are the refresh's calls, each argument as Explorer needs it.
        QCOMPARE(fixture.shell.calls(),
                 (std::vector<std::string>{
                     "SendMessageW(SysListView32, WM_SETREDRAW, 1, 0)", "InvalidateRect(SysListView32, NULL, TRUE)",
                     "SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, L\"IconMetrics\", SMTO_ABORTIFHUNG, 5000)"}));
        QVERIFY(!recorder.metadata);
    }

    // The icons are already saved when the refresh is sent, so a window that does not answer costs
    // a warning and not the success.
    void hung_window_only_warns()
    {
        EngineFixture fixture({{"A", 1, 1}});
        test::ShellFaults faults;
        faults.hang_on_broadcast = true;
        fixture.shell.set_faults(faults);
        IconWorker worker(QStringLiteral("save"), fixture.engine());
        Recorder recorder;
        run(worker, recorder);
        QVERIFY(recorder.success);
        QVERIFY(recorder.logs().last().startsWith(QStringLiteral("Warning: Failed to send desktop refresh signals: ")));
    }

    void failed_save_sends_no_refresh()
    {
        EngineFixture fixture({{"A", 1, 1}});
        // The first engine() call is made while the shell still works, so the fault can only hit
        // the save itself.
        fixture.engine();
        test::ShellFaults faults;
        faults.deny_open_process = true;
        fixture.shell.set_faults(faults);
        IconWorker worker(QStringLiteral("save"), fixture.engine());
        Recorder recorder;
        run(worker, recorder);
        QVERIFY(!recorder.success);
        // A single line means the worker stopped at the error: the refresh would have logged
        // "Forcing desktop refresh..." after it.
        QCOMPARE(recorder.logs().size(), 1);
        QVERIFY(recorder.logs()[0].startsWith(QStringLiteral("✗ Error saving: ")));
    }

    void restore_delivers_the_stored_metadata()
    {
        EngineFixture fixture({{"A", 1, 1}});
        fixture.write_backup(QStringLiteral("1920x1080_20240131_093005.json"),
                             R"({"display_metadata": {"monitor_count": 2}, "icons": {"A": [5, 6]}})");
        IconWorker worker(QStringLiteral("restore"), fixture.engine(), QStringLiteral("1920x1080_20240131_093005.json"));
        Recorder recorder;
        run(worker, recorder);
        QVERIFY(recorder.success);
        QCOMPARE(recorder.metadata.value().monitor_count.value, std::optional<long long>(2));
        // The icon began at x = 1 and the backup says 5, so the restore really moved it.
        QCOMPARE(fixture.shell.desktop().icons[0].x, 5);
    }

    void restore_of_a_file_that_is_not_utf8_is_critical()
    {
        EngineFixture fixture({{"A", 1, 1}});
        // The byte 0xFE cannot occur in UTF-8, so decoding fails before the icon positions can be
        // used.
        fixture.write_backup(QStringLiteral("1920x1080_20240131_093005.json"), "{\"icons\": {\"\xFE\": [5, 6]}}");
        // No file name is given; the restore still reaches the one backup in the directory, as the
        // decoding error shows.
        IconWorker worker(QStringLiteral("restore"), fixture.engine());
        Recorder recorder;
        run(worker, recorder);
        QVERIFY(!recorder.success);
        QVERIFY(!recorder.metadata);
        QVERIFY(recorder.logs().last().startsWith(QStringLiteral("✗ CRITICAL ERROR: 'utf-8' codec can't decode byte 0xfe")));
    }

    void scramble_backs_up_first()
    {
        EngineFixture fixture({{"A", 1, 1}, {"B", 2, 2}, {"C", 3, 3}, {"D", 4, 4}});
        IconWorker worker(QStringLiteral("scramble"), fixture.engine());
        Recorder recorder;
        run(worker, recorder);
        QVERIFY(recorder.success);
        // The backup fills the first half and the scramble the second. Each step of 25 is halved
        // and rounded down, so 25 becomes 12 and 75 becomes 37; 50 appears twice, as the end of
        // one half and the start of the other.
        QCOMPARE(recorder.progress, (QList<int>{0, 12, 25, 37, 50, 50, 62, 75, 87, 100}));
        const QStringList logs = recorder.logs();
        QCOMPARE(logs.first(), QStringLiteral("Performing mandatory quick backup before scrambling..."));
        const qsizetype started = logs.indexOf(QStringLiteral("Pre-scramble backup completed successfully. Starting scramble..."));
        // Index 0 is the announcement, so anything above 1 guarantees at least one backup line for
        // the loop below to check.
        QVERIFY(started > 1);
        for (const QString& line : logs.mid(1, started - 1))
            QVERIFY2(line.startsWith(QStringLiteral("  [Pre-Scramble Backup] ")), qPrintable(line));
        // A limit of 0 switches cleanup off, so the backup made before a scramble pushes out no
        // older one.
        QVERIFY(logs.contains(
            QStringLiteral("  [Pre-Scramble Backup] Automatic cleanup skipped: max_count is disabled (0).")));
        QVERIFY(!logs.contains(QStringLiteral("Forcing desktop refresh...")));
        QCOMPARE(logs.last(), QStringLiteral("✓ Scrambled positions for 4 icon(s)."));
        // The exact name can be asked for because the fixture yields a known resolution and time.
        const QByteArray backup = fixture.read_backup(QStringLiteral("1920x1080_20240131_093005.json"));
        QVERIFY(backup.contains("\"description\": \"Backup before Scramble\""));
        QVERIFY(backup.contains(test::on_disk(QByteArray("\"A\": [\n            1,\n            1\n        ]"))));
    }

    void scramble_without_backup_touches_nothing()
    {
        EngineFixture fixture({{"A", 1, 1}});
        fixture.engine();
        QVERIFY(QDir(fixture.backup_dir()).removeRecursively());  // the backup cannot be written
        IconWorker worker(QStringLiteral("scramble"), fixture.engine());
        Recorder recorder;
        run(worker, recorder);
        QVERIFY(!recorder.success);
        QCOMPARE(recorder.logs().last(), QStringLiteral("✗ Pre-scramble backup failed. Aborting scramble operation."));
        // The position is unchanged: the scramble must not begin until a backup exists to return
        // to.
        QCOMPARE(fixture.shell.desktop().icons[0].x, 1);
    }

    void unknown_mode_only_finishes()
    {
        EngineFixture fixture({{"A", 1, 1}});
        IconWorker worker(QStringLiteral("dance"), fixture.engine());
        Recorder recorder;
        run(worker, recorder);
        // Comparing the whole event list shows that no log or progress signal was sent either.
        QCOMPARE(recorder.events, QStringList{"finished:0"});
    }

    void destroying_a_running_worker_waits_for_it()
    {
        // Two thousand icons make the save long enough that the worker is likely still busy when
        // it is destroyed.
        std::vector<test::Icon> many;
        for (int i = 0; i < 2000; ++i)
            many.push_back({QStringLiteral("Icon %1").arg(i), i, i});
        EngineFixture fixture(many);
        // Declared outside the block so that it outlives the worker and can still receive its
        // queued signals.
        Recorder recorder;
        {
            auto worker = std::make_unique<IconWorker>(QStringLiteral("save"), fixture.engine());
            recorder.watch(*worker);
            worker->start();
        }  // destroyed while saving
        // Queued calls belong to the receiver, so they are delivered here even though their sender
        // is gone.
        QCoreApplication::processEvents();
        QCOMPARE(recorder.finished, 1);
        // Destruction lets the save run to its end rather than cutting it short, and the handle
        // count below shows that it cleaned up.
        QVERIFY(recorder.success);
        QCOMPARE(fixture.shell.open_process_handles(), 0);
    }
};

QTEST_GUILESS_MAIN(TestIconWorker)
#include "tst_icon_worker.moc"
