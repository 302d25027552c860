// Benchmarks of the engine on the simulated shell, the whole program as a
// process, and the backup store. Prints medians of repeated runs.
#include <QApplication>
#include <QMainWindow>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QEventLoop>
#include <QImage>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QTemporaryDir>
#include <ctime>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <functional>
#include <thread>
#include <tuple>
#include <vector>

#include "core/backup/backup_export.h"
#include "core/backup/backup_file.h"
#include "core/backup/backup_reader.h"
#include "core/backup/backup_import.h"
#include "core/backup/backup_store.h"
#include "core/backup/comparator.h"
#include "core/settings/config.h"
#include "core/engine/icon_layout_manager.h"
#include "core/json/json_reader.h"
#include "core/json/json_writer.h"
#include "core/display/layout_keeper.h"
#include "core/lock/layout_lock.h"
#include "core/stats/stats.h"
#include "platform/emulated/emulated_shell.h"
#include "ui/manager/backup_manager_window.h"
#include "ui/main_window/main_window.h"
#include "ui/preview/diff_canvas.h"
#include "ui/preview/diff_preview_widget.h"
#include "ui/preview/restore_preview_dialog.h"
#include "ui/stats/stats_dialog.h"
#include "ui/common/user_interaction.h"
#include "core/backup/backup_names.h"
#include "core/logging/logging_config.h"

using namespace tavrino;

namespace {

// Medians of two pieces of work timed in turn, so that both meet the same
// load on a shared machine; a ratio of the two is then fair.
std::pair<double, double> paired_median_ms(int repetitions, const std::function<void()>& first,
                                           const std::function<void()>& second)
{
    // Needs at least one repetition, since the middle element of an empty list is read at the end.
    std::vector<double> a, b;
    for (int i = 0; i < repetitions; ++i) {
        // Goes through pointers to the two functions and their lists, so that nothing is copied
        // inside the timed loop and each sample lands in its own list.
        for (auto [work, samples] : {std::pair{&first, &a}, std::pair{&second, &b}}) {
            QElapsedTimer timer;
            timer.start();
            (*work)();
            samples->push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    // Each list is sorted on its own, so the two medians may come from different rounds.
    return {a[a.size() / 2], b[b.size() / 2]};
}

// Everything inside `work` is timed, including the destruction of its local objects, so callers
// keep preparation outside it. Needs at least one repetition. With an even number the upper of the
// two middle samples is taken.
double median_ms(int repetitions, const std::function<void()>& work)
{
    std::vector<double> samples;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        samples.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Forty columns, with rows only one pixel apart, so that a large desktop stays within small
// coordinates. Icon 1000 is at (0, 25). From icon 40,000 on the rows start again and positions
// repeat, while the names stay different.
platform::DesktopModel desktop_of(int icons)
{
    platform::DesktopModel desktop;
    for (int i = 0; i < icons; ++i) {
        const QString name = QStringLiteral("Icon %1 — Ünïcode").arg(i);
        desktop.icons.push_back({name.toStdU16String(), (i % 40) * 48, (i / 40) % 1000});
    }
    return desktop;
}

// Processor time of this whole process, every thread included.
double process_cpu_ms()
{
    timespec now{};
    // Time that worker threads spend is included, which matters for work handed to another thread.
    // Time spent waiting or asleep is not.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The layout kept for display changes is read again every few minutes while
// nothing happens: what one read costs, against a save of the same desktop,
// and what it adds up to in an hour at the refresh interval.
void bench_keeper()
{
    std::printf("Last known layout, refreshed every %d min (median of 9, processor time)\n",
                Config::LAYOUT_REFRESH_MS / 60000);
    std::printf("  %8s  %14s  %12s  %16s  %14s\n", "icons", "refresh cpu ms", "save cpu ms", "refresh / save",
                "cpu ms / hour");
    for (int count : {100, 1000}) {
        QTemporaryDir directory;
        platform::EmulatedShell shell(desktop_of(count));
        EngineEnvironment environment;
        environment.backup_dir = directory.path();
        // A fixed screen, given to both the engine and the keeper, so that refresh and save
        // describe the same display.
        const auto metadata = [] {
            return DisplayRecord::of_screens({{QStringLiteral("Bench"), QRect(0, 0, 1920, 1080), 1.0}}, 0);
        };
        environment.displays = metadata;
        // Every save a second later than the one before: each gets a name of its own.
        auto time = std::make_shared<QDateTime>(QDateTime(QDate(2024, 1, 1), QTime(8, 0)));
        // The time is behind a shared pointer so that every copy of this function advances the
        // same clock. A plain captured value would start again in each copy.
        environment.clock = [time] { return *time = time->addSecs(1); };
        const IconLayoutManager engine(shell, environment);
        LayoutKeeper keeper(engine, metadata);
        // Like median_ms(), but in processor time, so that a refresh waiting in its event loop
        // costs nothing for the wait.
        const auto cpu_of = [](const std::function<void()>& work) {
            std::vector<double> samples;
            for (int i = 0; i < 9; ++i) {
                const double before = process_cpu_ms();
                work();
                samples.push_back(process_cpu_ms() - before);
            }
            std::sort(samples.begin(), samples.end());
            return samples[samples.size() / 2];
        };
        const double refresh = cpu_of([&] {
            // A refresh ends with a signal, so an event loop turns it into something that can be
            // measured from start to end. The signal is connected before the refresh is asked for.
            // After ten seconds the timer ends the wait, with a message, and the sample is still
            // kept.
            QEventLoop loop;
            QObject::connect(&keeper, &LayoutKeeper::refreshed, &loop, &QEventLoop::quit);
            QTimer::singleShot(10000, &loop, [&loop] {
                std::fprintf(stderr, "refresh failed\n");
                loop.quit();
            });
            keeper.refresh();
            loop.exec();
        });
        const double save = cpu_of([&] {
            if (!engine.save({}))
                std::fprintf(stderr, "save failed\n");
        });
        // One refresh times the number of refreshes in an hour: at an interval of five minutes,
        // for example, that would be twelve.
        const double per_hour = refresh * (3600000.0 / Config::LAYOUT_REFRESH_MS);
        std::printf("  %8d  %14.2f  %12.2f  %16.2f  %14.2f\n", count, refresh, save, refresh / save, per_hour);
    }
}

// The layout lock, idle on a desktop nobody touches: the processor time of
// its readings (against the same time without the lock, in this run), and
// what that makes in an hour at its interval; then how long after a foreign
// move the icon is back, at the program's own timing.
void bench_lock()
{
    std::printf("Layout lock on the simulated shell (reads every %d ms, acts after %d ms of quiet)\n",
                Config::LOCK_POLL_MS, Config::LOCK_QUIET_MS);
    std::printf("  %8s  %16s  %18s  %20s  %20s  %22s\n", "icons", "cpu ms / reading", "cpu ms / hour idle",
                "the same, watched", "back after, median", "back after, longest");
    // Lets time pass with the event loop running. A plain sleep would also stop the lock's timers,
    // and there would be nothing to measure.
    const auto run_for = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    for (int count : {100, 1000}) {
        QTemporaryDir directory;
        platform::EmulatedShell shell(desktop_of(count));
        EngineEnvironment environment;
        environment.backup_dir = directory.path();
        const IconLayoutManager engine(shell, environment);

        // Idle: the same two seconds with and without a lock reading every 10 ms.
        const double idle_before = process_cpu_ms();
        // The event loop costs a little by itself. This stretch has no lock, and its cost is taken
        // off the one below.
        run_for(2000);
        const double idle_cpu = process_cpu_ms() - idle_before;
        double per_reading = 0;
        {
            // A much shorter interval than the program's own gives up to about 200 readings in two
            // seconds, enough to average over. The block ends this lock before the next one starts
            // on the same desktop.
            LayoutLock lock(engine, {}, LayoutLockTiming{10, 10});
            lock.set_locked(true);
            const double before = process_cpu_ms();
            run_for(2000);
            // The guard keeps the division valid should no reading have happened. As a difference
            // of two measured times, the result carries the noise of both.
            per_reading = (process_cpu_ms() - before - idle_cpu) / std::max(1, lock.readings());
        }
        // Scales the cost of one reading to the interval the program really uses.
        const double per_hour = per_reading * (3600000.0 / Config::LOCK_POLL_MS);
        // A store that announces its changes is read only this often while nothing changes.
        const double per_hour_watched = per_reading * (3600000.0 / Config::LOCK_WATCHED_POLL_MS);

        // A foreign move, at a random moment of the lock's interval.
        LayoutLock lock(engine, {}, LayoutLockTiming{Config::LOCK_POLL_MS, Config::LOCK_QUIET_MS});
        lock.set_locked(true);
        // The lock has no layout to defend until its first reading is in, and the position taken
        // from it below would not exist yet.
        while (!lock.kept())
            run_for(10);
        std::vector<double> back_after;
        // Icon 7 stands at (336, 0) in the first row, well away from the spot it is moved to.
        const QString name = QString::fromStdU16String(desktop_of(count).icons[7].name);
        const QPoint kept = *lock.kept()->value(name);
        for (int trial = 0; trial < 5; ++trial) {
            // Waits of 137, 274, 411, 548 and 685 ms, each reduced to the remainder within the
            // interval, so the moves do not all meet the lock's timer at the same point.
            run_for(137 * (trial + 1) % Config::LOCK_POLL_MS);
            QElapsedTimer clock;
            if (!engine.move_icons({{name, QPoint(1500, 900)}}, {}))
                std::fprintf(stderr, "move failed\n");
            // Started once the move has been made, so that the move's own time is left out.
            clock.start();
            // The position is looked at about every 5 ms, which limits how fine the result can be.
            // A move that is not undone within 20 seconds counts as a trial of that length.
            while (engine.get_current_icon_positions().value(name) != kept && clock.elapsed() < 20000)
                run_for(5);
            back_after.push_back(static_cast<double>(clock.elapsed()));
        }
        // Sorted once for both figures: the middle element is the median and the last is the
        // longest.
        std::sort(back_after.begin(), back_after.end());
        std::printf("  %8d  %16.3f  %18.1f  %20.1f  %17.0f ms  %19.0f ms\n", count, per_reading, per_hour,
                    per_hour_watched, back_after[back_after.size() / 2], back_after.back());
    }
}

void bench_engine()
{
    std::printf("Engine on the simulated shell (median of 5)\n");
    std::printf("  %8s  %12s  %12s  %12s  %12s\n", "icons", "save ms", "save us/icon", "restore ms", "restore us/icon");
    // Steps of ten, so that the time per icon shows at once whether the cost grows faster than the
    // number of icons.
    for (int count : {100, 1000, 10000}) {
        QTemporaryDir directory;
        platform::EmulatedShell shell(desktop_of(count));
        EngineEnvironment environment;
        environment.backup_dir = directory.path();
        environment.displays = [] {
            return DisplayRecord::of_screens({{QStringLiteral("Bench"), QRect(0, 0, 1920, 1080), 1.0}}, 0);
        };
        // One engine on one desktop serves both the saves and the restores, and the backup that
        // gets restored comes from these very saves.
        const IconLayoutManager engine(shell, environment);
        const double save = median_ms(5, [&] {
            if (!engine.save({}))
                std::fprintf(stderr, "save failed\n");
        });
        // Looked up once, outside the timing, so that all five restores read the same file.
        const QString latest = engine.get_latest_backup_filename().value_or(QString());
        // Nothing moves the icons after the save, so this times a restore onto a desktop that
        // already stands as the backup says.
        const double restore = median_ms(5, [&] {
            if (!engine.restore({}, latest).success)
                std::fprintf(stderr, "restore failed\n");
        });
        std::printf("  %8d  %12.2f  %12.2f  %12.2f  %12.2f\n", count, save, save * 1000 / count, restore,
                    restore * 1000 / count);
    }
}

// Each run starts from `before` (untimed), so a run never inherits the state
// the previous one left behind.
double process_ms(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                  const std::function<void()>& before = {})
{
    // The time runs from starting the process to its end, so loading the program and its libraries
    // is part of it.
    std::vector<double> samples;
    for (int i = 0; i < 9; ++i) {
        // Called before the timer starts. An empty function means that no preparation is needed.
        if (before)
            before();
        QProcess process;
        process.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        process.start(program, arguments);
        process.waitForFinished(60000);
        samples.push_back(timer.nsecsElapsed() / 1e6);
        // A failing run is reported on the error stream, but its time stays among the samples, so
        // such a message makes the printed median doubtful.
        if (process.exitCode() != 0)
            std::fprintf(stderr, "%s failed\n", qPrintable(arguments.join(' ')));
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

void bench_scramble()
{
    platform::EmulatedShell shell(desktop_of(10000));
    QTemporaryDir directory;
    EngineEnvironment environment;
    environment.backup_dir = directory.path();
    const IconLayoutManager engine(shell, environment);
    // Each run scrambles the outcome of the one before. The number of icons stays the same, so the
    // runs remain comparable.
    const double scramble = median_ms(5, [&] { engine.scramble_icons({}); });
    std::printf("\nScramble of 10000 icons (median of 5)  %8.2f ms  (%.3f us/icon)\n", scramble, scramble * 1000 / 10000);
}

// Two threads write through one logger into one file, and afterwards the files are read back to
// see whether any line was torn. Speed is measured over the writing alone.
void bench_logging()
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("history.log"));
    auto file = std::make_shared<FileLogDestination>(path);
    Logger logger;
    logger.add_destination(file);
    constexpr int kPerThread = 50000;
    // Covers the start of both threads and the wait for them, so the rate is that of the pair
    // together.
    QElapsedTimer timer;
    timer.start();
    const auto write_lines = [&logger](int thread) {
        for (int i = 0; i < kPerThread; ++i)
            logger.info(QStringLiteral("thread %1 line %2: a message of ordinary length").arg(thread).arg(i));
    };
    std::thread first(write_lines, 1), second(write_lines, 2);
    // Both threads must be over before the time is taken and before the files are read, or the
    // check could meet a line still being written.
    first.join();
    second.join();
    const double seconds = timer.nsecsElapsed() / 1e9;

    // Rotation keeps only the last two files: every surviving line must be whole.
    const QRegularExpression whole(QStringLiteral("^\\[[-0-9: ]{19}\\] thread [12] line \\d+: a message of ordinary length$"));
    // The pattern wants a stamp of exactly 19 characters, the length of "2024-01-31 09:30:05",
    // then one of the two thread numbers and the full message. Two lines run together, or one cut
    // short, do not match.
    qsizetype surviving = 0, broken = 0;
    // The rotated file comes first because it holds the older lines. A file that does not exist
    // gives no lines.
    for (const QString& name : {path + QStringLiteral(".1"), path}) {
        QFile log(name);
        log.open(QIODevice::ReadOnly);
        for (const QByteArray& line : log.readAll().split('\n')) {
            // Splitting leaves an empty piece after the last line break, which is not a line.
            if (line.isEmpty())
                continue;
            ++surviving;
            if (!whole.match(QString::fromUtf8(line)).hasMatch())
                ++broken;
        }
    }
    std::printf("\nLogging, 2 threads x %d lines with rotation at 50000 bytes\n", kPerThread);
    // The count of records is set against the 100,000 lines sent. The surviving number is expected
    // to be lower, since rotation throws older lines away.
    std::printf("  %.0f lines/s; %lld of %d lines written, %lld in the surviving files, %lld split\n",
                2 * kPerThread / seconds, static_cast<long long>(file->records_written()), 2 * kPerThread,
                static_cast<long long>(surviving), static_cast<long long>(broken));
}

void bench_process()
{
    QTemporaryDir directory;
    const QString program = directory.filePath(QStringLiteral("tavrino"));
    // The program is started through a link in the temporary folder, with the desktop file written
    // beside that link.
    QFile::link(QStringLiteral(TAVRINO_EXECUTABLE), program);
    std::string error;
    platform::save_desktop_file(directory.filePath(QStringLiteral("simulated_desktop.json")).toStdString(),
                                desktop_of(1000), &error);
    // The child processes get the bench's own environment with three changes, so a variable set
    // for the bench cannot send them to another desktop or platform.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("TAVRINO_SIM_DESKTOP"));
    // Backup names carry the second; a run that finds its second's name taken
    // waits for the next one. Every timed backup starts from an empty store so
    // that wait is measured on its own line, not folded into the backup's time.
    const QString store = directory.filePath(QStringLiteral("icon_backups"));
    // Handed to process_ms() as its preparation, so deleting the folder is never part of a sample.
    const auto empty_store = [&store] { QDir(store).removeRecursively(); };
    const QStringList backup_arguments{QStringLiteral("--backup")};
    // Does next to no work of its own, so it serves as the price of starting and ending the
    // process.
    const double help = process_ms(program, {QStringLiteral("--help")}, environment);
    const double backup = process_ms(program, backup_arguments, environment, empty_store);
    // A backup of this very second is already there: the run waits for the next.
    const double same_second = process_ms(program, backup_arguments, environment, [&] {
        // Empties the store and then makes one untimed backup. The timed run starts right after it
        // and normally finds the name of the current second taken. How long it waits depends on
        // how far into that second it starts.
        empty_store();
        QProcess first;
        first.setProcessEnvironment(environment);
        first.start(program, backup_arguments);
        first.waitForFinished(60000);
    });
    std::printf("\nWhole process (median of 9; each backup starts from an empty store)\n");
    std::printf("  tavrino --help                 %8.1f ms  (start-up floor)\n", help);
    // Subtracting the start-up leaves what the backup itself costs. The next line subtracts the
    // backup in turn, which leaves the wait.
    std::printf("  tavrino --backup, 1000 icons   %8.1f ms  (%.1f ms above the floor)\n", backup, backup - help);
    std::printf("  the same, its second taken     %8.1f ms  (%.1f ms waiting for the next second's name)\n",
                same_second, same_second - backup);
}

// Start to the first window on the screen (the splash), as whole processes,
// against a bare QMainWindow program ended the same way; timed in turn.
// On the X server of DISPLAY when there is one, else offscreen.
void bench_startup()
{
    QTemporaryDir directory;
    const QString program = directory.filePath(QStringLiteral("tavrino"));
    QFile::link(QStringLiteral(TAVRINO_EXECUTABLE), program);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A variable that is set but empty counts as having no X server.
    const bool on_x = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    if (on_x)
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the bench's own offscreen is not theirs
    else
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Each of these folders is replaced by one inside the temporary directory, so the timed
    // programs neither read nor change the user's own configuration and caches. The folder is
    // named after its variable in small letters, as in "xdg_cache_home".
    for (const char* name : {"TMPDIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = directory.filePath(QString::fromLatin1(name).toLower());
        QDir().mkpath(folder);
        environment.insert(QString::fromLatin1(name), folder);
    }
    environment.insert(QStringLiteral("TAVRINO_DESKTOP"), QStringLiteral("simulated"));
    environment.insert(QStringLiteral("TAVRINO_BENCH_END_AT_FIRST_WINDOW"), QStringLiteral("1"));
    // Waits until the process has ended, so no two programs under test run at the same time. A
    // failure is reported but does not stop the measurement.
    const auto run = [&](const QString& executable, const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(executable, arguments);
        process.waitForFinished(60000);
        if (process.exitCode() != 0)
            std::fprintf(stderr, "%s failed\n", qPrintable(executable));
    };
    // A fixed language, so that the result does not change with the locale of the machine.
    const QStringList arguments{QStringLiteral("--lang"), QStringLiteral("en_US")};
    const QString bare = QStringLiteral(TAVRINO_BARE_WINDOW);
    run(program, arguments);  // the first start keeps the splash picture
    // The two programs take turns for fifteen rounds, so the ratio printed below compares runs
    // made under the same load.
    const auto [kept, bare_ms] = paired_median_ms(15, [&] { run(program, arguments); }, [&] { run(bare, {}); });
    // A start that paints the picture anew: the first, or after a change of language or version.
    const QString cache = directory.filePath(QStringLiteral("cache"));
    // The folder is removed inside the timed work, so its deletion is part of the figure. The bare
    // program is timed again here, so that this ratio also rests on a baseline from the same
    // rounds.
    const auto [painted, bare_again] = paired_median_ms(
        15, [&] { QDir(cache).removeRecursively(); run(program, arguments); }, [&] { run(bare, {}); });
    std::printf("\nStart to the first window, whole processes (medians of 15, timed in turn; %s)\n",
                on_x ? "X server" : "offscreen");
    std::printf("  bare QMainWindow program         %8.1f ms\n", bare_ms);
    std::printf("  tavrino, splash picture kept     %8.1f ms  (%.2fx; goal at most 1.3x)\n", kept, kept / bare_ms);
    std::printf("  tavrino, splash painted anew     %8.1f ms  (%.2fx)\n", painted, painted / bare_again);
}

// Times the listing alone. The files are left empty, as the listing is asked only for names.
void bench_store()
{
    QTemporaryDir directory;
    const int count = 10000;
    QDateTime time(QDate(2020, 1, 1), QTime(0, 0));
    for (int i = 0; i < count; ++i) {
        // Stepping by 97 seconds gives each file a time, and so a name, of its own. The 10,000
        // files span about eleven days.
        QFile file(directory.filePath(QStringLiteral("1920x1080_%1.json").arg(time.addSecs(i * 97).toString("yyyyMMdd_HHmmss"))));
        file.open(QIODevice::WriteOnly);
    }
    const BackupStore store(directory.path());
    // Filled inside the timed work and printed, so a listing that missed files shows up as a
    // number other than 10,000.
    qsizetype listed = 0;
    const double listing = median_ms(5, [&] { listed = store.get_all_backup_filenames().size(); });
    std::printf("\nBackup store (median of 5)\n");
    std::printf("  list %lld backups              %8.1f ms\n", static_cast<long long>(listed), listing);
}

// A backup as the program writes it: `count` icons with realistic names,
// shifted by `variant` so two variants differ in some positions and names.
void write_backup(const QString& path, int count, int variant)
{
    IconMap icons;
    for (int i = 0; i < count; ++i) {
        // The variant matters only as zero or above zero. With 1000 icons and variant 1, icon 50
        // is written as "Shortcut 1050", a name that variant 0 does not have.
        const int id = i + (variant > 0 && i % 50 == 0 ? count : 0);  // every 50th icon renamed
        const int shift = variant > 0 && i % 10 == 0 ? 12 : 0;          // every 10th moved
        // Every 50th icon is also a 10th, so the renamed icons are shifted as well. Icon 10 keeps
        // its name and moves from x = 480 to 492.
        icons.set(QStringLiteral("Shortcut %1 — Ünïcode.lnk").arg(id), QPoint((i % 40) * 48 + shift, (i / 40) % 1000));
    }
    const auto metadata = DisplayRecord::of_screens({{QStringLiteral("Bench"), QRect(0, 0, 1920, 1080), 1.0}}, 0);
    // The time and the tag are the same for every file, so two backups differ in their icons only.
    write_backup_document(path, make_backup_document(QStringLiteral("2024-01-31T09:30:05"), QStringLiteral("Work"), metadata.to_json(), icons),
                          nullptr);
}

// The baseline: the files read and parsed by nlohmann alone, nothing else.
std::size_t bare_parse(const std::vector<std::string>& paths)
{
    // The sum of the top-level members gives the parsing a result that depends on every file.
    std::size_t members = 0;
    for (const std::string& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The parsed document is dropped before the next file is read, so memory stays at about
        // the size of one file.
        members += nlohmann::json::parse(text.str()).size();
    }
    return members;
}

// Each row gives the comparison, the bare parse and their ratio. From the second row on it also
// shows how much longer each takes than with a tenth of the icons.
void bench_comparison()
{
    std::printf("\nComparison of two backups (medians, timed in turn), against reading and parsing both with nlohmann alone\n");
    std::printf("  %8s  %12s  %12s  %8s  %14s  %14s\n", "icons", "compare ms", "parse ms", "ratio", "compare x10", "parse x10");
    double previous = 0, previous_parse = 0;
    for (int count : {1000, 10000, 100000}) {
        QTemporaryDir directory;
        const QString a = directory.filePath(QStringLiteral("a.json")), b = directory.filePath(QStringLiteral("b.json"));
        // Variant 0 against variant 1, so the comparison finds moved icons, and names that are in
        // only one of the two files.
        write_backup(a, count, 0);
        write_backup(b, count, 1);
        // The largest size gets 5 rounds where the others get 11, since each of its rounds takes
        // far longer.
        const auto [compare, parse] = paired_median_ms(
            count == 100000 ? 5 : 11,
            [&] {
                if (!BackupComparator::compare(a, b))
                    std::fprintf(stderr, "comparison failed\n");
            },
            [&] { bare_parse({a.toStdString(), b.toStdString()}); });
        // The first row has no smaller size to be compared with. The zero marks that and keeps it
        // from being divided by.
        if (previous > 0)
            std::printf("  %8d  %12.2f  %12.2f  %8.2f  %13.1fx  %13.1fx\n", count, compare, parse, compare / parse,
                        compare / previous, parse / previous_parse);
        else
            std::printf("  %8d  %12.2f  %12.2f  %8.2f\n", count, compare, parse, compare / parse);
        // The parse is remembered too, so that its own growth can be set beside that of the
        // comparison: ten times the icons may cost more than ten times the time even for bare
        // parsing.
        previous = compare;
        previous_parse = parse;
    }
}

// Compares the statistics with bare parsing at two sizes, and then each of them with itself across
// the sizes.
void bench_statistics()
{
    std::printf("\nStatistics over a store of backups of 100 icons (medians of 5, timed in turn), against reading and parsing every file with nlohmann alone\n");
    std::printf("  %8s  %14s  %12s  %8s\n", "files", "compute_all ms", "parse ms", "ratio");
    // One slot for each size in the loop below, filled through `row`. A third size would need
    // larger arrays.
    double computed[2] = {0, 0}, parsed[2] = {0, 0};
    int row = 0;
    for (int count : {1000, 10000}) {
        QTemporaryDir directory;
        const QDateTime start(QDate(2020, 1, 1), QTime(0, 0));
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            // Backups 3607 seconds apart fall at different minutes and seconds and move through
            // the hours of the day, and no two share a name.
            const QString name = QStringLiteral("1920x1080_%1.json").arg(start.addSecs(i * 3607).toString(QStringLiteral("yyyyMMdd_HHmmss")));
            write_backup(directory.filePath(name), 100, i % 3);
            paths.push_back(directory.filePath(name).toStdString());
        }
        // Taken from the last timed run and compared with the number written, so a fast result
        // that skipped files does not go unnoticed.
        qint64 files = 0;
        std::tie(computed[row], parsed[row]) = paired_median_ms(
            5, [&] { files = compute_all(directory.path()).file_count; },
            [&] {
                // The baseline lists the folder as well, since compute_all() is given only the
                // folder and has to find the files itself.
                std::vector<std::string> listed;
                for (const auto& entry : std::filesystem::directory_iterator(directory.path().toStdString()))
                    listed.push_back(entry.path().string());
                bare_parse(listed);
            });
        if (files != count)
            std::fprintf(stderr, "compute_all counted %lld files\n", static_cast<long long>(files));
        std::printf("  %8d  %14.1f  %12.1f  %8.2f\n", count, computed[row], parsed[row], computed[row] / parsed[row]);
        ++row;
    }
    // Ten times the files, so 10x means that the cost grows in step with the store.
    std::printf("  10000 files / 1000 files: compute_all %.1fx, bare parse %.1fx\n", computed[1] / computed[0],
                parsed[1] / parsed[0]);
}

// The dashboard on 10,000 backups of 100 icons, some icons moving between them.
void bench_dashboard()
{
    QTemporaryDir directory;
    const int count = 10000;
    QDateTime time(QDate(2020, 1, 1), QTime(0, 0));
    for (int i = 0; i < count; ++i) {
        // The documents are put together as text, so that writing 10,000 of them does not go
        // through the program's own writer.
        QByteArray icons;
        for (int icon = 0; icon < 100; ++icon) {
            // Ten icons in each backup move: in backup 3 these are icons 3, 13, 23 up to 93, all
            // placed at x = 3 * 37 = 111. The others stand at 19 times their number.
            const int x = icon % 10 == i % 10 ? (i * 37) % 1900 : icon * 19;
            // The first argument is the separator. It is empty for the first icon and a comma with
            // a line break for the rest, which keeps the list valid JSON.
            icons += QStringLiteral("%1        \"Icon %2 — Ünïcode\": [\n            %3,\n            %4\n        ]")
                         .arg(icon ? ",\n" : "")
                         .arg(icon)
                         .arg(x)
                         .arg((icon / 10) * 100)
                         .toUtf8();
        }
        QFile file(directory.filePath(QStringLiteral("1920x1080_%1.json").arg(time.addSecs(i * 4000).toString("yyyyMMdd_HHmmss"))));
        file.open(QIODevice::WriteOnly);
        // All files carry the same time inside and differ in their names, which are 4000 seconds
        // apart. The tags repeat after seven.
        file.write("{\n    \"timestamp\": \"2020-01-01T00:00:00\",\n    \"icon_count\": 100,\n    \"description\": \"Tag "
                   + QByteArray::number(i % 7) + "\",\n    \"icons\": {\n" + icons + "\n    }\n}");
    }
    // Listed once and outside the timing, so the parse figure below is that of reading the files
    // alone.
    const QStringList names = QDir(directory.path()).entryList({QStringLiteral("*.json")}, QDir::Files);
    QSettings settings(directory.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    // Interleaved, so the three see the same load of a shared machine.
    std::vector<double> parses, computes, dialogs;
    // One sample of each kind per round, so that a busy spell on the machine falls on all three
    // and not on one of them.
    for (int round = 0; round < 5; ++round) {
        parses.push_back(median_ms(1, [&] {
            for (const QString& name : names)
                read_backup(directory.filePath(name));
        }));
        computes.push_back(median_ms(1, [&] { compute_all(directory.path()); }));
        // The dialog is built and destroyed within the sample. It is never shown, so no painting
        // is included.
        dialogs.push_back(median_ms(1, [&] { StatsDialog(settings, directory.path()); }));
    }
    for (auto* samples : {&parses, &computes, &dialogs})
        std::sort(samples->begin(), samples->end());
    // After sorting, index 2 is the middle of the five samples. A different number of rounds would
    // need a different index.
    const double parse = parses[2], compute = computes[2], dialog = dialogs[2];
    std::printf("\nStatistics over %d backups of 100 icons (median of 5)\n", count);
    std::printf("  read and parse every file      %8.1f ms\n", parse);
    std::printf("  compute_all                    %8.1f ms  (%.2fx reading and parsing; goal 1.5x)\n", compute,
                compute / parse);
    // Set against compute_all and not against parsing, so the ratio shows what the dialog adds to
    // the calculation it displays.
    std::printf("  open the dashboard             %8.1f ms  (%.2fx compute_all; goal 1.2x)\n", dialog, dialog / compute);
}

// `count` backups of 100 icons, as the engine writes them, one a minute.
void write_backups(const QString& directory, int count)
{
    // Creates the missing parent folders too, which the two nested stores of the manager benchmark
    // rely on.
    QDir().mkpath(directory);
    const auto metadata = DisplayRecord::of_screens({{QStringLiteral("Bench"), QRect(0, 0, 1920, 1080), 1.0}}, 0);
    const QDateTime start(QDate(2023, 1, 1), QTime(8, 0));
    // The whole layout shifts by 0 to 6 pixels from one backup to the next, so neighbouring files
    // are not alike.
    for (int b = 0; b < count; ++b) {
        IconMap icons;
        for (int i = 0; i < 100; ++i)
            icons.set(QStringLiteral("Icon %1 — Ünïcode").arg(i), QPoint((i % 20) * 76 + b % 7, (i / 20) * 102));
        const QDateTime time = start.addSecs(60 * b);
        // Two backups in three have no tag. Those whose number divides by three get one of eleven,
        // so backup 12 is "Tag 1".
        const auto document = make_backup_document(format_backup_timestamp(time),
                                                   b % 3 ? QString() : QStringLiteral("Tag %1").arg(b % 11), metadata.to_json(), icons);
        // Name and stored time come from the same moment, so the two agree in every file.
        QFile file(QDir(directory).filePath(QStringLiteral("1920x1080_%1.json").arg(time.toString("yyyyMMdd_HHmmss"))));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray::fromStdString(write_json_document(document)));
    }
}

// Reading and parsing every file of the directory, and nothing else.
void parse_all(const QString& directory)
{
    const QDir dir(directory);
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        nlohmann::ordered_json document;
        std::string error;
        // The view points into `bytes`, which lives until the end of this pass, so the text is not
        // copied before it is parsed. A file that fails is reported and the loop goes on.
        if (!parse_ordered_json(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), document, error))
            std::fprintf(stderr, "parse failed\n");
    }
}

// Opens the manager on a large and a small store, then times ZIP export and import on the large
// one beside the zip and unzip programs.
void bench_manager()
{
    QTemporaryDir directory;
    const QString large = directory.filePath(QStringLiteral("large/icon_backups"));
    const QString small = directory.filePath(QStringLiteral("small/icon_backups"));
    write_backups(large, 2000);
    write_backups(small, 200);
    platform::EmulatedShell shell(desktop_of(100));
    WidgetInteraction interaction;
    // The engine is built before the timing starts, so a sample holds only the building and
    // closing of the window. The window is not shown here.
    const auto open_ms = [&](const QString& store) {
        EngineEnvironment environment;
        environment.backup_dir = store;
        const IconLayoutManager engine(shell, environment);
        return median_ms(1, [&] { BackupManagerWindow window(engine, interaction); });
    };
    // Taken in turns, so that the load of a shared machine weighs on both alike.
    std::vector<double> parse_large, open_large, open_small;
    // Three samples in turn, kept at the same index, so the ratios below can be formed within a
    // round.
    for (int round = 0; round < 5; ++round) {
        parse_large.push_back(median_ms(1, [&] { parse_all(large); }));
        open_large.push_back(open_ms(large));
        open_small.push_back(open_ms(small));
    }
    // Takes its list by value, so that sorting leaves the caller's list in the order of the
    // rounds.
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    // The ratio is formed for each round first and the median taken afterwards. A printed ratio
    // can therefore differ a little from the quotient of the two printed medians.
    std::vector<double> against_parsing, against_small;
    for (std::size_t i = 0; i < parse_large.size(); ++i) {
        against_parsing.push_back(open_large[i] / parse_large[i]);
        against_small.push_back(open_large[i] / open_small[i]);
    }
    std::printf("\nBackup manager, backups of 100 icons (medians of 5 rounds)\n");
    std::printf("  read and parse 2000 files       %8.1f ms\n", median(parse_large));
    std::printf("  open the manager on 2000        %8.1f ms  (%.2fx parsing; goal <= 1.5x)\n", median(open_large),
                median(against_parsing));
    std::printf("  open the manager on 200         %8.1f ms  (2000 take %.1fx as long; linear: 10x)\n",
                median(open_small), median(against_small));

    // Export to ZIP against the zip program, import against unzip, same files.
    const QString archive = directory.filePath(QStringLiteral("export.zip"));
    const QString by_zip = directory.filePath(QStringLiteral("by_zip.zip"));
    // The same list of names goes into all three exports, and reading it is not timed.
    const QStringList names = BackupStore(large).get_all_backup_filenames();
    const double export_ms = median_ms(3, [&] {
        if (!export_backups_to_zip(large, names, archive).success)
            std::fprintf(stderr, "export failed\n");
    });
    const double zip_ms = median_ms(3, [&] {
        // The zip program adds to an archive it finds. Without this removal, the second and third
        // runs would update the old one and not build it anew.
        QFile::remove(by_zip);
        QProcess zip;
        zip.setWorkingDirectory(large);
        zip.start(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-r"), by_zip, QStringLiteral(".")});
        zip.waitForFinished(-1);
    });
    // Counts on through both measurements, so the folders are import1 to import3 and unzip4 to
    // unzip6. Every run starts in a folder of its own and never meets files that are already
    // there.
    int run = 0;
    const double import_ms = median_ms(3, [&] {
        const QString store = directory.filePath(QStringLiteral("import%1").arg(++run));
        QDir().mkpath(store);
        // The archive holds 2000 backups and the folder is new, so a smaller number means that
        // some were not taken in.
        if (_import_from_zip(archive, store).imported != 2000)
            std::fprintf(stderr, "import incomplete\n");
    });
    const double unzip_ms = median_ms(3, [&] {
        const QString target = directory.filePath(QStringLiteral("unzip%1").arg(++run));
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-q"), archive, QStringLiteral("-d"), target});
        unzip.waitForFinished(-1);
    });
    std::printf("  export 2000 to ZIP              %8.1f ms  (%.2fx zip -q -r at %.1f ms)\n", export_ms, export_ms / zip_ms,
                zip_ms);
    // The import is also set against zip, which gives a second yardstick beside the unpacking that
    // unzip does.
    std::printf("  import that archive             %8.1f ms  (%.2fx unzip -q at %.1f ms; %.2fx zip -q -r)\n", import_ms,
                import_ms / unzip_ms, unzip_ms, import_ms / zip_ms);
}

// The main window from construction to its first paint, against an empty
// QMainWindow; and the restore preview of a 5,000-icon backup (file, live
// desktop, first paint) against reading and parsing that file alone.
void bench_window()
{
    QTemporaryDir directory;
    platform::EmulatedShell shell(desktop_of(100));
    // One context serves all nine windows, so it is passed on as it stands and not moved from.
    MainWindowContext context;
    context.shell = &shell;
    context.engine.backup_dir = directory.filePath(QStringLiteral("icon_backups"));
    QDir().mkpath(context.engine.backup_dir);
    context.settings_path = directory.filePath(QStringLiteral("settings.ini"));
    context.log_path = directory.filePath(QStringLiteral("history.log"));
    WidgetInteraction interaction;
    context.interaction = &interaction;
    // Tray notifications go nowhere, so the timing does not depend on a desktop service.
    context.notify = [](const TrayNotification&) {};
    const double bare = median_ms(9, [] {
        QMainWindow window;
        window.resize(800, 650);
        window.show();
        // Grabbing a widget paints it at once into a picture. The first paint is thus part of the
        // sample without an event loop having to run.
        window.grab();
    });
    const double ours = median_ms(9, [&] {
        MainWindow window(context);
        window.show();
        window.grab();
    });
    std::printf("\nMain window, construction to first paint (median of 9)\n");
    std::printf("  empty QMainWindow  %8.2f ms\n  Tavrino            %8.2f ms  (%.2fx; goal 1.5x)\n", bare, ours,
                ours / bare);

    // A second desktop with 5000 icons for the preview. It saves into the store folder that the
    // window above was using.
    platform::EmulatedShell big_desktop(desktop_of(5000));
    EngineEnvironment environment;
    environment.backup_dir = context.engine.backup_dir;
    IconLayoutManager engine(big_desktop, environment);
    engine.save({});
    // Looked up before the timing, and the same file is then used both for the plain read and for
    // the preview.
    const QString file = engine.get_latest_backup_filename().value_or(QString());
    const QString path = QDir(environment.backup_dir).filePath(file);
    const double parse = median_ms(9, [&] { read_backup(path); });
    // Building the dialog, showing it and painting it form one sample, and closing it is included
    // as well.
    const double preview = median_ms(9, [&] {
        RestorePreviewDialog dialog(file, engine);
        dialog.show();
        dialog.grab();
    });
    std::printf("Restore preview of 5,000 icons (median of 9)\n");
    std::printf("  read and parse the file  %8.2f ms\n  open the preview         %8.2f ms  (%.2fx)\n", parse, preview,
                preview / parse);

    // The canvas alone: a paint of the 5,000 icons (about a third each in
    // place, moving and missing) once its scene is built, and the first paint
    // that builds it; the goal is one frame at 60 Hz.
    preview::PreviewIcons saved, current;
    for (int i = 0; i < 5000; ++i) {
        const QString name = QStringLiteral("Icon %1").arg(i);
        // A hundred columns and fifty rows reach to (1881, 1029), so all the saved positions lie
        // on the screen of 1920 by 1080 given to the canvas.
        const QPointF at((i % 100) * 19.0, (i / 100) * 21.0);
        saved.add(name, at);
        // By remainder: 0 stays in place, 1 moves by (300, 120), and 2 is missing from the current
        // desktop. Of 5000 icons that makes 1667, 1667 and 1666.
        if (i % 3 == 0)
            current.add(name, at);
        else if (i % 3 == 1)
            current.add(name, at + QPointF(300, 120));
    }
    preview::DiffCanvas canvas;
    canvas.resize(800, 520);
    // Allocated once and painted over each time, so that no sample pays for the memory of the
    // picture.
    QImage target(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    const double first_paint = median_ms(9, [&] {
        // The data is set again before every paint, so each sample includes building the scene and
        // not just the first one.
        canvas.set_data(saved, current, QSize(1920, 1080));
        canvas.render(&target);
    });
    // The data set by the last run above stays in place, so these paints use a scene that is
    // already built.
    const double repaint = median_ms(15, [&] { canvas.render(&target); });
    std::printf("Preview canvas, 5,000 icons (medians)\n");
    std::printf("  paint                    %8.2f ms  (%.2fx the parse; goal one 60 Hz frame, 16.7 ms)\n", repaint,
                repaint / parse);
    std::printf("  first paint, with layout %8.2f ms  (%.2fx the parse)\n", first_paint, first_paint / parse);
}

// Selecting a backup of 60,000 icons in the manager: its details and its
// preview, against reading and parsing the same file.
void bench_manager_selection()
{
    QTemporaryDir directory;
    EngineEnvironment environment;
    environment.backup_dir = directory.filePath(QStringLiteral("icon_backups"));
    QDir().mkpath(environment.backup_dir);
    platform::EmulatedShell shell(desktop_of(60000));
    IconLayoutManager engine(shell, environment);
    // The store is new, so this is its single backup and the one that row 0 selects below.
    engine.save({});
    const QString file = engine.get_latest_backup_filename().value_or(QString());
    const QString path = QDir(environment.backup_dir).filePath(file);
    const double parse = median_ms(5, [&] { read_backup(path); });
    WidgetInteraction interaction;
    BackupManagerWindow window(engine, interaction);
    window.resize(1300, 720);
    window.show();
    // Lets the window finish showing and laying itself out, so that this work does not fall into
    // the first round.
    QCoreApplication::processEvents();
    std::vector<double> blocked, shown;
    for (int round = 0; round < 5; ++round) {
        // Selecting a row that is already selected changes nothing and would start no work. The
        // selection is therefore cleared first, and the events let the window react to that.
        window.table()->clearSelection();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        window.table()->selectRow(0);
        // The handlers of the selection run inside selectRow(), so the time until it returns is
        // how long the window could not answer.
        blocked.push_back(timer.nsecsElapsed() / 1e6);  // the window answers again
        // Until the preview has been painted with the new backup.
        while (window.preview_widget()->canvas()->clock_time().isEmpty() && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Forces the paint, so the second time includes drawing the icons and not only loading
        // them.
        window.preview_widget()->canvas()->grab();
        shown.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(blocked.begin(), blocked.end());
    std::sort(shown.begin(), shown.end());
    std::printf("\nBackup manager, selecting a backup of 60,000 icons (medians of 5)\n");
    std::printf("  read and parse the file  %8.1f ms\n", parse);
    // Index 2 is the middle of the five sorted rounds.
    std::printf("  selection, window busy   %8.1f ms  (%.2fx; goal under 150 ms)\n", blocked[2], blocked[2] / parse);
    std::printf("  until the preview shows  %8.1f ms  (%.2fx)\n", shown[2], shown[2] / parse);
}

} // namespace

int main(int argc, char** argv)
{
    // The dashboard is a window; no display is needed to build it.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Names on the command line (engine, scramble, logging, process, store,
    // comparison, statistics, dashboard, manager, window, keeper, selection, startup, lock) run only those.
    const QStringList only = app.arguments().mid(1);
    // The table fixes the order in which benchmarks run, whatever the order of the names on the
    // command line. A name that is not in it matches nothing and passes without a message.
    const std::pair<const char*, void (*)()> benchmarks[] = {
        {"engine", bench_engine},   {"scramble", bench_scramble}, {"logging", bench_logging},
        {"process", bench_process}, {"store", bench_store},       {"comparison", bench_comparison},
        {"statistics", bench_statistics}, {"dashboard", bench_dashboard}, {"manager", bench_manager},
        {"window", bench_window}, {"keeper", bench_keeper}, {"selection", bench_manager_selection},
        {"startup", bench_startup}, {"lock", bench_lock},
    };
    for (const auto& [name, run] : benchmarks) {
        // With no names given, everything runs.
        if (only.isEmpty() || only.contains(QLatin1String(name)))
            run();
    }
    // Zero whatever the figures were: the goals in the printed lines are for the reader and are
    // not checked here.
    return 0;
}
