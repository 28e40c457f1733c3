#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// A program started by the benchmark, its output discarded; ended (killed)
// when the object goes.
class Process {
public:
    Process(const std::string& program, const std::vector<std::string>& arguments);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Id() const { return pid_; }
    bool Running();
    // CPU time used so far by all its threads, in seconds.
    double CpuSeconds() const;
    // Its peak resident memory so far, in MB.
    double PeakMegabytes() const;

private:
    pid_t pid_ = -1;
    bool ended_ = false;
};

struct RunFigures {
    double seconds;       // from start to end
    double peakMegabytes; // peak resident memory
};

// Runs a program to its end, its output discarded.
RunFigures RunToEnd(const std::string& program, const std::vector<std::string>& arguments);
