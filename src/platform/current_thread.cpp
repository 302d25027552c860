/*
 * Takes the system's thread id on Windows; elsewhere hashes the standard thread id, so distinct
 * threads could share a number.
 */
#include "current_thread.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <functional>
#include <thread>
#endif

namespace tavrino::platform {

std::uint64_t current_thread_number()
{
#ifdef _WIN32
    return GetCurrentThreadId();
#else
    return std::hash<std::thread::id>{}(std::this_thread::get_id());
#endif
}

} // namespace tavrino::platform
