#include "HugePages.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace platform {
namespace {

constexpr char kTunables[] = "GLIBC_TUNABLES";
constexpr char kHugePagesTunable[] = "glibc.malloc.hugetlb=1";
// Holds the setting the program found, for the restarted program to put back:
// "-" when there was none, else "=" and the setting.
constexpr char kTunablesFound[] = "PARAVUE_TUNABLES_FOUND";

// Whether the system gives huge pages to a program that asks for them.
bool HugePagesOnRequest() {
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    return std::getline(mode, line) && line.find("[never]") == std::string::npos;
}

void PutTunablesBack(const char* found) {
    if (found[0] == '=')
        ::setenv(kTunables, found + 1, 1);
    else
        ::unsetenv(kTunables);
    ::unsetenv(kTunablesFound);
}

} // namespace

void UseHugePagesForLargeBlocks(char* argv[]) {
    if (const char* found = ::getenv(kTunablesFound)) {
        PutTunablesBack(found); // this is the restarted program
        return;
    }
    const char* tunables = ::getenv(kTunables);
    const std::string current = tunables ? tunables : "";
    if (current.find("glibc.malloc.hugetlb") != std::string::npos || !HugePagesOnRequest())
        return; // chosen by whoever started the program, or nothing to gain
    const std::string found = tunables ? "=" + current : "-";
    ::setenv(kTunablesFound, found.c_str(), 1);
    ::setenv(kTunables, (current.empty() ? "" : current + ":").append(kHugePagesTunable).c_str(),
             1);
    ::execv("/proc/self/exe", argv);
    PutTunablesBack(found.c_str()); // not restarted: go on without
}

} // namespace platform
