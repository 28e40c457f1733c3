#include "IncrementRow.h"

#include <algorithm>
#include <bit>

namespace ZemloDiff {

IncrementRow::IncrementRow(int32_t columns) : bits((static_cast<size_t>(columns) + 63) / 64, 0) {}

void IncrementRow::clear() {
    std::fill(bits.begin(), bits.end(), 0);
    end = 0;
}

int32_t IncrementRow::highestBelow(int32_t column) const {
    if (column <= 0) {
        return -1;
    }
    int32_t w = (column - 1) >> 6;
    const int shift = 63 - ((column - 1) & 63);
    uint64_t word = (bits[w] << shift) >> shift;
    while (word == 0) {
        if (--w < 0) {
            return -1;
        }
        word = bits[w];
    }
    return w * 64 + 63 - std::countl_zero(word);
}

int32_t IncrementRow::count() const {
    int64_t n = 0;
    for (uint64_t word : bits) {
        n += std::popcount(word);
    }
    return static_cast<int32_t>(n);
}

int32_t IncrementRow::topBelow(int32_t word) const {
    for (int32_t w = word; w >= 0; --w) {
        if (bits[w] != 0) {
            return w * 64 + 64 - std::countl_zero(bits[w]);
        }
    }
    return 0;
}

void IncrementRow::addSparse(std::span<const int32_t> partners, int32_t newLast, ChangeLog* log) {
    if (newLast >= 0) {
        flip(newLast >> 6, uint64_t{1} << (newLast & 63), log);
        end = newLast + 1;
    }
    for (auto it = partners.end(); it != partners.begin();) {
        const int32_t p = *--it;
        if (test(p)) {
            continue;
        }
        // p lies in a gap below the old last threshold: the threshold that
        // closes the gap comes down to p.
        int32_t w = p >> 6;
        uint64_t higher = bits[w] & (~uint64_t{0} << (p & 63));
        while (higher == 0) {
            higher = bits[++w];
        }
        const int32_t q = w * 64 + std::countr_zero(higher);
        flip(w, uint64_t{1} << (q & 63), log);
        flip(p >> 6, uint64_t{1} << (p & 63), log);
        if (q == end - 1) {
            end = p + 1;
        }
    }
}

// The update of Crochemore, Iliopoulos, Pinzon and Reid (2001): with V the
// inverted bits (set = no rise) and M the line's partners, the new row is
// (V + (V & M)) | (V & ~M). Adding the partners that fall on
// non-thresholds makes a carry run from the lowest partner of each gap up to
// the threshold closing the gap, which it takes; the or restores the other
// non-thresholds. Every carry stops at the last threshold at the latest, so
// only the words up to it are computed; partners above it are left to
// `newLast`. No carry enters the first word.
void IncrementRow::addDense(const uint64_t* partners, int32_t first, int32_t newLast,
                            ChangeLog* log) {
    const int32_t oldEnd = end;
    if (oldEnd > 0) {
        const int32_t lastWord = (oldEnd - 1) >> 6;
        const uint64_t belowEnd = ~uint64_t{0} >> (63 - ((oldEnd - 1) & 63));
        uint64_t carry = 0;
        for (int32_t w = first; w <= lastWord; ++w) {
            const uint64_t rest = ~bits[w];
            const uint64_t match = w == lastWord ? partners[w] & belowEnd : partners[w];
            const uint64_t sum = rest + (rest & match);
            const uint64_t withCarry = sum + carry;
            carry = static_cast<uint64_t>(sum < rest) | static_cast<uint64_t>(withCarry < sum);
            const uint64_t updated = ~(withCarry | (rest & ~match));
            if (log != nullptr && updated != bits[w]) {
                log->record(static_cast<uint32_t>(w), updated ^ bits[w]);
            }
            bits[w] = updated;
        }
        end = topBelow(lastWord);
    }
    if (newLast >= 0) {
        flip(newLast >> 6, uint64_t{1} << (newLast & 63), log);
        end = newLast + 1;
    }
}

} // namespace ZemloDiff
