/*
 * Keeps a change block's two inclusive line ranges, one per array, widens them as unpaired lines
 * arrive, and derives each side's line count, an End below zero counting as empty.
 */
#include "Difference.h"

#include <algorithm>
#include <stdexcept>

namespace ZemloDiff {

Difference::Difference(int32_t delStart, int32_t delEnd, int32_t addStart, int32_t addEnd)
    : delStart(delStart), delEnd(delEnd), addStart(addStart), addEnd(addEnd) {}

// -1 lies below every line, so widening an empty side sets its End to the line.
void Difference::SetDeleted(int32_t line) {
    delStart = std::min(line, delStart);
    delEnd = std::max(line, delEnd);
}

void Difference::SetAdded(int32_t line) {
    addStart = std::min(line, addStart);
    addEnd = std::max(line, addEnd);
}

bool Difference::Equals(const Difference* other) const {
    if (other == nullptr) {
        throw std::invalid_argument("Difference::Equals: no block to compare with");
    }
    // Compares field by field, so two empty sides match only when their Starts, the insertion
    // points, also agree.
    return delStart == other->delStart && delEnd == other->delEnd && addStart == other->addStart &&
           addEnd == other->addEnd;
}

int32_t Difference::DeletedCount() const {
    // Both ends are inclusive: Start 4, End 6 counts 3 lines.
    return delEnd < 0 ? 0 : delEnd - delStart + 1;
}

int32_t Difference::AddedCount() const {
    return addEnd < 0 ? 0 : addEnd - addStart + 1;
}

} // namespace ZemloDiff
