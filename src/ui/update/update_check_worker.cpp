/*
 * Looks the download function up in its module at run time, runs it on the worker's thread and
 * turns the outcome into one of two signals. Cancelling only sets the thread's interruption flag,
 * which the download asks for through a callback.
 */
#include "ui/update/update_check_worker.h"

#include <exception>

#include "core/os/program_module.h"
#include "ui/update/version_download.h"

namespace tavrino {

UpdateCheckWorker::UpdateCheckWorker(QUrl version_url, int transfer_timeout_ms, QObject* parent)
    : QThread(parent), version_url_(std::move(version_url)), transfer_timeout_ms_(transfer_timeout_ms)
{
}

UpdateCheckWorker::~UpdateCheckWorker()
{
    // The flag has to be set before the wait, or the wait would last until the transfer ended by
    // itself.
    cancel();
    wait();
}

void UpdateCheckWorker::cancel()
{
    requestInterruption();
}

void UpdateCheckWorker::run()
{
    VersionDownloadOutcome outcome;
    try {
        // Loaded here, on the first check, so that starts without one never load the network stack.
        const auto download = reinterpret_cast<DownloadVersionFunction>(resolve_program_module(
            QString::fromLatin1(VERSION_DOWNLOAD_MODULE), VERSION_DOWNLOAD_FUNCTION, &outcome.text));
        // With no function `outcome` keeps its initial `ok` of false, so the run ends in `error`.
        if (download)
            download(version_url_, transfer_timeout_ms_, [this] { return isInterruptionRequested(); }, outcome);
    } catch (const std::exception& failure) {
        outcome = {false, QString::fromUtf8(failure.what())};
    }
    if (outcome.ok)
        emit finished(outcome.text);
    else
        emit error(outcome.text);
}

} // namespace tavrino
