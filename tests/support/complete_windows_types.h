#pragma once
// Qt declares a QDebug operator for Windows' MSG while leaving the type
// incomplete. QCOMPARE and QFETCH on nlohmann values ask whether such a value
// can go to a QDebug, which makes nlohmann's conversions look at MSG and fail
// to compile. Forced into every test on Windows: with the type complete the
// question gets its plain answer.
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif
