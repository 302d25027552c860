#pragma once
// Starting, stopping and waiting for the desktop's own process. caja and
// nemo-desktop read icon positions only when they start, so applying a
// restore means restarting the process that draws the desktop.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tavrino::platform {

// Runs `command` and waits for it (at most `timeout_ms`); true when it exited with 0.
bool run_command(const std::vector<std::string>& command, int timeout_ms, std::string* error);

// Starts `command` detached from this process (its own session, no terminal,
// standard streams on /dev/null): it outlives the program, as a desktop must.
// With `environment` ("NAME=value" entries), the new process gets that one instead of this program's.
bool spawn_detached(const std::vector<std::string>& command, std::string* error,
                    const std::vector<std::string>* environment = nullptr);

// The command line of a running process, empty when it is gone.
std::vector<std::string> process_command(std::uint32_t pid);
std::string process_name(std::uint32_t pid);
// The environment a process of this user runs with ("NAME=value"), empty when unknown.
std::vector<std::string> process_environment(std::uint32_t pid);
// The DISPLAY a process of this user was started with, empty when unknown.
std::string process_display(std::uint32_t pid);
bool process_alive(std::uint32_t pid);
// Asks `condition` every 25 ms until it holds; false after `timeout_ms`.
bool wait_until(const std::function<bool()>& condition, int timeout_ms);
// Waits until the process is gone; false after `timeout_ms`.
bool wait_for_exit(std::uint32_t pid, int timeout_ms);
// The pid of a running process named `name` (/proc/PID/comm) of this user, or 0.
std::uint32_t find_process(const std::string& name);

struct DesktopRestart {
    std::uint32_t pid = 0;                    // the running desktop process, 0 when unknown
    std::string process_name;                 // "caja"
    std::vector<std::string> quit_command;    // asks it to quit: {"caja", "-q"}
    std::vector<std::string> start_command;   // starts it again when no session manager does
};

// Asks the desktop to quit, waits for it (ending it when it does not), gives a
// session manager a moment to start it again, else starts it itself. Returns
// the pid of the new desktop process, 0 with `error` set on failure.
std::uint32_t restart_desktop(const DesktopRestart& restart, std::string* error);

} // namespace tavrino::platform
