/*
 * Runs a cycle with at most one worker thread: check() starts a read, on_read() compares the
 * result with the kept layout and may start a move, and on_moved() takes over the outcome. Jobs
 * work on copies of the state and hand results back as queued calls, so the members change only on
 * the object's own thread. Both result handlers call end_job() first, because thread_ must be free
 * before another job starts. Each job carries the generation it was started with, which exposes
 * results that a retake has overtaken.
 */
#include "core/lock/layout_lock.h"

#include <QCoreApplication>

#include "core/backup/saved_icon_names.h"

namespace tavrino {
namespace {

// Keeps the order of `moves` and drops the icons the engine did not report as moved.
QStringList names_of(const std::vector<IconMove>& moves, const QStringList& moved)
{
    QStringList names;
    for (const IconMove& move : moves)
        if (moved.contains(move.name))
            names.append(move.name);
    return names;
}

} // namespace

LayoutLock::LayoutLock(const IconLayoutManager& engine, std::function<bool()> may_act, LayoutLockTiming timing,
                       QObject* parent)
    : QObject(parent), engine_(engine), may_act_(std::move(may_act)), timing_(timing)
{
    poll_.setInterval(timing_.poll_ms);
    connect(&poll_, &QTimer::timeout, this, &LayoutLock::check);
    quiet_.setSingleShot(true);
    connect(&quiet_, &QTimer::timeout, this, &LayoutLock::check);
}

LayoutLock::~LayoutLock()
{
    // The job uses `this` and the engine until its last statement. A result still queued after
    // that is discarded by Qt together with the object.
    if (thread_)
        thread_->wait();
}

void LayoutLock::set_locked(bool locked)
{
    if (locked == locked_)
        return;
    locked_ = locked;
    retake();
    update_timer();
}

void LayoutLock::set_placement(NewIconPlacement placement)
{
    if (placement == placement_)
        return;
    // If the lock or another placement was already on, the kept layout is still current and stays.
    // Otherwise retake() also outdates a read left running from an earlier active spell.
    const bool was_active = active();
    placement_ = placement;
    if (!was_active)
        retake();
    update_timer();
}

void LayoutLock::retake()
{
    kept_.reset();
    unsettled_.reset();
    quiet_.stop();
    // A read started at generation 4 and delivered at 5 is thrown away by on_read(), so it cannot
    // become the kept layout.
    ++generation_;
}

void LayoutLock::update_timer()
{
    if (active()) {
        if (!poll_.isActive())
            poll_.start();
        // Reads at once instead of after the first poll interval.
        check();
    } else {
        poll_.stop();
        quiet_.stop();
        kept_.reset();
        unsettled_.reset();
    }
}

void LayoutLock::start(std::function<void()> job, bool moving)
{
    moving_ = moving;
    // Needs thread_ to be empty: destroying a QThread that still runs aborts the program.
    thread_.reset(QThread::create(std::move(job)));
    thread_->start(QThread::LowPriority);
}

void LayoutLock::end_job()
{
    thread_->wait();  // its last statement has run; let it end before it goes
    thread_.reset();
    moving_ = false;
    // A notice that came while the thread ran: read again once this result is dealt with.
    if (again_) {
        again_ = false;
        // Runs after the current handler returns. If that handler has started a move by then,
        // check() sets again_ once more and the read follows the move.
        QTimer::singleShot(0, this, &LayoutLock::check);
    }
}

void LayoutLock::check()
{
    if (!active() || (may_act_ && !may_act_()))
        return;
    if (thread_) {
        // However many requests arrive during a job, they collapse into one further read.
        again_ = true;
        return;
    }
    const IconLayoutManager* engine = &engine_;
    start(
        [this, engine, generation = generation_]() {
            IconMap now = engine->get_current_icon_positions();
            QMetaObject::invokeMethod(
                this, [this, generation, now = std::move(now)]() { on_read(generation, now); }, Qt::QueuedConnection);
        },
        false);
}

void LayoutLock::on_read(int generation, const IconMap& now)
{
    end_job();
    ++readings_;
    if (generation != generation_) {  // read before a retake: the layout of then is not the one to keep
        check();
        return;
    }
    // An empty reading means the shell could not be read: try again later.
    if (!active() || now.empty() || (may_act_ && !may_act_()))
        return;
    if (!kept_) {
        kept_ = now;
        return;
    }
    // Which icons a backup knows and where the free cells are is found out
    // on the thread, only when there may be anything to do.
    if (!calls_for_corrections(*kept_, now, locked_, placement_)) {
        // The difference has gone, so a later one must wait the full quiet time. Without the lock,
        // the kept layout follows the user's own changes.
        unsettled_.reset();
        if (!locked_)
            kept_ = now;
        return;
    }
    // Wait until the desktop is quiet: the same reading twice, a moment apart.
    if (!unsettled_ || !(*unsettled_ == now)) {
        unsettled_ = now;
        unsettled_since_.start();
        quiet_.start(timing_.quiet_ms);
        return;
    }
    const qint64 settled_for = unsettled_since_.elapsed();
    // With quiet_ms at 1000, a notice at 300 ms finds quiet_ still running and leaves it. If the
    // coarse timer itself fires early, at 960 ms, it is started again for the remaining 40.
    if (settled_for < timing_.quiet_ms) {  // read again early (a notice): not quiet for long enough yet
        if (!quiet_.isActive())
            quiet_.start(int(timing_.quiet_ms - settled_for));
        return;
    }
    unsettled_.reset();
    const IconLayoutManager* engine = &engine_;
    start(
        [this, engine, kept = *kept_, now, locked = locked_, placement = placement_, generation = generation_]() {
            LayoutCorrections corrections;
            QStringList lines;
            // An empty list means nothing was moved; no value means failure. on_moved() tells the
            // two apart by this.
            std::optional<QStringList> moved = QStringList();
            try {
                const QSet<QString> saved = saved_icon_names(engine->store(), names_not_kept(kept, now));
                corrections = decide_corrections(kept, now, locked, placement, saved, engine->desktop_area());
                if (!corrections.empty()) {
                    std::vector<IconMove> moves = corrections.put_back;
                    moves.insert(moves.end(), corrections.place_new.begin(), corrections.place_new.end());
                    moved = engine->move_icons(moves, [&lines](const QString& line) { lines.append(line); });
                }
            } catch (const std::exception& failure) {
                // An exception leaving the thread's function would end the program, so it becomes
                // a failed result with a line for the log.
                moved.reset();
                lines.append(QCoreApplication::translate("IconLayoutManager", "✗ Error moving icons: %1")
                                 .arg(QString::fromUtf8(failure.what())));
            }
            // Reached after a caught failure too, since only on_moved() releases the thread
            // through end_job().
            QMetaObject::invokeMethod(
                this,
                [this, generation, now, corrections, moved, lines]() {
                    on_moved(generation, now, corrections, moved, lines);
                },
                Qt::QueuedConnection);
        },
        true);
}

void LayoutLock::on_moved(int generation, const IconMap& now, const LayoutCorrections& corrections,
                          const std::optional<QStringList>& moved, const QStringList& lines)
{
    end_job();
    // kept_ stays as it was, so a later reading that still differs tries again. The lines are
    // logged for the first failure in a row only.
    if (!moved) {
        if (!failing_)
            for (const QString& line : lines)
                emit log_line(line);
        failing_ = true;
        return;
    }
    failing_ = false;
    // Retaken or switched off meanwhile: the new state decides from the next reading.
    if (generation != generation_ || !kept_ || !active())
        return;
    QStringList placed_names = names_of(corrections.place_new, *moved);
    // Under the lock the old layout remains the base; otherwise the reading the move was planned
    // from becomes it.
    kept_ = after_corrections(locked_ ? *kept_ : now, now, placed_names, corrections);
    const QStringList put_back = names_of(corrections.put_back, *moved);
    if (!put_back.isEmpty())
        emit log_line(QCoreApplication::translate("LayoutLock", "🔒 Layout lock put back %n icon(s): %1", nullptr,
                                                  int(put_back.size()))
                          .arg(put_back.join(QStringLiteral(", "))));
    if (!placed_names.isEmpty())
        emit log_line(QCoreApplication::translate("LayoutLock", "Placed %n new icon(s) in the first free cell: %1",
                                                  nullptr, int(placed_names.size()))
                          .arg(placed_names.join(QStringLiteral(", "))));
    if (!put_back.isEmpty() || !placed_names.isEmpty())
        emit corrected(put_back, placed_names);
}

} // namespace tavrino
