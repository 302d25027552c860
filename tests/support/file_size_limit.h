#pragma once
// A disk that fills up mid-write, for as long as the object lives: files of
// this process may not grow past the given size (RLIMIT_FSIZE, with SIGXFSZ
// ignored so that the write fails instead of ending the process). Windows
// has no such limit per process: there `available` is false.
#include <QtGlobal>
#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#endif

namespace tavrino::test {

class FileSizeLimit {
public:
#ifdef Q_OS_WIN
    static constexpr bool available = false;
    explicit FileSizeLimit(qint64) {}
#else
    static constexpr bool available = true;
    explicit FileSizeLimit(qint64 bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved_;
        small.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    struct rlimit saved_ {};
    void (*handler_)(int) = nullptr;
#endif
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};

} // namespace tavrino::test

// At the start of a test that needs the limit.
#define REQUIRE_FILE_SIZE_LIMIT()                                                                     \
    do {                                                                                             \
        if (!tavrino::test::FileSizeLimit::available)                                                       \
            QSKIP("this system cannot limit a process's file sizes (a full disk is not simulated)"); \
    } while (false)
