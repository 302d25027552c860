#pragma once

namespace tavrino::platform {

// Makes the process DPI-aware before any window exists: per-monitor v2,
// else system-aware, else the oldest API; only a missing function leads to
// the next one. Does nothing outside Windows.
void enable_dpi_awareness();

} // namespace tavrino::platform
