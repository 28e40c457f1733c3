#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZemloDiff {

// The changes that a run of consecutive row updates made to a bit row: per
// row, the words it changed, each with the bits that flipped. Flipping them
// again undoes the row.
class ChangeLog {
public:
    // Empties the log; the next row recorded is `row`.
    void restart(int32_t row) {
        firstRow = row;
        rowEnds.clear();
        words.clear();
        flips.clear();
    }

    void record(uint32_t word, uint64_t flipped) {
        words.push_back(word);
        flips.push_back(flipped);
    }

    void endRow() { rowEnds.push_back(words.size()); }

    bool holds(int32_t row) const {
        return row >= firstRow && row < firstRow + static_cast<int32_t>(rowEnds.size());
    }

    // Flips back, in `bits`, every bit that row `row` flipped.
    void undo(int32_t row, uint64_t* bits) const {
        const size_t k = static_cast<size_t>(row - firstRow);
        const size_t begin = k == 0 ? 0 : rowEnds[k - 1];
        for (size_t e = begin; e < rowEnds[k]; ++e) {
            bits[words[e]] ^= flips[e];
        }
    }

private:
    int32_t firstRow = 0;
    std::vector<size_t> rowEnds; // per row, one past its last entry
    std::vector<uint32_t> words;
    std::vector<uint64_t> flips;
};

} // namespace ZemloDiff
