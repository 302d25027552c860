#pragma once
// The quiet check at start-up: it says something only when the remote
// version is newer than the installed one, and ignores every failure and
// every version it cannot compare. Destroying it while the download runs
// aborts the request and waits for the worker's thread.
#include <QObject>
#include <QString>

#include "ui/update/update_config.h"

namespace tavrino {

class UpdateCheckWorker;

class SilentUpdateCheck : public QObject {
    Q_OBJECT

public:
    explicit SilentUpdateCheck(UpdateCheckConfig config, QObject* parent = nullptr);
    ~SilentUpdateCheck() override;

    // Starts the download; does nothing while one runs.
    void start();
    bool is_running() const;
    const UpdateCheckConfig& config() const { return config_; }

signals:
    // The remote version, trimmed, is newer than config().local_version.
    void new_version_available(const QString& remote_version);

private:
    void on_result(const QString& remote_version);

    UpdateCheckConfig config_;
    UpdateCheckWorker* worker_ = nullptr;
};

} // namespace tavrino
