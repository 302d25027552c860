/*
 * Runs one engine operation on a worker thread and turns the engine's log and progress callbacks
 * into signals. run() picks the operation by the task's mode string, and every path through it, a
 * caught exception included, ends at the one finished signal. A scramble is a save followed by the
 * move, sharing one progress scale.
 */
#include "core/engine/icon_worker.h"

#include <QCoreApplication>

#include "core/backup/backup_file.h"
#include "core/backup/backup_reader.h"

namespace tavrino {

// The engine is held by reference, so it must outlive the worker.
IconWorker::IconWorker(const IconLayoutManager& manager, IconWorkerTask task, QObject* parent)
    : QThread(parent), task_(std::move(task)), manager_(manager)
{
}

IconWorker::IconWorker(QString mode, const IconLayoutManager& manager, QString filename, QString description,
                       int max_backup_count, bool enable_scaling, QObject* parent)
    : IconWorker(manager,
                 IconWorkerTask{std::move(mode), std::move(filename), std::move(description), max_backup_count,
                                enable_scaling, std::nullopt},
                 parent)
{
}

IconWorker::~IconWorker()
{
    // Waiting here, before the members are destroyed, keeps task_ valid for a run() still in
    // progress; a QThread must not be destroyed while running.
    wait();
}

void IconWorker::run()
{
    // An unknown mode matches no branch and finishes as a failure without a log line.
    bool success = false;
    MaybeMetadata metadata;
    try {
        if (task_.mode == QLatin1String("save")) {
            success = run_save();
        } else if (task_.mode == QLatin1String("restore")) {
            const RestoreResult result = manager_.restore(
                [this](const QString& message) { emit log_signal(message); }, task_.filename,
                [this](int percent) { emit progress_signal(percent); }, task_.enable_scaling, task_.displays);
            success = result.success;
            metadata = result.display_metadata;
        } else if (task_.mode == QLatin1String("scramble")) {
            success = run_scramble();
        }
    } catch (const std::exception& failure) {
        success = false;
        emit log_signal(QCoreApplication::translate("IconWorker", "✗ CRITICAL ERROR: %1")
                            .arg(QString::fromUtf8(failure.what())));
    }
    emit finished_signal(success, metadata);
}

bool IconWorker::run_save()
{
    const bool saved = manager_.save([this](const QString& message) { emit log_signal(message); },
                                      [this](int percent) { emit progress_signal(percent); }, task_.description,
                                     task_.max_backup_count, task_.displays);
    // The result of the repaint is not used: a written backup counts as saved even when the shell
    // refuses to refresh.
    if (saved)
        manager_.refresh_desktop([this](const QString& message) { emit log_signal(message); });
    return saved;
}

bool IconWorker::run_scramble()
{
    emit log_signal(QCoreApplication::translate("IconWorker", "Performing mandatory quick backup before scrambling..."));
    // The save fills the first half of the progress and the scramble the second: 80 percent is
    // reported as 40 here and as 90 below. A failed save returns early, so no icon moves without a
    // backup.
    const bool backed_up = manager_.save(
        [this](const QString& message) {
            emit log_signal(QCoreApplication::translate("IconWorker", "  [Pre-Scramble Backup] %1").arg(message));
        },
        [this](int percent) { emit progress_signal(static_cast<int>(percent * 0.5)); },
        QCoreApplication::translate("IconWorker", "Backup before Scramble"), 0, task_.displays);
    if (!backed_up) {
        emit log_signal(QCoreApplication::translate("IconWorker", "✗ Pre-scramble backup failed. Aborting scramble operation."));
        return false;
    }
    emit log_signal(QCoreApplication::translate("IconWorker", "Pre-scramble backup completed successfully. Starting scramble..."));
    return manager_.scramble_icons([this](const QString& message) { emit log_signal(message); },
                                    [this](int percent) { emit progress_signal(50 + static_cast<int>(percent * 0.5)); });
}

} // namespace tavrino
