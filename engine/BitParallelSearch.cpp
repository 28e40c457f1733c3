#include "BitParallelSearch.h"

#include "QuickChain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ZemloDiff {

namespace {

// The index of the first of the ascending values[0..count) that is not below
// `value`, galloping out from `hint`: consecutive rows of one text ask about
// nearby places.
int32_t seek(const int32_t* values, int32_t count, int32_t hint, int32_t value) {
    int32_t lo = hint; // the answer lies in [lo, hi]
    int32_t hi = hint;
    if (hint < count && values[hint] < value) {
        lo = hi = hint + 1;
        for (int32_t step = 1; hi < count && values[hi] < value; step *= 2) {
            lo = hi + 1;
            hi = std::min(count, hi + step);
        }
    } else {
        for (int32_t step = 1; lo > 0 && values[lo - 1] >= value; step *= 2) {
            hi = lo - 1;
            lo = std::max(0, lo - step);
        }
    }
    return static_cast<int32_t>(std::lower_bound(values + lo, values + hi, value) - values);
}

} // namespace

BitParallelSearch::BitParallelSearch(std::span<const int32_t> aIds, std::span<const int32_t> bIds,
                                     int32_t textCount, const BitParallelTuning& given)
    : aIds(aIds), tuning(given), row(0) {
    std::vector<int32_t> linesInA(static_cast<size_t>(textCount), 0);
    rowLine.reserve(aIds.size());
    for (size_t i = 0; i < aIds.size(); ++i) {
        if (aIds[i] >= 0) {
            ++linesInA[aIds[i]];
            rowLine.push_back(static_cast<int32_t>(i));
        }
    }
    columnLine.reserve(bIds.size());
    for (size_t j = 0; j < bIds.size(); ++j) {
        if (linesInA[bIds[j]] > 0) {
            columnLine.push_back(static_cast<int32_t>(j));
        }
    }
    rows = static_cast<int32_t>(rowLine.size());
    columns = static_cast<int32_t>(columnLine.size());

    // Each text's columns in ascending order, one list after the other.
    firstColumn.assign(static_cast<size_t>(textCount) + 1, 0);
    for (int32_t line : columnLine) {
        ++firstColumn[bIds[line] + 1];
    }
    for (int32_t t = 0; t < textCount; ++t) {
        firstColumn[t + 1] += firstColumn[t];
    }
    cursor = std::move(linesInA); // first the fill position of each list
    std::copy(firstColumn.begin(), firstColumn.end() - 1, cursor.begin());
    textColumns.resize(static_cast<size_t>(columns));
    for (int32_t c = 0; c < columns; ++c) {
        textColumns[cursor[bIds[columnLine[c]]]++] = c;
    }
    std::fill(cursor.begin(), cursor.end(), 0);
    aboveCursor = cursor;

    quickBound = quickUnpaired({aIds, rowLine}, {bIds, columnLine}, textCount);
    if (quickBound > 0) {
        pickTuning();
        makeMasks(bIds);
        row = IncrementRow(columns);
    }
}

void BitParallelSearch::pickTuning() {
    if (tuning.firstBand <= 0) {
        tuning.firstBand = 2048;
    }
    if (tuning.stretchRows <= 0) {
        tuning.stretchRows = std::max(64, static_cast<int32_t>(std::sqrt(rows)));
    }
    if (tuning.maskFrom <= 0) {
        tuning.maskFrom = std::max(16, columns / 256);
    }
    if (tuning.wordsPerPartner <= 0) {
        tuning.wordsPerPartner = 4;
    }
}

// Texts with many lines in b get a bit mask over all columns, for whole-word
// updates: at most 256 masks of one bit per column once b is large.
void BitParallelSearch::makeMasks(std::span<const int32_t> bIds) {
    const auto textCount = static_cast<int32_t>(firstColumn.size()) - 1;
    const size_t wordsPerRow = (static_cast<size_t>(columns) + 63) / 64;
    maskOf.assign(static_cast<size_t>(textCount), -1);
    int32_t maskCount = 0;
    for (int32_t t = 0; t < textCount; ++t) {
        if (firstColumn[t + 1] - firstColumn[t] >= tuning.maskFrom) {
            maskOf[t] = maskCount++;
        }
    }
    masks.assign(static_cast<size_t>(maskCount) * wordsPerRow, 0);
    for (int32_t c = 0; c < columns; ++c) {
        const int32_t mask = maskOf[bIds[columnLine[c]]];
        if (mask >= 0) {
            masks[static_cast<size_t>(mask) * wordsPerRow + (c >> 6)] |= uint64_t{1} << (c & 63);
        }
    }
}

// The words that row r updates: every column within the band of diagonals,
// with a margin, so that every cell of a chain that stays in the band is
// computed from exact neighbours. Both ends only move right from row to row.
BitParallelSearch::WordRange BitParallelSearch::wordRange(int32_t r) const {
    if (fullBand) {
        return {0, row.wordCount() - 1};
    }
    const int64_t skew = static_cast<int64_t>(columns) - rows;
    const int64_t lo = std::clamp<int64_t>(r - (band - skew) / 2 - 2, 0, columns - 1);
    const int64_t hi = std::clamp<int64_t>(r + (band + skew) / 2 + 2, lo, columns - 1);
    return {static_cast<int32_t>(lo >> 6), static_cast<int32_t>(hi >> 6)};
}

// Only partners up to the first one at or above the last threshold matter;
// whole words pay off when the partners below it are many for the words.
void BitParallelSearch::addRow(int32_t r, ChangeLog* changes) {
    const WordRange range = wordRange(r);
    const int32_t text = aIds[rowLine[r]];
    const int32_t* list = textColumns.data() + firstColumn[text];
    const int32_t count = firstColumn[text + 1] - firstColumn[text];
    const int32_t lastColumn = std::min(columns - 1, range.last * 64 + 63);
    const int32_t from = seek(list, count, cursor[text], range.first * 64);
    cursor[text] = from;
    if (from == count || list[from] > lastColumn) {
        return;
    }
    const int32_t above =
        std::max(from, seek(list, count, std::max(from, aboveCursor[text]), row.top()));
    aboveCursor[text] = above;
    const int32_t newLast = above < count && list[above] <= lastColumn ? list[above] : -1;
    const int64_t words = std::max(0, ((row.top() - 1) >> 6) - range.first + 1);
    if (maskOf[text] >= 0 &&
        (above - from) * static_cast<int64_t>(tuning.wordsPerPartner) >= words) {
        const size_t wordsPerRow = static_cast<size_t>(row.wordCount());
        row.addDense(masks.data() + static_cast<size_t>(maskOf[text]) * wordsPerRow, range.first,
                     newLast, changes);
    } else {
        row.addSparse({list + from, list + above}, newLast, changes);
    }
}

// Computes every row within the current band, keeping a checkpoint before
// every stretch of rows. Returns the length of the longest chain found.
int32_t BitParallelSearch::pass() {
    row.clear();
    checkpointWord.clear();
    checkpointStart.clear();
    checkpointWords.clear();
    for (int32_t r = 0; r < rows; ++r) {
        if (r % tuning.stretchRows == 0) {
            saveCheckpoint(r);
        }
        addRow(r, nullptr);
    }
    return row.count();
}

// Saves the words that the rows of the stretch starting at r will change.
void BitParallelSearch::saveCheckpoint(int32_t r) {
    const int32_t last = std::min(r + tuning.stretchRows, rows) - 1;
    const int32_t first = wordRange(r).first;
    checkpointWord.push_back(first);
    checkpointStart.push_back(checkpointWords.size());
    checkpointWords.insert(checkpointWords.end(), row.words() + first,
                           row.words() + wordRange(last).last + 1);
}

// Recomputes the stretch of rows holding row r from its checkpoint, logging
// its changes. The bit row must stand at the end of that stretch, and does so
// again afterwards.
void BitParallelSearch::replayStretch(int32_t r) {
    const int32_t stretch = r / tuning.stretchRows;
    const int32_t first = stretch * tuning.stretchRows;
    const int32_t end = std::min(first + tuning.stretchRows, rows);
    const size_t saved = checkpointStart[stretch];
    const size_t savedEnd = static_cast<size_t>(stretch) + 1 < checkpointStart.size()
                                ? checkpointStart[stretch + 1]
                                : checkpointWords.size();
    std::copy(checkpointWords.begin() + static_cast<std::ptrdiff_t>(saved),
              checkpointWords.begin() + static_cast<std::ptrdiff_t>(savedEnd),
              row.words() + checkpointWord[stretch]);
    row.findTop(checkpointWord[stretch] + static_cast<int32_t>(savedEnd - saved) - 1);
    log.restart(first);
    for (int32_t k = first; k < end; ++k) {
        addRow(k, &log);
        log.endRow();
    }
}

void BitParallelSearch::run(int32_t* partners, int32_t bOffset) {
    if (rows == 0 || columns == 0) {
        return;
    }
    // When the quick subsequence pairs every row and every column, it is the
    // only longest one: row r pairs with column r.
    if (quickBound == 0) {
        for (int32_t r = 0; r < rows; ++r) {
            partners[rowLine[r]] = columnLine[r] + bOffset;
        }
        return;
    }
    // A band around the diagonals that allows for w unpaired lines holds
    // every chain that leaves at most w lines unpaired. Any common
    // subsequence bounds the unpaired lines from above: the quick one, and
    // the longest one found within a narrower band. A band as wide as such a
    // bound always suffices; it is taken when it is at most sixteen times the
    // band tried before (a loose bound would cost a wide pass), else the band
    // grows fourfold.
    const int64_t total = static_cast<int64_t>(rows) + columns;
    band = std::max<int64_t>(tuning.firstBand, std::abs(static_cast<int64_t>(columns) - rows));
    if (quickBound <= 16 * band) {
        band = std::max(band, quickBound);
    }
    int32_t length = 0;
    for (;;) {
        fullBand = band >= total;
        length = pass();
        const int64_t unpaired = total - 2 * static_cast<int64_t>(length);
        if (fullBand || unpaired <= band) {
            break;
        }
        const int64_t bound = std::min(quickBound, unpaired);
        band = bound > band && bound <= 16 * band ? bound : 4 * band;
    }

    // Walk back: left while the value stays (down to the highest rise below
    // the current column), up while it stays (while the row above still has
    // that rise), then pair.
    int32_t r = rows;
    int32_t column = columns;
    for (int32_t k = length; k > 0; --k) {
        const int32_t v = row.highestBelow(column);
        for (;;) {
            if (!log.holds(r - 1)) {
                replayStretch(r - 1);
            }
            log.undo(r - 1, row.words());
            if (!row.test(v)) {
                break;
            }
            --r;
        }
        --r;
        partners[rowLine[r]] = columnLine[v] + bOffset;
        column = v;
    }
}

} // namespace ZemloDiff
