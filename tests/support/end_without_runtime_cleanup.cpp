// Windows test programs only, linked with -Wl,--wrap=main. Under Wine a test
// program whose QThreads touched the C++ runtime's thread-local storage can
// hang for ever in that runtime's DLL clean-up after main has returned (the
// mingw-w64 thread library waits on a semaphore of a thread that is gone).
// By then every test has run, its objects are destroyed and its report is
// written: the process ends right there with main's status.
#include <cstdio>
#include <windows.h>

extern "C" int __real_main(int argc, char** argv);

extern "C" int __wrap_main(int argc, char** argv)
{
    const int status = __real_main(argc, argv);
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
    return status;
}
