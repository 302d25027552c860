#include "ui/main_window/operation_slot.h"

#include <QCoreApplication>

#include <QSettings>

#include "core/settings/settings_keys.h"

namespace tavrino {

OperationSlot::OperationSlot(const IconLayoutManager& engine, QSettings& settings, QObject* parent)
    : QObject(parent), engine_(engine), settings_(settings)
{
}

OperationSlot::~OperationSlot()
{
    wait();
    delete worker_.data();
    delete side_worker_.data();
}

void OperationSlot::wait()
{
    // A running restore cannot be cut off halfway (it holds the list view's
    // redraw off), and no thread may be destroyed while it runs.
    if (worker_)
        worker_->wait();
    if (side_worker_)
        side_worker_->wait();
}

void OperationSlot::finish()
{
    wait();
    // What the workers reported before they ended is still queued: deliver it
    // now, so a run that finished while the program closes is logged and counted.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

IconWorker* OperationSlot::start(IconWorkerTask task)
{
    if (busy())
        return nullptr;
    if (side_worker_)
        side_worker_->wait();
    auto* started = new IconWorker(engine_, std::move(task));
    connect(started, &IconWorker::log_signal, this, &OperationSlot::log_line);
    connect(started, &IconWorker::progress_signal, this, &OperationSlot::progress);
    connect(started, &IconWorker::finished_signal, this, [this, started](bool success, const MaybeMetadata& metadata) {
        // Only the slot's own worker completes the slot.
        if (started != worker_.data())
            return;
        const QString mode = started->mode();
        worker_ = nullptr;
        if (success)
            count(mode);
        emit finished(mode, success, metadata);
    });
    // Freed once its thread has ended, never while it runs.
    connect(started, &QThread::finished, started, &QObject::deleteLater);
    worker_ = started;
    started->start();
    return started;
}

IconWorker* OperationSlot::start_side(IconWorkerTask task)
{
    if (side_worker_)
        return nullptr;
    auto* started = new IconWorker(engine_, std::move(task));
    connect(started, &IconWorker::log_signal, this, &OperationSlot::side_log_line);
    connect(started, &IconWorker::finished_signal, this, [this, started](bool success, const MaybeMetadata&) {
        if (started != side_worker_.data())
            return;
        side_worker_ = nullptr;
        emit side_finished(success);
    });
    connect(started, &QThread::finished, started, &QObject::deleteLater);
    side_worker_ = started;
    started->start();
    return started;
}

void OperationSlot::count(const QString& mode)
{
    const char* key = mode == QLatin1String("save")      ? SettingsKeys::STATS_TOTAL_SAVES
                      : mode == QLatin1String("restore") ? SettingsKeys::STATS_TOTAL_RESTORES
                      : mode == QLatin1String("scramble") ? SettingsKeys::STATS_TOTAL_SCRAMBLES
                                                          : nullptr;
    if (key)
        settings_.setValue(QString::fromLatin1(key), read_int_setting(settings_, key) + 1);
}

} // namespace tavrino
