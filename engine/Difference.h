#pragma once

#include <cstdint>

namespace ZemloDiff {

// One change block: a run of lines of the first array (a, "deleted") that have
// no partner, standing where a run of lines of the second array (b, "added")
// without partner stands. Lines are 0-based. An End of -1 means the block has
// no line on that side; that side's Start is then the line before which the
// block stands (the array's count when it stands after the last line).
class Difference {
public:
    Difference(int32_t delStart, int32_t delEnd, int32_t addStart, int32_t addEnd);

    int32_t AddedStart() const { return addStart; }
    int32_t AddedEnd() const { return addEnd; }
    int32_t DeletedEnd() const { return delEnd; }
    int32_t DeletedStart() const { return delStart; }

    // Widen the block so that it covers the given line of a (of b).
    void SetDeleted(int32_t line);
    void SetAdded(int32_t line);

    // True when all four fields are pairwise equal. Throws
    // std::invalid_argument when no block is given.
    bool Equals(const Difference* other) const;

    int32_t DeletedCount() const;
    int32_t AddedCount() const;

private:
    int32_t delStart = -1;
    int32_t delEnd = -1;
    int32_t addStart = -1;
    int32_t addEnd = -1;
};

} // namespace ZemloDiff
