#pragma once
// A GCancellable that cancels itself after a time: every GIO call that can
// wait on another process (gvfsd-metadata, gvfsd-trash, the session bus)
// gets one, so a daemon that does not answer ends in an error instead of a
// program that hangs.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/linux/glib_handles.h"

namespace tavrino::platform {

class GioDeadline {
public:
    explicit GioDeadline(int timeout_ms);
    ~GioDeadline();
    GioDeadline(const GioDeadline&) = delete;
    GioDeadline& operator=(const GioDeadline&) = delete;

    GCancellable* cancellable() const { return cancellable_.get(); }
    bool expired() const;
    // "gvfs did not answer within 5 seconds" for `what` = "gvfs".
    std::string expired_text(const std::string& what) const;

private:
    GObjectPtr<GCancellable> cancellable_;
    int timeout_ms_;
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread watch_;
};

} // namespace tavrino::platform
