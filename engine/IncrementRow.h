#pragma once

#include "ChangeLog.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ZemloDiff {

// One row of the longest-common-subsequence table of two line arrays, as bits:
// bit j is set when the value rises between columns j and j + 1, that is when
// line j of b is where a common subsequence of some length ends soonest. The
// set bits are the threshold vector of the row. Adding a line of a moves
// thresholds down to its partners, exactly as the threshold search does: in
// every gap between two thresholds, the lowest partner takes the threshold
// that closes the gap; above the last threshold, the lowest partner becomes a
// new one.
class IncrementRow {
public:
    explicit IncrementRow(int32_t columns);

    void clear();

    bool test(int32_t column) const { return (bits[column >> 6] >> (column & 63)) & 1; }

    // One past the highest set column (0 when none is set).
    int32_t top() const { return end; }

    // The highest set column below `column`, or -1.
    int32_t highestBelow(int32_t column) const;

    // The number of set bits: the length of a longest common subsequence so far.
    int32_t count() const;

    // Adding a line of a takes its partners within the words being updated:
    // those below top(), and `newLast`, the lowest one at or above top(), or
    // -1 when there is none (only it can become a new last threshold).

    // One partner at a time: `partners` ascending.
    void addSparse(std::span<const int32_t> partners, int32_t newLast, ChangeLog* log);

    // Over whole words, from word `first` up to the word of the last
    // threshold: `partners` is the line's bit mask over all columns.
    void addDense(const uint64_t* partners, int32_t first, int32_t newLast, ChangeLog* log);

    uint64_t* words() { return bits.data(); }
    const uint64_t* words() const { return bits.data(); }
    int32_t wordCount() const { return static_cast<int32_t>(bits.size()); }

    // Call after the words were changed from outside (restored from a
    // checkpoint); no bit is set beyond word `last`.
    void findTop(int32_t last) { end = topBelow(last); }

private:
    std::vector<uint64_t> bits;
    int32_t end = 0; // one past the highest set column

    // One past the highest set column in words 0..word.
    int32_t topBelow(int32_t word) const;

    void flip(int32_t word, uint64_t mask, ChangeLog* log) {
        bits[word] ^= mask;
        if (log != nullptr) {
            log->record(static_cast<uint32_t>(word), mask);
        }
    }
};

} // namespace ZemloDiff
