/*
 * Keeps a second copy from running. The named mutex is tried first when an API is supplied; an
 * outcome other than created or already existing falls through to the shared-memory segment. The
 * returned lock holds whichever of the two was obtained, and keeping it alive is what keeps other
 * copies out.
 */
#include "core/os/single_instance.h"

#include <QSharedMemory>

#include "platform/named_mutex.h"

namespace tavrino {

SingleInstanceLock::SingleInstanceLock(platform::ShellApi& shell, platform::MutexHandle mutex)
    : shell_(&shell), mutex_(mutex)
{
}

SingleInstanceLock::SingleInstanceLock(std::unique_ptr<QSharedMemory> segment) : segment_(std::move(segment)) {}

SingleInstanceLock::~SingleInstanceLock()
{
    release();
}

// Each member is cleared once it is given up, so the destructor has nothing left to do after an
// explicit call.
void SingleInstanceLock::release()
{
    if (mutex_ != 0 && shell_)
        shell_->close_handle(mutex_);
    mutex_ = 0;
    if (segment_ && segment_->isAttached())
        segment_->detach();
    segment_.reset();
}

std::unique_ptr<SingleInstanceLock> ensure_single_instance(platform::ShellApi* mutex_api,
                                                           const std::function<void()>& warn,
                                                           const QString& segment_key)
{
    if (mutex_api) {
        const platform::NamedMutex mutex = platform::acquire_named_mutex(*mutex_api, SINGLE_INSTANCE_MUTEX_NAME);
        if (mutex.outcome == platform::NamedMutex::Outcome::Created)
            return std::make_unique<SingleInstanceLock>(*mutex_api, mutex.handle);
        if (mutex.outcome == platform::NamedMutex::Outcome::AlreadyExists) {
            if (warn)
                warn();
            return nullptr;
        }
    }

    // Attaching and detaching first removes a segment left by a copy that was
    // killed: the last detach of a segment destroys it.
    auto segment = std::make_unique<QSharedMemory>(segment_key);
    if (segment->attach())
        segment->detach();
    // The existence of the segment is the signal, so one byte is enough: create fails while
    // another process still holds the key.
    if (segment->create(1))
        return std::make_unique<SingleInstanceLock>(std::move(segment));
    if (warn)
        warn();
    return nullptr;
}

} // namespace tavrino
