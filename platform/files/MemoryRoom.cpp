/*
 * Estimates the memory this process may still take from two readings: the address-space limit less
 * the space in use, and MemAvailable from /proc/meminfo. Any reading that fails or has no limit
 * counts as kUnbounded, and Left takes the smaller of the two. A value set for tests replaces both
 * readings.
 */
#include "MemoryRoom.h"

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace platform {

namespace {

std::optional<MemoryRoom>& RoomForTesting() {
    static std::optional<MemoryRoom> room;
    return room;
}

// The address space the process holds now: the first field of
// /proc/self/statm, in pages.
std::optional<std::uint64_t> AddressSpaceInUse() {
    std::FILE* statm = std::fopen("/proc/self/statm", "re");
    if (!statm)
        return std::nullopt;
    unsigned long long pages = 0;
    const bool read = std::fscanf(statm, "%llu", &pages) == 1;
    std::fclose(statm);
    if (!read)
        return std::nullopt;
    std::uint64_t inUse = pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
#if defined(__GLIBC__) && __has_include(<malloc.h>)
    // Freed blocks that the C library keeps for reuse are address space
    // that new blocks take first.
    const struct mallinfo2 heap = ::mallinfo2();
    // The min keeps the subtraction from wrapping below zero when the free heap exceeds the
    // counted size.
    inUse -= std::min<std::uint64_t>(inUse, heap.fordblks);
#endif
    return inUse;
}

std::uint64_t AddressSpaceLeft() {
    rlimit limit{};
    // A failed getrlimit counts the same as no limit at all.
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return MemoryRoom::kUnbounded;
    const std::optional<std::uint64_t> inUse = AddressSpaceInUse();
    if (!inUse)
        return MemoryRoom::kUnbounded;
    // The result is clamped at zero: a 4 GiB limit with 5 GiB in use leaves 0, not a wrapped huge
    // value.
    return limit.rlim_cur > *inUse ? limit.rlim_cur - *inUse : 0;
}

std::uint64_t SystemAvailable() {
    std::FILE* meminfo = std::fopen("/proc/meminfo", "re");
    if (!meminfo)
        return MemoryRoom::kUnbounded;
    // When no MemAvailable line is found, the result stays kUnbounded.
    std::uint64_t available = MemoryRoom::kUnbounded;
    char line[256];
    while (std::fgets(line, sizeof line, meminfo)) {
        unsigned long long kilobytes = 0;
        if (std::sscanf(line, "MemAvailable: %llu kB", &kilobytes) == 1) {
            // The file gives kilobytes: 2048 kB becomes 2097152 bytes.
            available = kilobytes * 1024;
            break;
        }
    }
    std::fclose(meminfo);
    return available;
}

} // namespace

std::uint64_t MemoryRoom::Left() const {
    return std::min(addressSpaceLeft, systemAvailable);
}

MemoryRoom MemoryRoom::Now() {
    if (RoomForTesting())
        return *RoomForTesting();
    return {AddressSpaceLeft(), SystemAvailable()};
}

void MemoryRoom::SetForTesting(std::optional<MemoryRoom> room) {
    RoomForTesting() = room;
}

} // namespace platform
