#include "core/engine/icon_worker.h"

#include <QCoreApplication>

#include "core/backup/backup_file.h"
#include "core/backup/backup_reader.h"
#include "core/os/native_shell.h"
#include "platform/shell_error.h"
#include "platform/win32_constants.h"

namespace tavrino {
namespace {

const char16_t kIconMetrics[] = u"IconMetrics";
constexpr std::uint32_t kBroadcastTimeoutMs = 5000;

} // namespace

IconWorker::IconWorker(QString mode, const IconLayoutManager* manager, QString filename, QString description,
                       int max_backup_count, bool enable_scaling, QObject* parent)
    : QThread(parent),
      mode_(std::move(mode)),
      filename_(std::move(filename)),
      description_(std::move(description)),
      max_backup_count_(max_backup_count),
      enable_scaling_(enable_scaling),
      manager_(manager)
{
    if (!manager_) {
        own_manager_ = std::make_unique<IconLayoutManager>(native_shell());
        manager_ = own_manager_.get();
    }
}

IconWorker::~IconWorker()
{
    wait();
}

void IconWorker::run()
{
    bool success = false;
    MaybeMetadata metadata;
    try {
        if (mode_ == QLatin1String("save")) {
            success = run_save();
        } else if (mode_ == QLatin1String("restore")) {
            const RestoreResult result = manager_->restore(
                [this](const QString& message) { emit log_signal(message); }, filename_,
                [this](int percent) { emit progress_signal(percent); }, enable_scaling_);
            success = result.success;
            metadata = result.display_metadata;
        } else if (mode_ == QLatin1String("scramble")) {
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
    const bool saved = manager_->save([this](const QString& message) { emit log_signal(message); },
                                      [this](int percent) { emit progress_signal(percent); }, description_,
                                      max_backup_count_);
    if (saved)
        refresh_desktop();
    return saved;
}

void IconWorker::refresh_desktop()
{
    emit log_signal(QCoreApplication::translate("IconWorker", "Forcing desktop refresh..."));
    platform::ShellApi& shell = manager_->shell();
    const platform::WindowHandle list = manager_->hwnd_listview();
    try {
        shell.send_message(list, win32::WM_SETREDRAW, 1, 0);
        if (!shell.invalidate_rect(list, true)) {
            const auto code = shell.get_last_error();
            throw platform::ShellError("InvalidateRect failed: " + shell.describe_error(code), code);
        }
        std::uintptr_t answer = 0;
        if (!shell.send_message_timeout(win32::HWND_BROADCAST, win32::WM_SETTINGCHANGE, 0,
                                        reinterpret_cast<std::intptr_t>(kIconMetrics), win32::SMTO_ABORTIFHUNG,
                                        kBroadcastTimeoutMs, &answer)) {
            const auto code = shell.get_last_error();
            throw platform::ShellError("SendMessageTimeout failed: " + shell.describe_error(code), code);
        }
        emit log_signal(QCoreApplication::translate("IconWorker", "Desktop refresh signal sent successfully."));
    } catch (const std::exception& failure) {
        emit log_signal(QCoreApplication::translate("IconWorker", "Warning: Failed to send desktop refresh signals: %1")
                            .arg(QString::fromUtf8(failure.what())));
    }
}

bool IconWorker::run_scramble()
{
    emit log_signal(QCoreApplication::translate("IconWorker", "Performing mandatory quick backup before scrambling..."));
    const bool backed_up = manager_->save(
        [this](const QString& message) {
            emit log_signal(QCoreApplication::translate("IconWorker", "  [Pre-Scramble Backup] %1").arg(message));
        },
        [this](int percent) { emit progress_signal(static_cast<int>(percent * 0.5)); },
        QCoreApplication::translate("IconWorker", "Backup before Scramble"), 0);
    if (!backed_up) {
        emit log_signal(QCoreApplication::translate("IconWorker", "✗ Pre-scramble backup failed. Aborting scramble operation."));
        return false;
    }
    emit log_signal(QCoreApplication::translate("IconWorker", "Pre-scramble backup completed successfully. Starting scramble..."));
    return manager_->scramble_icons([this](const QString& message) { emit log_signal(message); },
                                    [this](int percent) { emit progress_signal(50 + static_cast<int>(percent * 0.5)); });
}

} // namespace tavrino
