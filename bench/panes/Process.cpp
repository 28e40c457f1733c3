#include "Process.h"

#include <chrono>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include "../PeakMemory.h"

extern char** environ;

namespace {

pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + program);
    return pid;
}

} // namespace

Process::Process(const std::string& program, const std::vector<std::string>& arguments)
    : pid_(Spawn(program, arguments)) {}

Process::~Process() {
    if (ended_)
        return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

bool Process::Running() {
    if (!ended_ && waitpid(pid_, nullptr, WNOHANG) == pid_)
        ended_ = true;
    return !ended_;
}

// The first field of a thread's schedstat is its time on a CPU in nanoseconds.
double Process::CpuSeconds() const {
    const std::string tasks = "/proc/" + std::to_string(pid_) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (!folder)
        return 0;
    double seconds = 0;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        unsigned long long nanoseconds = 0;
        if (stat >> nanoseconds)
            seconds += static_cast<double>(nanoseconds) / 1e9;
    }
    closedir(folder);
    return seconds;
}

double Process::PeakMegabytes() const {
    return ::PeakMegabytes(pid_);
}

// The peak memory that the system counts for a child includes what the
// process it was started from used until the child ran its own program, so
// the benchmark's own memory would count; /usr/bin/time, small, starts the
// program and tells its peak.
RunFigures RunToEnd(const std::string& program, const std::vector<std::string>& arguments) {
    char report[] = "/tmp/bench-panes-time-XXXXXX";
    const int file = mkstemp(report);
    if (file < 0)
        throw std::runtime_error("cannot make a temporary file");
    close(file);
    std::vector<std::string> timed{"-f", "%M", "-o", report, program};
    timed.insert(timed.end(), arguments.begin(), arguments.end());
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = Spawn("/usr/bin/time", timed);
    waitpid(pid, nullptr, 0);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    double kilobytes = -1;
    std::ifstream(report) >> kilobytes;
    unlink(report);
    return {elapsed.count(), kilobytes / 1024.0};
}
