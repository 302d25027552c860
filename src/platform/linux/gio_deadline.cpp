/*
 * A watcher thread sleeps on a condition variable and cancels the GCancellable unless the
 * destructor sets done_ and wakes it before the timeout.
 */
#include "platform/linux/gio_deadline.h"

#include <chrono>

namespace tavrino::platform {

GioDeadline::GioDeadline(int timeout_ms) : cancellable_(g_cancellable_new()), timeout_ms_(timeout_ms)
{
    watch_ = std::thread([this] {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!finished_.wait_for(lock, std::chrono::milliseconds(timeout_ms_), [this] { return done_; }))
            g_cancellable_cancel(cancellable_.get());
    });
}

GioDeadline::~GioDeadline()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    finished_.notify_all();
    // The thread uses the members of this object, so it must end before they are destroyed.
    watch_.join();
}

bool GioDeadline::expired() const
{
    return g_cancellable_is_cancelled(cancellable_.get());
}

std::string GioDeadline::expired_text(const std::string& what) const
{
    // Rounds up to whole seconds: 1500 ms gives (1500 + 999) / 1000 = 2.
    const int seconds = (timeout_ms_ + 999) / 1000;
    return what + " did not answer within " + std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

} // namespace tavrino::platform
