#pragma once
// The window's one operation slot: at most one save, restore or scramble at a
// time on its own IconWorker, plus the pre-hide backup of the auto-hide beside
// it. Saves run one after the other (two in the same second would share a
// file name); the slot counts every successful operation in the settings.
// Workers are deleted only after their threads have ended, and the slot waits
// for both before it goes.
#include <QObject>
#include <QPointer>
#include <QString>

#include "core/engine/icon_worker.h"

class QSettings;

namespace tavrino {

class OperationSlot : public QObject {
    Q_OBJECT

public:
    OperationSlot(const IconLayoutManager& engine, QSettings& settings, QObject* parent = nullptr);
    ~OperationSlot() override;

    // An operation is running (the side backup does not count).
    bool busy() const { return worker_ != nullptr; }
    IconWorker* worker() const { return worker_; }
    // The pre-hide backup, while it runs.
    IconWorker* side_worker() const { return side_worker_; }

    // Starts `task` now; nothing while busy. A side backup still running
    // finishes first (it is short).
    IconWorker* start(IconWorkerTask task);
    // Starts a save beside the operation slot; nothing while one runs.
    IconWorker* start_side(IconWorkerTask task);
    // Waits for both workers to end; what they reported stays queued (the
    // destructors use this: nothing is delivered to a window going away).
    void wait();
    // Waits, then delivers what the workers reported (log lines, finished) at once.
    void finish();

signals:
    void log_line(const QString& line);
    void progress(int percent);
    // The slot is free again when this arrives; the success was counted.
    void finished(const QString& mode, bool success, const tavrino::MaybeMetadata& metadata);
    void side_log_line(const QString& line);
    void side_finished(bool success);

private:
    void count(const QString& mode);

    const IconLayoutManager& engine_;
    QSettings& settings_;
    QPointer<IconWorker> worker_;
    QPointer<IconWorker> side_worker_;
};

} // namespace tavrino
