#pragma once

// The difference engine: compares two arrays of lines and returns the ordered
// list of change blocks.
//
//   std::vector<ZemloDiff::Difference> d = ZemloDiff::FindDifferences(a, b);
//
// a and b are std::vector of any string type with data(), size() and
// value_type: std::string, std::string_view, std::u16string_view, ...

#include "Diff.h"
#include "Difference.h"
#include "SelfTest.h"

#include <vector>

namespace ZemloDiff {

// The change blocks between a and b, ascending on both sides, with at least
// one paired line between two blocks; empty when the arrays are equal.
// Paired lines form a longest common subsequence, lines compared exactly.
template <class Line>
std::vector<Difference> FindDifferences(const std::vector<Line>& a, const std::vector<Line>& b) {
    Diff<Line> diff(a, b, true);
    return diff.Calculate();
}

} // namespace ZemloDiff
