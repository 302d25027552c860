#include "ui/update/silent_update_check.h"

#include "ui/update/update_check_worker.h"
#include "ui/update/version_compare.h"

namespace tavrino {

SilentUpdateCheck::SilentUpdateCheck(UpdateCheckConfig config, QObject* parent)
    : QObject(parent), config_(std::move(config))
{
}

SilentUpdateCheck::~SilentUpdateCheck()
{
    delete worker_;  // aborts the request and waits for the thread
}

bool SilentUpdateCheck::is_running() const
{
    return worker_ && !worker_->isFinished();
}

void SilentUpdateCheck::start()
{
    if (is_running())
        return;
    delete worker_;
    worker_ = new UpdateCheckWorker(config_.version_url, config_.transfer_timeout_ms, this);
    connect(worker_, &UpdateCheckWorker::finished, this, &SilentUpdateCheck::on_result);
    // Failures are ignored on purpose: nobody asked for this check.
    worker_->start();
}

void SilentUpdateCheck::on_result(const QString& remote_version)
{
    const auto order = compare_versions(config_.local_version, remote_version);
    if (order && *order < 0)
        emit new_version_available(remote_version);
}

} // namespace tavrino
