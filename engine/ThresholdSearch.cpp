#include "ThresholdSearch.h"

namespace ZemloDiff {

void ThresholdSearch::run(std::span<const int32_t> aIds, int32_t aOffset, int32_t bOffset,
                          std::vector<int32_t>& matchedA, std::vector<int32_t>& matchedB) {
    thresh_.clear();
    thresh_max = -1;
    chains.clear();
    links = LinkArena();

    for (size_t ai = 0; ai < aIds.size(); ++ai) {
        if (aIds[ai] < 0) {
            continue;
        }
        // Largest position first: the slots taken by one line of a then never
        // rise, so no record links to another record of the same line.
        const std::span<const int32_t> list = positions.positionsOf(aIds[ai]);
        int32_t hint = nil;
        for (auto bj = list.rbegin(); bj != list.rend(); ++bj) {
            hint = insert(*bj, hint);
            if (hint != nil) {
                storeChain(hint, static_cast<int32_t>(ai), *bj);
            }
        }
    }

    if (thresh_count() > 0) {
        for (int32_t record = chains[thresh_lastKey()]; record != LinkArena::none;
             record = links[record].previous) {
            matchedA.push_back(links[record].aLine + aOffset);
            matchedB.push_back(links[record].bLine + bOffset);
        }
    }
}

int32_t ThresholdSearch::insert(int32_t bLine, int32_t hint) {
    if (isNonzero(hint) && isGreaterThan(hint, bLine) && isLessThan(hint - 1, bLine)) {
        thresh_put(hint, bLine);
        return hint;
    }
    int32_t hi = isNonzero(hint) ? hint : (thresh_count() > 0 ? thresh_lastKey() : -1);
    if (hi == -1 || getLastValue() < bLine) {
        append(bLine);
        return hi + 1;
    }
    int32_t lo = 0;
    while (lo <= hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        const int32_t value = thresh_get(mid);
        if (value == bLine) {
            return nil;
        }
        if (value < bLine) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    thresh_put(lo, bLine);
    return lo;
}

// Slots stay contiguous from 0, so a new key is always the next one.
void ThresholdSearch::thresh_put(int32_t key, int32_t value) {
    if (key == thresh_count()) {
        thresh_.push_back(value);
    } else {
        thresh_[key] = value;
    }
    if (thresh_max < key) {
        thresh_max = key;
    }
}

// The new chain extends the one that ended last at the slot below.
void ThresholdSearch::storeChain(int32_t slot, int32_t aLine, int32_t bLine) {
    const int32_t previous = slot == 0 ? LinkArena::none : chains[slot - 1];
    const int32_t record = links.make(previous, aLine, bLine);
    if (slot == static_cast<int32_t>(chains.size())) {
        chains.push_back(record);
    } else {
        links.release(chains[slot]);
        chains[slot] = record;
    }
}

} // namespace ZemloDiff
