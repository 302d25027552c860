/*
 * Starts, watches and restarts programs with fork and exec, and reads what Linux tells about
 * running processes from /proc. Restarting a desktop joins the two: it finds the process, asks it
 * to quit, waits until it is gone, gives a session manager time to bring it back and only then
 * starts it itself. Waits poll against a steady clock and block the caller. A pid of 0 stands for
 * no process.
 */
#include "platform/linux/desktop_process.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>


namespace tavrino::platform {
namespace {

using Clock = std::chrono::steady_clock;

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The pointers lead into the strings of `command`, which must outlive the result and stay
// unchanged until exec. The closing null marks the end of the list for exec.
std::vector<char*> argv_of(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const auto& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    return argv;
}

void to_dev_null()
{
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        // If a standard stream was closed, open() may itself return 0, 1 or 2, and closing that
        // would undo the redirection.
        if (null > STDERR_FILENO)
            close(null);
    }
}

// A zombie counts as gone: it no longer draws anything.
bool is_zombie(std::uint32_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    // The process name may contain spaces and parentheses, so only the last ')' surely ends it. In
    // "12 (a) b) Z 1" the state letter follows two characters after it.
    const auto close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z';
}

} // namespace

bool run_command(const std::vector<std::string>& command, int timeout_ms, std::string* error)
{
    if (command.empty())
        return false;
    auto argv = argv_of(command);
    const pid_t child = fork();
    if (child < 0) {
        if (error)
            *error = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    if (child == 0) {
        to_dev_null();
        execvp(argv[0], argv.data());
        // Reached only when exec fails; the parent then sees status 127. _exit skips the exit
        // handlers and buffers inherited from the parent.
        _exit(127);
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    int status = 0;
    while (true) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            break;
        if (Clock::now() >= deadline) {
            kill(child, SIGKILL);
            // SIGKILL cannot be ignored, so this wait may block. It collects the child, which
            // would otherwise stay a zombie.
            waitpid(child, &status, 0);
            if (error)
                *error = command.front() + " did not finish in time";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (error)
            *error = command.front() + " failed (status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1)
                + ")";
        return false;
    }
    return true;
}

// `environment` replaces the whole environment with its NAME=value entries; null passes on this
// program's own. True does not tell whether the program could be run, so restart_desktop() looks
// for the process afterwards.
bool spawn_detached(const std::vector<std::string>& command, std::string* error,
                    const std::vector<std::string>* environment)
{
    if (command.empty())
        return false;
    auto argv = argv_of(command);
    std::vector<char*> envp;
    if (environment)
        envp = argv_of(*environment);
    const pid_t child = fork();
    if (child < 0) {
        if (error)
            *error = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    if (child == 0) {
        // Twice forked: the grandchild belongs to init, never to this program.
        setsid();
        if (fork() != 0)
            _exit(0);
        to_dev_null();
        if (environment)
            execvpe(argv[0], argv.data(), envp.data());
        else
            execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    // The first child exits right after its own fork, so this wait is short and leaves no zombie.
    waitpid(child, &status, 0);
    return true;
}

// The NUL-separated strings of a /proc file.
static std::vector<std::string> proc_strings(const std::string& path)
{
    const std::string raw = read_file(path);
    std::vector<std::string> command;
    std::string current;
    for (char c : raw) {
        // Each NUL ends a string, so an empty argument between two others is kept in its place.
        if (c == '\0') {
            command.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        command.push_back(current);
    return command;
}

std::vector<std::string> process_command(std::uint32_t pid)
{
    return proc_strings("/proc/" + std::to_string(pid) + "/cmdline");
}

std::vector<std::string> process_environment(std::uint32_t pid)
{
    return pid ? proc_strings("/proc/" + std::to_string(pid) + "/environ") : std::vector<std::string>{};
}

std::string process_display(std::uint32_t pid)
{
    for (const std::string& entry : process_environment(pid)) {
        // Matches only at the start of an entry, so WAYLAND_DISPLAY is not taken. "DISPLAY=:0"
        // gives ":0".
        if (entry.rfind("DISPLAY=", 0) == 0)
            return entry.substr(8);
    }
    return {};
}

std::string process_name(std::uint32_t pid)
{
    std::string name = read_file("/proc/" + std::to_string(pid) + "/comm");
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r'))
        name.pop_back();
    return name;
}

bool process_alive(std::uint32_t pid)
{
    // Signal 0 only checks that the process can be signalled. Pid 0 is ruled out first, since
    // kill() would take it for the caller's process group.
    return pid != 0 && kill(static_cast<pid_t>(pid), 0) == 0 && !is_zombie(pid);
}

bool wait_until(const std::function<bool()>& condition, int timeout_ms)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    // Tested before the deadline, so the condition runs at least once even with a timeout of 0,
    // and again after the last sleep.
    while (!condition()) {
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return true;
}

bool wait_for_exit(std::uint32_t pid, int timeout_ms)
{
    return wait_until([pid] { return !process_alive(pid); }, timeout_ms);
}

// Looks only at this user's processes and returns the first match, or 0. The kernel cuts the name
// it compares with to 15 characters, so a longer `name` never matches.
std::uint32_t find_process(const std::string& name)
{
    DIR* proc = opendir("/proc");
    if (!proc)
        return 0;
    std::uint32_t found = 0;
    const uid_t me = getuid();
    while (dirent* entry = readdir(proc)) {
        char* end = nullptr;
        const unsigned long pid = std::strtoul(entry->d_name, &end, 10);
        if (pid == 0 || *end != '\0')
            continue;
        struct stat info {};
        const std::string path = std::string("/proc/") + entry->d_name;
        if (stat(path.c_str(), &info) != 0 || info.st_uid != me)
            continue;
        if (process_name(static_cast<std::uint32_t>(pid)) == name && process_alive(static_cast<std::uint32_t>(pid))) {
            found = static_cast<std::uint32_t>(pid);
            break;
        }
    }
    closedir(proc);
    return found;
}

// Returns the pid of the desktop now running, or 0 with `error` set. The waits add up to about
// 19.5 seconds at worst: 5 for the quit command, 5 and 3 for the exit, 1.5 for a session manager
// and 5 for the start.
std::uint32_t restart_desktop(const DesktopRestart& restart, std::string* error)
{
    // The pid seen at start may belong to a desktop that has ended since.
    std::uint32_t pid = process_alive(restart.pid) ? restart.pid : find_process(restart.process_name);
    if (pid != 0) {
        std::string quit_error;
        // The command's result is not used; whether the process goes away decides, with SIGTERM as
        // the second attempt.
        run_command(restart.quit_command, 5000, &quit_error);
        if (!wait_for_exit(pid, 5000)) {
            kill(static_cast<pid_t>(pid), SIGTERM);
            if (!wait_for_exit(pid, 3000)) {
                if (error)
                    *error = restart.process_name + " (pid " + std::to_string(pid) + ") does not quit";
                return 0;
            }
        }
    }
    // A session manager restarts its desktop by itself; two would fight.
    const auto deadline = Clock::now() + std::chrono::milliseconds(1500);
    while (Clock::now() < deadline) {
        if (const std::uint32_t restarted = find_process(restart.process_name))
            return restarted;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!spawn_detached(restart.start_command, error))
        return 0;
    const auto started_by = Clock::now() + std::chrono::milliseconds(5000);
    while (Clock::now() < started_by) {
        if (const std::uint32_t started = find_process(restart.process_name))
            return started;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (error)
        *error = restart.process_name + " did not start again";
    return 0;
}

} // namespace tavrino::platform
