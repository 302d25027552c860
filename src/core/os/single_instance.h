#pragma once
// One copy of Tavrino per machine: a named mutex where the Windows API is
// there, else a Qt shared-memory segment.
#include <QString>
#include <functional>
#include <memory>

#include "platform/shell_api.h"

class QSharedMemory;

namespace tavrino {

inline constexpr char16_t SINGLE_INSTANCE_MUTEX_NAME[] = u"Global\\Tavrino_SingleInstance_v1";
inline constexpr char SINGLE_INSTANCE_SEGMENT_KEY[] = "Tavrino_SingleInstance_v1";
inline constexpr char SINGLE_INSTANCE_WARNING[] =
    "Another instance of the application is already running.\n\nCheck the system tray for the running instance.";

// Held by the running copy; releasing (once, also on destruction) lets the next one start.
class SingleInstanceLock {
public:
    SingleInstanceLock(platform::ShellApi& shell, platform::MutexHandle mutex);
    explicit SingleInstanceLock(std::unique_ptr<QSharedMemory> segment);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    void release();
    bool holds_mutex() const { return mutex_ != 0; }

private:
    platform::ShellApi* shell_ = nullptr;
    platform::MutexHandle mutex_ = 0;
    std::unique_ptr<QSharedMemory> segment_;
};

// The lock, or null when another copy runs (after `warn` has told the user).
// `mutex_api` is null where the Windows API is not available.
std::unique_ptr<SingleInstanceLock> ensure_single_instance(platform::ShellApi* mutex_api,
                                                           const std::function<void()>& warn,
                                                           const QString& segment_key
                                                           = QString::fromLatin1(SINGLE_INSTANCE_SEGMENT_KEY));

} // namespace tavrino
