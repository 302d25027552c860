#pragma once
// IconWorker: runs one save, restore or scramble of an engine on its own
// thread and reports through queued signals, the finished signal last and
// exactly once. Destroying a worker waits for its thread, so a worker can
// never be deleted while it runs.
#include <QString>
#include <QThread>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/engine/icon_layout_manager.h"

namespace tavrino {

using MaybeMetadata = std::optional<nlohmann::ordered_json>;

class IconWorker : public QThread {
    Q_OBJECT

public:
    // Without `manager`, the worker creates its own engine on the native
    // shell here, on the constructing thread; EngineCreationError reaches the caller.
    explicit IconWorker(QString mode, const IconLayoutManager* manager = nullptr, QString filename = {},
                        QString description = {}, int max_backup_count = 0, bool enable_scaling = false,
                        QObject* parent = nullptr);
    ~IconWorker() override;

    QString mode() const { return mode_; }
    QString filename() const { return filename_; }
    QString description() const { return description_; }
    int max_backup_count() const { return max_backup_count_; }
    bool enable_scaling() const { return enable_scaling_; }
    const IconLayoutManager& manager() const { return *manager_; }

signals:
    void log_signal(const QString& message);
    void progress_signal(int percent);
    void finished_signal(bool success, const tavrino::MaybeMetadata& metadata);

protected:
    void run() override;

private:
    bool run_save();
    void refresh_desktop();
    bool run_scramble();

    QString mode_;
    QString filename_;
    QString description_;
    int max_backup_count_;
    bool enable_scaling_;
    std::unique_ptr<IconLayoutManager> own_manager_;
    const IconLayoutManager* manager_;
};

} // namespace tavrino

Q_DECLARE_METATYPE(tavrino::MaybeMetadata)
