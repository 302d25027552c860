#pragma once
// A number naming the calling thread, for state kept per thread (as Windows
// keeps its last error). Not `thread_local`: with mingw-w64's emulated TLS a
// thread_local touched by a thread that winpthreads did not start (a QThread)
// leaves the process hanging at exit under Wine.
#include <cstdint>

namespace tavrino::platform {

std::uint64_t current_thread_number();

} // namespace tavrino::platform
