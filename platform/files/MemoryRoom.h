#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace platform {

// The memory this process may still take, in bytes: what its address-space
// limit leaves beside what it holds already, and what the system has
// available. Either is kUnbounded when nothing bounds it.
struct MemoryRoom {
    static constexpr std::uint64_t kUnbounded = std::numeric_limits<std::uint64_t>::max();

    std::uint64_t addressSpaceLeft = kUnbounded;
    std::uint64_t systemAvailable = kUnbounded;

    // The smaller of the two.
    std::uint64_t Left() const;

    // Read from the system: the soft limit of RLIMIT_AS less the address
    // space in use (less what the C library holds free for reuse), and
    // MemAvailable of /proc/meminfo.
    static MemoryRoom Now();
    // For tests: Now() answers `room` until it is reset with nullopt.
    static void SetForTesting(std::optional<MemoryRoom> room);
};

} // namespace platform
