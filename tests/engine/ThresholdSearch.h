#pragma once

#include "LinkArena.h"
#include "PositionMap.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ZemloDiff {

// The longest-common-subsequence search over the middle parts of a and b (what
// the trimming of common leading and trailing lines leaves), as text ids. For
// every chain length it keeps the smallest line of b at which a chain of that
// length can end (the threshold vector) and, per length, the record of the
// chain that ended there last (the chain table).
class ThresholdSearch {
public:
    static constexpr int32_t nil = -1;

    explicit ThresholdSearch(const PositionMap& positions) : positions(positions) {}

    // Appends the pairs of the longest chain, from its last pair back to its
    // first, to matchedA and matchedB, each line shifted by its offset. An a
    // line with a negative id has no partner in b.
    void run(std::span<const int32_t> aIds, int32_t aOffset, int32_t bOffset,
             std::vector<int32_t>& matchedA, std::vector<int32_t>& matchedB);

private:
    const PositionMap& positions;
    std::vector<int32_t> thresh_; // slot -> line of b, strictly increasing
    int32_t thresh_max = -1;
    std::vector<int32_t> chains; // slot -> record of the chain that ended there last
    LinkArena links;

    // Places bLine in the threshold vector; returns the slot it now holds, or
    // nil when it already stood there. `hint` is nil or the slot taken by the
    // previous (larger) position of the same line of a.
    int32_t insert(int32_t bLine, int32_t hint);

    bool isNonzero(int32_t value) const { return value != nil && value != 0; }
    bool isGreaterThan(int32_t key, int32_t value) const { return thresh_get(key) > value; }
    bool isLessThan(int32_t key, int32_t value) const { return thresh_get(key) < value; }
    int32_t getLastValue() const { return thresh_get(thresh_lastKey()); }
    void append(int32_t value) { thresh_put(thresh_count() == 0 ? 0 : thresh_lastKey() + 1, value); }
    int32_t thresh_get(int32_t key) const { return thresh_[key]; }
    void thresh_put(int32_t key, int32_t value);
    int32_t thresh_lastKey() const { return thresh_max; }
    int32_t thresh_count() const { return static_cast<int32_t>(thresh_.size()); }

    void storeChain(int32_t slot, int32_t aLine, int32_t bLine);
};

} // namespace ZemloDiff
