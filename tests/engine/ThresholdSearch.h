#pragma once

// The longest-common-subsequence search followed step by step: the reference
// that the engine's bit-parallel search must agree with, pair for pair.

#include "LinkArena.h"
#include "PositionMap.h"

#include <cstdint>
#include <span>
#include <vector>

namespace reference {

// Over two line arrays given as text ids (an a line with a negative id has no
// partner), keeps for every chain length the smallest line of b at which a
// chain of that length can end (the threshold vector) and, per length, the
// record of the chain that ended there last (the chain table).
class ThresholdSearch {
public:
    static constexpr int32_t nil = -1;

    explicit ThresholdSearch(const PositionMap& positions) : positions(positions) {}

    // partners[i] = the line of b paired with line i of a (others untouched).
    void run(std::span<const int32_t> aIds, int32_t* partners) {
        thresh_.clear();
        thresh_max = -1;
        chains.clear();
        links = LinkArena();
        for (size_t ai = 0; ai < aIds.size(); ++ai) {
            if (aIds[ai] < 0) {
                continue;
            }
            // Largest position first: the slots taken by one line of a then
            // never rise, so no record links to another of the same line.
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
                partners[links[record].aLine] = links[record].bLine;
            }
        }
    }

private:
    const PositionMap& positions;
    std::vector<int32_t> thresh_; // slot -> line of b, strictly increasing
    int32_t thresh_max = -1;
    std::vector<int32_t> chains; // slot -> record of the chain that ended there last
    LinkArena links;

    // Places bLine in the threshold vector; returns the slot it now holds, or
    // nil when it already stood there. `hint` is nil or the slot taken by the
    // previous (larger) position of the same line of a.
    int32_t insert(int32_t bLine, int32_t hint) {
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

    bool isNonzero(int32_t value) const { return value != nil && value != 0; }
    bool isGreaterThan(int32_t key, int32_t value) const { return thresh_get(key) > value; }
    bool isLessThan(int32_t key, int32_t value) const { return thresh_get(key) < value; }
    int32_t getLastValue() const { return thresh_get(thresh_lastKey()); }
    void append(int32_t value) {
        thresh_put(thresh_count() == 0 ? 0 : thresh_lastKey() + 1, value);
    }
    int32_t thresh_get(int32_t key) const { return thresh_[key]; }
    int32_t thresh_lastKey() const { return thresh_max; }
    int32_t thresh_count() const { return static_cast<int32_t>(thresh_.size()); }

    // Slots stay contiguous from 0, so a new key is always the next one.
    void thresh_put(int32_t key, int32_t value) {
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
    void storeChain(int32_t slot, int32_t aLine, int32_t bLine) {
        const int32_t previous = slot == 0 ? LinkArena::none : chains[slot - 1];
        const int32_t record = links.make(previous, aLine, bLine);
        if (slot == static_cast<int32_t>(chains.size())) {
            chains.push_back(record);
        } else {
            links.release(chains[slot]);
            chains[slot] = record;
        }
    }
};

} // namespace reference
