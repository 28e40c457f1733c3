#pragma once

#include "ChangeLog.h"
#include "IncrementRow.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ZemloDiff {

// Knobs of the bit-parallel search; zero picks a value from the input's size.
// They change the time and memory it takes, never its result.
struct BitParallelTuning {
    int32_t firstBand = 0;       // unpaired lines the first pass allows for
    int32_t stretchRows = 0;     // rows between two checkpoints
    int32_t maskFrom = 0;        // texts with this many lines in b get a bit mask
    int32_t wordsPerPartner = 0; // a masked line updates whole words when its
                                 // partners times this reach the words to update
};

// The pairs that the classic threshold-vector search of Hunt and Szymanski (1977) finds (see
// IncrementRow), found without visiting every pair of equal lines. Rows of the
// longest-common-subsequence table of the middles are computed as bit rows (see IncrementRow),
// only within a band of diagonals wide enough to hold every longest chain: a line with many
// partners updates whole words at a time by the bit-vector method of Crochemore, Iliopoulos,
// Pinzon and Reid ("A fast and practical bit-vector algorithm for the longest common subsequence
// problem", 2001), one with few moves its thresholds one partner at a time. Then the table is
// walked back from its bottom-right corner (left while the value stays, up while it stays, then
// pair the two lines), which gives exactly those pairs. To go back up the rows, each stretch of
// rows is recomputed from a checkpoint with its changes logged, and the changes are undone row by
// row. Lines without any partner on the other side never pair and are left out of the rows and
// columns.
class BitParallelSearch {
public:
    // The middles as text ids; an a line with a negative id has no partner.
    BitParallelSearch(std::span<const int32_t> aIds, std::span<const int32_t> bIds,
                      int32_t textCount, const BitParallelTuning& tuning = {});

    // partners[i] = the line of b, plus bOffset, paired with line i of a's
    // middle; the entries of unpaired lines are left as they are.
    void run(int32_t* partners, int32_t bOffset);

private:
    struct WordRange {
        int32_t first;
        int32_t last;
    };

    // Rows: lines of a with a partner; columns: lines of b with a partner.
    std::span<const int32_t> aIds;
    std::vector<int32_t> rowLine;
    std::vector<int32_t> columnLine;
    int32_t rows = 0;
    int32_t columns = 0;
    std::vector<int32_t> firstColumn; // per text, into `textColumns`
    std::vector<int32_t> textColumns; // per text, its columns, ascending
    std::vector<int32_t> cursor;      // per text, where its last row's columns began
    std::vector<int32_t> aboveCursor; // per text, its last row's first column at or above top
    std::vector<int32_t> maskOf;      // per text, its bit mask's index or -1
    std::vector<uint64_t> masks;      // each one word per 64 columns

    BitParallelTuning tuning;
    int64_t quickBound = 0; // unpaired lines of a common subsequence found quickly
    int64_t band = 0;
    bool fullBand = false;
    IncrementRow row;
    ChangeLog log;
    std::vector<int32_t> checkpointWord; // per stretch, its first saved word
    std::vector<size_t> checkpointStart; // per stretch, into checkpointWords
    std::vector<uint64_t> checkpointWords;

    void pickTuning();
    void makeMasks(std::span<const int32_t> bIds);
    WordRange wordRange(int32_t r) const;
    void addRow(int32_t r, ChangeLog* changes);
    int32_t pass();
    void saveCheckpoint(int32_t r);
    void replayStretch(int32_t r);
};

} // namespace ZemloDiff
