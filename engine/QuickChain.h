#pragma once

#include <cstdint>
#include <span>

namespace ZemloDiff {

// Lines given as text ids through a list of line numbers: line i is
// ids[lines[i]].
struct IdLines {
    std::span<const int32_t> ids;
    std::span<const int32_t> lines;

    int32_t operator[](int32_t i) const { return ids[lines[i]]; }
    int32_t size() const { return static_cast<int32_t>(lines.size()); }
};

// An upper bound of the lines that a longest common subsequence of a and b
// leaves unpaired, from a common subsequence found quickly, the way patience
// diff finds one: within a stretch, equal lines at both ends pair off; then
// the lines whose text stands once on each side of the stretch pair in the
// longest order that both sides share; the stretches between those pairs are
// treated alike. The work is capped at a few passes over the lines; what is
// left counts as unpaired. Text ids lie in 0..textCount-1.
int64_t quickUnpaired(IdLines a, IdLines b, int32_t textCount);

} // namespace ZemloDiff
