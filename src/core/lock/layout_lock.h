#pragma once
// The layout lock and the placement of new icons, while either is on. The
// desktop is read every `poll_ms`, and whenever check() is called (a notice
// that the store changed), on a thread of its own (a read of 1,000 icons on
// the stand-in shell takes about a millisecond); when a reading differs from
// the kept layout, it is read again `quiet_ms` later, and only when the
// desktop has read the same for that long (nothing moves any more) are the
// icons put back and the new ones placed, on that thread too. Nothing is read or moved
// while `may_act` says no (an operation runs, the icons are hidden). The
// lock waits for its thread before it goes.
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "core/engine/icon_layout_manager.h"
#include "core/lock/layout_corrections.h"

namespace tavrino {

struct LayoutLockTiming {
    int poll_ms = 2000;
    int quiet_ms = 1000;
};

class LayoutLock : public QObject {
    Q_OBJECT

public:
    // `may_act` is asked on the thread the lock lives on, before each step.
    LayoutLock(const IconLayoutManager& engine, std::function<bool()> may_act, LayoutLockTiming timing = {},
               QObject* parent = nullptr);
    ~LayoutLock() override;

    bool locked() const { return locked_; }
    NewIconPlacement placement() const { return placement_; }
    // Icons are being moved right now.
    bool correcting() const { return thread_ != nullptr && moving_; }
    // Readings of the desktop finished so far.
    int readings() const { return readings_; }
    // The layout the lock keeps (nothing until the first reading).
    const std::optional<IconMap>& kept() const { return kept_; }

    // Turning the lock on (again) keeps the layout of the next reading.
    void set_locked(bool locked);
    void set_placement(NewIconPlacement placement);
    // The desktop was arranged through the program: keep what it is now.
    void retake();

public slots:
    // Reads the desktop now (the timer does this every `poll_ms`).
    void check();

signals:
    void log_line(const QString& line);
    // Icons were moved: those put back, and the new ones placed.
    void corrected(const QStringList& put_back, const QStringList& placed);

private:
    bool active() const { return locked_ || placement_ != NewIconPlacement::Leave; }
    void update_timer();
    void start(std::function<void()> job, bool moving);
    void end_job();
    void on_read(int generation, const IconMap& now);
    void on_moved(int generation, const IconMap& now, const LayoutCorrections& corrections,
                  const std::optional<QStringList>& moved, const QStringList& lines);

    const IconLayoutManager& engine_;
    std::function<bool()> may_act_;
    LayoutLockTiming timing_;
    QTimer poll_;
    QTimer quiet_;
    std::unique_ptr<QThread> thread_;
    bool moving_ = false;
    bool locked_ = false;
    NewIconPlacement placement_ = NewIconPlacement::Leave;
    std::optional<IconMap> kept_;
    std::optional<IconMap> unsettled_;  // the last reading that differed, waiting to be confirmed
    QElapsedTimer unsettled_since_;
    bool again_ = false;                // asked to read while the thread ran
    int generation_ = 0;                // counts retakes: a move planned before one is not applied
    int readings_ = 0;
    bool failing_ = false;              // the last move failed: the next failure is not logged again
};

} // namespace tavrino
