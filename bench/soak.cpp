// A day in the tray at high speed: the real main window on the simulated
// desktop, driven through saves, restores, scrambles, hides and shows,
// auto-hide cycles, display changes, shell restarts, the backup manager with
// tag edits, exports and imports, with retention on. It reports what was
// done, the process's memory, descriptors and threads, and whether every
// backup left in the store reads back.
//
//   tavrino_soak [SECONDS] [SEED]        (defaults: 120 s, seed 1)
//
// Exit status 0 when the goals hold: resident memory grows less than 5 MB
// after warm-up, descriptors and threads end where they began, no operation
// failed, every backup reads, and retention keeps the store at its limit.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <mutex>
#include <random>

#include "bench_displays.h"
#include "core/backup/backup_reader.h"
#include "core/lock/layout_lock.h"
#include "core/logging/logging_config.h"
#include "platform/emulated/emulated_shell.h"
#include "ui/autohide/autohide.h"
#include "ui/display/display_change_monitor.h"
#include "ui/display/display_change_response.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/log_panel.h"
#include "ui/manager/backup_manager_window.h"

using namespace tavrino;

namespace {

// The soak writes this into the settings as the cleanup limit, and report() later asks for exactly
// this many backups in the store. A run too short to make 40 backups therefore misses its goals
// even when nothing went wrong.
constexpr int kRetention = 40;
constexpr int kIcons = 150;

// Resident memory in kB, now and at its peak (VmHWM), from /proc.
std::pair<long, long> resident_kb()
{
    // Should the file not open, both figures stay 0 and the caller sees no error.
    QFile status(QStringLiteral("/proc/self/status"));
    long now = 0, peak = 0;
    if (status.open(QIODevice::ReadOnly)) {
        // The whole text is read at once because files under /proc report a size of zero, so a
        // loop that asks for the end of the file would stop before its first line.
        for (const QByteArray& line : status.readAll().split('\n')) {
            // Both labels are six characters long, so mid(6) leaves the padded number and its
            // unit. "VmRSS:   51200 kB" becomes "51200 kB" after trimming, and the first word
            // gives 51200.
            if (line.startsWith("VmRSS:"))
                now = line.mid(6).trimmed().split(' ').value(0).toLong();
            else if (line.startsWith("VmHWM:"))
                peak = line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return {now, peak};
}

// Bytes the heap hands out now: growth here is memory kept, not fragmentation.
double heap_in_use_mb()
{
    // Large blocks get mappings of their own and are counted in hblkhd, not in uordblks, so the
    // sum of both is needed to see all that is in use.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// Used on the descriptor and task folders of /proc. The callers only compare one count with
// another, so whatever the listing itself opens weighs the same on both sides.
int entries_of(const char* folder)
{
    return static_cast<int>(QDir(QString::fromLatin1(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

platform::DesktopModel desktop_of(int icons)
{
    platform::DesktopModel desktop;
    for (int i = 0; i < icons; ++i) {
        const QString name = QStringLiteral("Icon %1 — Ünïcode").arg(i);
        // Twenty columns 96 pixels apart and rows 102 pixels apart. Icon 45 falls in column 5 of
        // row 2, at x = 20 + 5 * 96 = 500 and y = 2 + 2 * 102 = 206.
        desktop.icons.push_back({name.toStdU16String(), 20 + (i % 20) * 96, 2 + (i / 20) * 102});
    }
    return desktop;
}

using bench::one_screen;
using bench::two_screens;

// Answers every question yes and every chooser from what the soak set up;
// the backup manager's dialog runs the step the soak chose, then closes.
class SoakInteraction : public UserInteraction {
public:
    // Set by Soak::manager() for one opening of the window and cleared afterwards. It captures
    // that method's locals by reference, so it must not be called once the method has returned.
    std::function<void(QDialog&)> on_dialog;
    QString save_name;        // the ZIP an export writes
    QStringList open_names;   // what an import reads
    QString export_format = QStringLiteral("ZIP archive (.zip)");
    std::map<QString, int> warnings;  // by title: the monitor mismatch after a restore
    QStringList failures;     // boxes that say something went wrong

    bool ask(QWidget*, const QString&, const QString&, const QString&, const QString&, QuestionStyle) override
    {
        return true;
    }
    void message(QWidget*, MessageIcon icon, const QString& title, const QString& text) override
    {
        // A restore across a display change warns of the other monitors, as
        // it should; every other warning or error box is a failure.
        if (icon == MessageIcon::Warning && title == QLatin1String("Monitor Mismatch Warning"))
            ++warnings[title];
        else if (icon == MessageIcon::Critical || icon == MessageIcon::Warning)
            failures << title + QStringLiteral(": ") + text;
    }
    // The dialog is never shown and no event loop of its own runs: the step works on the built
    // dialog directly, and the caller gets Accepted at once, also when no step is set.
    int run_dialog(QDialog& dialog) override
    {
        if (on_dialog)
            on_dialog(dialog);
        return QDialog::Accepted;
    }
    // An empty answer stands for a chooser the user cancelled.
    std::optional<QString> existing_directory(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QString> save_file_name(QWidget*, const QString&, const QString&, const QString&) override
    {
        return save_name;
    }
    QStringList open_file_names(QWidget*, const QString&, const QString&, const QString&) override { return open_names; }
    // Answers with the value already offered, so the range needs no check here.
    std::optional<int> get_int(QWidget*, const QString&, const QString&, int value, int, int) override { return value; }
    std::optional<QString> get_item(QWidget*, const QString& title, const QString&, const QStringList& offered,
                                    int) override
    {
        // Told apart by title alone: if the window renames this question, the answer falls through
        // to the first format offered, whatever that is.
        if (title == QLatin1String("Export Format"))
            return export_format;
        // The scope: every backup, the first entry offered.
        return offered.isEmpty() ? std::optional<QString>() : offered.first();
    }
};

// Every line of the application log that says something failed ("✗ ...").
class FailedLines : public LogDestination {
public:
    // The text is tested before the lock is taken, so ordinary lines cost the logging thread no
    // waiting.
    void write(const LogRecord& record) override
    {
        if (!record.message.contains(QStringLiteral("✗")))
            return;
        std::lock_guard lock(mutex_);
        lines_ << record.message;
    }
    // Hands out a copy made under the lock, so the caller can walk it while other threads go on
    // logging.
    QStringList lines() const
    {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    QStringList lines_;
};

// Drives one main window through a random sequence of operations and judges the result. The
// constructor prepares the settings file, run() builds the window around drive(), and report()
// reads the store and prints once the window is gone. The operations run on the calling thread one
// after another, and each waits for the window to fall idle before the next begins.
class Soak {
public:
    Soak(int seconds, unsigned seed) : seconds_(seconds), seed_(seed), random_(seed), shell_(desktop_of(kIcons))
    {
        // Folder and settings must be in place before run() builds the window, which is given only
        // their paths. The settings object writes its values to disk when it goes out of scope at
        // the end of this constructor.
        QDir().mkpath(backup_dir());
        QSettings settings(settings_path(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("cleanup_limit"), kRetention);
        settings.setValue(QStringLiteral("check_updates_on_startup"), false);
        // Lets display_change() set off the response without a question, so that its work falls
        // inside the wait that follows.
        settings.setValue(QStringLiteral("restore_on_display_change"), QStringLiteral("auto"));
        settings.setValue(QStringLiteral("autohide_enabled"), false);
        // autohide_cycle() gives the countdown at most four ticks. A longer time here needs more
        // ticks there, or the icons would never be hidden.
        settings.setValue(QStringLiteral("autohide_seconds"), 3);
        settings.setValue(QStringLiteral("autohide_backup_before_hide"), true);
        settings.setValue(QStringLiteral("auto_save_on_exit"), false);
        settings.setValue(QStringLiteral("adaptive_scaling_enabled"), true);
    }

    // The inner block sets the window's lifetime: its destructor has run before settle() and the
    // second count of descriptors and threads, so report() can compare the process without a
    // window before and after.
    int run()
    {
        const int fds_before = entries_of("/proc/self/fd");
        const int threads_before = entries_of("/proc/self/task");
        {
            MainWindowContext context;
            context.shell = &shell_;
            context.engine.backup_dir = backup_dir();
            // A simulated day: each backup name a minute after the one before.
            context.engine.clock = [this] { return now_ = now_.addSecs(61); };
            // Read at each call, so display_change() switches the screens just by assigning
            // displays_.
            context.displays = [this] { return displays_; };
            context.settings_path = settings_path();
            context.log_path = directory_.filePath(QStringLiteral("history.log"));
            context.interaction = &interaction_;
            // This clock stands still during an operation and moves on by 30 seconds after each
            // one in drive(). Code that measures elapsed time with it sees simulated time, not the
            // speed of the run.
            context.monotonic_seconds = [this] { return monotonic_; };
            context.notify = [](const TrayNotification&) {};
            context.tray_available = [] { return true; };
            // Far below the 60 ms for which display_change() keeps events going. Raise it above
            // that and the method could return before the change has been handled.
            context.display_settle_ms = 5;
            context.lock_poll_ms = 50;
            context.lock_quiet_ms = 20;
            UpdateCheckConfig update;
            // Points at the machine itself, and the check at start-up is switched off in the
            // settings, so a run does not depend on the network.
            update.version_url = QUrl(QStringLiteral("http://127.0.0.1:9/version.txt"));
            update.local_version = QStringLiteral("1.0.0");
            context.update_config = update;
            MainWindow window(std::move(context));
            // The helpers below reach the window through this pointer. It is cleared before the
            // window is destroyed, so it must not be used from settle() or report() when they run
            // after the block.
            window_ = &window;
            // An operation reports its result through this signal and not through a return value,
            // so this is where a failed save or restore enters the list. The window is also the
            // context object, which ends the connection with it.
            QObject::connect(&window, &MainWindow::operation_completed, &window, [this](const QString& mode, bool success) {
                if (!success)
                    failures_ << QStringLiteral("the %1 failed").arg(mode);
            });
            // Added after the window is built and removed before it is destroyed, so failed lines
            // from start-up and closing are not counted against the run.
            get_logger().add_destination(failed_lines_);
            drive();
            get_logger().remove_destination(failed_lines_);
            window_ = nullptr;
        }
        // Gives events that the window left behind, and jobs still in the thread pool, time to
        // finish before anything is counted.
        settle();
        return report(fds_before, threads_before);
    }

private:
    QString backup_dir() const { return directory_.filePath(QStringLiteral("icon_backups")); }
    QString settings_path() const { return directory_.filePath(QStringLiteral("settings.ini")); }

    // Events until nothing runs: the slot, the pre-hide backup, a display change.
    bool wait_idle(int limit_ms = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        // Events are handled at least once before the first test, so that work an operation has
        // only queued gets a chance to start.
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            // The auto-hide backup and the lock's corrections are asked about separately from the
            // window's own busy state. Leaving one out would let the next operation start in the
            // middle of that work.
            if (!window_->is_busy() && !window_->autohide().backup_pending() && !window_->autohide().backup_worker()
                && !window_->layout_lock().correcting())
                return true;
            // A short sleep keeps the loop from using a whole processor while worker threads need
            // it.
            QThread::usleep(200);
        } while (timer.elapsed() < limit_ms);
        // The callers ignore the returned value and carry on. The entry in the list is what
        // counts, since a single failure makes report() miss the goals.
        failures_ << QStringLiteral("still busy after %1 ms").arg(limit_ms);
        return false;
    }

    void settle()
    {
        // Twenty rounds with a 5 ms sleep give timers and queued calls at least 100 ms. The pool
        // is waited for last, because those events may still hand it jobs.
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(5);
        }
        QThreadPool::globalInstance()->waitForDone();
    }

    void save()
    {
        // The number makes each description different. It also counts the saves made by restore()
        // on an empty store, by shell_restart() and at the end of drive(), so the printed total
        // can exceed the "save" operations.
        window_->start_save(QStringLiteral("Soak %1").arg(++saves_));
        wait_idle();
    }

    void restore()
    {
        // Sorted by name, so that the same random number picks the same backup whenever the store
        // holds the same files.
        const QStringList names = QDir(backup_dir()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        // With nothing to restore a save is made instead, though drive() still counts the
        // operation as a restore.
        if (names.isEmpty())
            return save();
        window_->start_restore_specific(names.value(int(random_() % names.size())));
        wait_idle();
    }

    void hide_and_show()
    {
        window_->hide_desktop_icons();
        // Hiding has to be over before showing is asked for, or the second request would meet a
        // busy window.
        wait_idle();
        window_->show_desktop_icons();
        wait_idle();
    }

    // Auto-hide on with its countdown run out tick by tick: the backup, then the hide.
    void autohide_cycle()
    {
        AutoHide& autohide = window_->autohide();
        autohide.toggle(true);
        // Ends as soon as the icons are hidden, or after four ticks. The wait after each tick lets
        // the backup finish, since the hide comes only after it.
        for (int i = 0; i < 4 && window_->visibility_manager().get_current_visibility_state(); ++i) {
            autohide.tick();
            wait_idle();
        }
        // Switched off before the icons come back, so that no countdown is left running into the
        // operations that follow.
        autohide.toggle(false);
        window_->show_desktop_icons();
        wait_idle();
    }

    // Docked or undocked: the shell throws the icons around, the change settles.
    void display_change()
    {
        // docked_ starts false with a single screen, so the first change goes to two screens, the
        // next back to one, and so on.
        displays_ = docked_ ? one_screen() : two_screens();
        docked_ = !docked_;
        // Works on a copy of the desktop and puts it back whole, so the shell never holds a
        // half-moved layout. An icon at x = 20 goes to 720, and one at 1844 wraps round to 2544 -
        // 1900 = 644.
        auto desktop = shell_.desktop();
        for (auto& icon : desktop.icons)
            icon.x = (icon.x + 700) % 1900;
        shell_.set_desktop(desktop);
        // The screens and icons are changed first, because the response to this notice reads both.
        window_->display_change().monitor().note_change();
        QElapsedTimer timer;
        timer.start();
        // wait_idle() alone would not do: until the settle timer fires nothing is busy, and it
        // would return at once. These 60 ms let the timer run out and the response begin.
        while (timer.elapsed() < 60) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::usleep(500);
        }
        wait_idle();
    }

    void shell_restart()
    {
        // The save that follows has to work against the restarted shell; if it can't, its failure
        // lands in the list.
        shell_.restart_shell();
        save();
    }

    // The manager opened from the window: a tag edited, and now and then an
    // export of every backup to a ZIP and that archive imported again.
    void manager(bool transfer)
    {
        const QString archive = directory_.filePath(QStringLiteral("export.zip"));
        // Export and import ask for their paths while the dialog step runs, so both answers must
        // be set before the manager is opened. They name the same archive, so the import reads
        // what the export has just written.
        interaction_.save_name = archive;
        interaction_.open_names = {archive};
        interaction_.on_dialog = [&](QDialog& dialog) {
            // Should another kind of dialog come up while the step is set, it is left alone and
            // simply accepted.
            auto* manager = qobject_cast<BackupManagerWindow*>(&dialog);
            if (!manager)
                return;
            QTableWidget* table = manager->table();
            // An empty store has no row to pick, and the remainder below would divide by zero.
            if (table->rowCount() > 0 && table->item(0, 0)) {
                const int row = int(random_() % table->rowCount());
                // Changing the text of a table item sends the same change signal as an edit typed
                // by the user, so the manager handles it by its normal path. Items that a user
                // could not edit are left as they are.
                if (QTableWidgetItem* item = table->item(row, 0); item && item->flags().testFlag(Qt::ItemIsEditable)) {
                    item->setText(QStringLiteral("Tag %1 ✓").arg(++tags_));
                }
            }
            if (transfer) {
                manager->export_backups();
                ++exports_;
                // Some of the exported backups gone from the store, then imported back.
                const QStringList names = QDir(backup_dir()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
                // Removes every third file, beginning with the first. Of 40 backups, the 14 with
                // indexes 0, 3, 6 up to 39 go.
                for (int i = 0; i < names.size(); i += 3)
                    QFile::remove(QDir(backup_dir()).filePath(names[i]));
                manager->import_backups();
                ++imports_;
            }
        };
        // The step set above runs inside this call, through run_dialog(). Only when it has
        // returned may the step be cleared.
        window_->open_backup_manager();
        interaction_.on_dialog = nullptr;
        wait_idle();
    }

    // Runs random operations until the time is up, takes the warm readings once on the way and the
    // final ones while the window still exists.
    void drive()
    {
        QElapsedTimer clock;
        clock.start();
        bool warmed = false;
        long peak_after_warmup = 0;
        // The time is looked at only between operations, so one that has begun is finished and the
        // run can last somewhat longer than asked.
        while (clock.elapsed() < seconds_ * 1000LL) {
            // The limits below share out 100 values: 30 saves, 20 restores, 6 scrambles, 10 hides
            // with shows, 6 auto-hide cycles, 8 display changes, 5 shell restarts, 12 manager
            // visits and 3 with a transfer.
            const unsigned pick = random_() % 100;
            QString kind;
            if (pick < 30) {
                kind = QStringLiteral("save");
                save();
            } else if (pick < 50) {
                kind = QStringLiteral("restore");
                restore();
            } else if (pick < 56) {
                kind = QStringLiteral("scramble");
                window_->start_scramble();
                wait_idle();
            } else if (pick < 66) {
                kind = QStringLiteral("hide and show");
                hide_and_show();
            } else if (pick < 72) {
                kind = QStringLiteral("auto-hide cycle");
                autohide_cycle();
            } else if (pick < 80) {
                kind = QStringLiteral("display change");
                display_change();
            } else if (pick < 85) {
                kind = QStringLiteral("shell restart");
                shell_restart();
            } else if (pick < 97) {
                kind = QStringLiteral("manager, tag edit");
                manager(false);
            } else {
                kind = QStringLiteral("manager, export and import");
                manager(true);
            }
            ++operations_[kind];
            ++total_;
            monotonic_ += 30.0;
            // Warm: the log panel holds its most lines, every path has run.
            if (!warmed && window_->widgets().log_area->document()->blockCount() >= LogPanel::MAX_LINES
                && total_ >= 300) {
                // The point that growth is measured from, taken once. If a run ends before it, the
                // warm figures stay zero, the whole resident size counts as growth and the goals
                // are missed.
                warmed = true;
                settle();
                warm_rss_ = resident_kb().first;
                warm_at_ = total_;
                warm_seconds_ = clock.elapsed() / 1000.0;
                warm_heap_ = heap_in_use_mb();
                warm_fds_ = entries_of("/proc/self/fd");
                warm_threads_ = entries_of("/proc/self/task");
            }
            if (warmed)
                peak_after_warmup = std::max(peak_after_warmup, resident_kb().first);
            // The trend: resident memory and heap at each tenth of the run.
            if (clock.elapsed() >= static_cast<qint64>(samples_.size() + 1) * seconds_ * 100LL)
                samples_.push_back({resident_kb().first / 1024.0, heap_in_use_mb()});
        }
        // The last save applies retention to what the imports brought back.
        save();
        // The same settling as before the warm readings, so that both sets are taken in a
        // comparable state.
        settle();
        final_rss_ = resident_kb().first;
        final_heap_ = heap_in_use_mb();
        end_fds_ = entries_of("/proc/self/fd");
        end_threads_ = entries_of("/proc/self/task");
        // Takes in the final reading too, so that the printed peak is never below the final
        // figure.
        peak_after_warmup_ = std::max(peak_after_warmup, final_rss_);
        seconds_run_ = clock.elapsed() / 1000.0;
        interaction_failures_ = interaction_.failures;
    }

    int report(int fds_before, int threads_before)
    {
        const int fds_after = entries_of("/proc/self/fd");
        const int threads_after = entries_of("/proc/self/task");
        const QStringList names = QDir(backup_dir()).entryList(QDir::Files, QDir::Name);
        int backups = 0, unreadable = 0, others = 0;
        for (const QString& name : names) {
            // A file of another kind in the store, such as something left half written, breaks the
            // goals through this count.
            if (!name.endsWith(QLatin1String(".json"))) {
                ++others;
                continue;
            }
            ++backups;
            // Reads from the files themselves after the window is gone, so the result does not
            // rest on anything the window held in memory.
            if (std::holds_alternative<BackupReadError>(read_backup(QDir(backup_dir()).filePath(name)))) {
                ++unreadable;
                failures_ << QStringLiteral("unreadable backup %1").arg(name);
            }
        }
        for (const QString& failure : interaction_failures_)
            failures_ << failure;
        for (const QString& line : failed_lines_->lines())
            failures_ << QStringLiteral("log: ") + line;

        std::printf("Soak: the main window on the simulated desktop (%d icons), %.0f s, seed %u\n", kIcons, seconds_run_,
                    seed_);
        std::printf("  operations            %8d  (warm after %d, at %.0f s)\n", total_, warm_at_, warm_seconds_);
        for (const auto& [kind, count] : operations_)
            std::printf("    %-26s %6d\n", qPrintable(kind), count);
        std::printf("  asked of the window   %8d saves, %d tag edits, %d exports, %d imports\n", saves_, tags_, exports_,
                    imports_);
        std::printf("  resident memory       warm %.1f MB, peak after %.1f MB, final %.1f MB: growth %+.2f MB (goal < 5)\n",
                    warm_rss_ / 1024.0, peak_after_warmup_ / 1024.0, final_rss_ / 1024.0,
                    (final_rss_ - warm_rss_) / 1024.0);
        std::printf("  heap in use           warm %.1f MB, final %.1f MB: growth %+.2f MB\n", warm_heap_, final_heap_,
                    final_heap_ - warm_heap_);
        std::printf("  at each tenth         ");
        for (const auto& [resident, heap] : samples_)
            std::printf(" %.1f/%.1f", resident, heap);
        std::printf("  (resident/heap MB)\n");
        std::printf("  descriptors           %d before the window, %d warm, %d at the end, %d after the window\n",
                    fds_before, warm_fds_, end_fds_, fds_after);
        std::printf("  threads               %d before the window, %d warm, %d at the end, %d after the window\n",
                    threads_before, warm_threads_, end_threads_, threads_after);
        std::printf("  store                 %d backups (retention %d), %d unreadable, %d other files\n", backups,
                    kRetention, unreadable, others);
        // These are shown for information and do not count as failures.
        for (const auto& [title, count] : interaction_.warnings)
            std::printf("  warning boxes         %d \"%s\" (expected: restores across the display changes)\n", count,
                        qPrintable(title));
        std::printf("  failures              %d\n", int(failures_.size()));
        for (const QString& failure : failures_)
            std::printf("    %s\n", qPrintable(failure));

        // Memory is in kB, so the limit is 5 * 1024. Descriptors and threads are compared twice:
        // after the window against before it, and at the end against the warm point. The second
        // finds growth that the window would give back on closing. Fewer than at the start is
        // accepted, but the store must hold exactly the limit.
        const bool held = (final_rss_ - warm_rss_) < 5 * 1024 && fds_after <= fds_before
                          && threads_after <= threads_before && end_fds_ <= warm_fds_ && end_threads_ <= warm_threads_ && failures_.isEmpty() && backups == kRetention
                          && others == 0;
        std::printf("  %s\n", held ? "every goal held" : "GOALS MISSED");
        return held ? 0 : 1;
    }

    int seconds_;
    unsigned seed_ = 0;
    // Every choice draws from this one generator, so the seed fixes the sequence of numbers. How
    // far a run gets along it depends on the speed of the machine.
    std::mt19937 random_;
    // Holds the settings, log, archive and store, and removes them all when the soak is destroyed,
    // after report() has read them.
    QTemporaryDir directory_;
    platform::EmulatedShell shell_;
    SoakInteraction interaction_;
    MainWindow* window_ = nullptr;
    DisplayRecord displays_ = one_screen();
    bool docked_ = false;
    // The engine's clock adds 61 seconds before it answers, so the first reading is 08:01:01 and
    // no two readings fall in the same second.
    QDateTime now_ = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
    double monotonic_ = 1000.0;

    std::map<QString, int> operations_;
    int total_ = 0, saves_ = 0, tags_ = 0, exports_ = 0, imports_ = 0;
    int warm_at_ = 0;
    double warm_seconds_ = 0, seconds_run_ = 0;
    int warm_fds_ = 0, warm_threads_ = 0, end_fds_ = 0, end_threads_ = 0;
    double warm_heap_ = 0, final_heap_ = 0;
    // Resident and heap megabytes. In a run of 120 seconds they fall due at 12, 24, 36 seconds and
    // so on. One pass of the loop adds at most one pair, so a slow operation delays a sample but
    // does not drop it.
    std::vector<std::pair<double, double>> samples_;
    long warm_rss_ = 0, peak_after_warmup_ = 0, final_rss_ = 0;
    QStringList failures_, interaction_failures_;
    // Shared, because the logger is handed the destination as well while report() still reads its
    // lines after it has been removed.
    std::shared_ptr<FailedLines> failed_lines_ = std::make_shared<FailedLines>();
};

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin while it is being
    // built. A value set by the caller is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    // A missing argument takes the default. Text that is no number converts to 0, which the test
    // below turns into 120 along with negative values.
    const int seconds = arguments.value(0, QStringLiteral("120")).toInt();
    const unsigned seed = arguments.value(1, QStringLiteral("1")).toUInt();
    Soak soak(seconds > 0 ? seconds : 120, seed);
    return soak.run();
}
