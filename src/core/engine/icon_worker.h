#pragma once
// IconWorker: runs one save, restore or scramble of an engine on its own
// thread and reports through queued signals, the finished signal last and
// exactly once. Destroying a worker waits for its thread, so a worker can
// never be deleted while it runs. It is handed everything it needs on the
// constructing thread: the engine, and the displays as the window read them.
#include <QString>
#include <QThread>
#include <optional>

#include "core/display/display_record.h"
#include "core/engine/icon_layout_manager.h"

namespace tavrino {

// The display record stored in a restored backup, if it has one.
using MaybeMetadata = std::optional<DisplayRecord>;

struct IconWorkerTask {
    QString mode;  // "save", "restore" or "scramble"
    QString filename;
    QString description;
    int max_backup_count = 0;
    bool enable_scaling = false;
    std::optional<DisplayRecord> displays;  // absent: the engine's environment decides
};

class IconWorker : public QThread {
    Q_OBJECT

public:
    IconWorker(const IconLayoutManager& manager, IconWorkerTask task, QObject* parent = nullptr);
    IconWorker(QString mode, const IconLayoutManager& manager, QString filename = {}, QString description = {},
               int max_backup_count = 0, bool enable_scaling = false, QObject* parent = nullptr);
    ~IconWorker() override;

    QString mode() const { return task_.mode; }
    QString filename() const { return task_.filename; }
    QString description() const { return task_.description; }
    int max_backup_count() const { return task_.max_backup_count; }
    bool enable_scaling() const { return task_.enable_scaling; }
    const IconLayoutManager& manager() const { return manager_; }

signals:
    void log_signal(const QString& message);
    void progress_signal(int percent);
    void finished_signal(bool success, const tavrino::MaybeMetadata& metadata);

protected:
    void run() override;

private:
    bool run_save();
    bool run_scramble();

    IconWorkerTask task_;
    const IconLayoutManager& manager_;
};

} // namespace tavrino

Q_DECLARE_METATYPE(tavrino::MaybeMetadata)
