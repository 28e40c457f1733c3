#pragma once

// Independent checks of the engine's results, for small inputs: a plain
// O(n*m) longest-common-subsequence table, the pairs of the table walk that
// the threshold search is known to give, blocks built straight from pairs, and
// the invariants every list of blocks must keep.

#include "ZemloDiff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace oracle {

using Lines = std::vector<std::string>;
using Pair = std::pair<int32_t, int32_t>; // (line of a, line of b)

// D[i][j] = length of a longest common subsequence of a[0..i) and b[0..j).
template <class Line>
std::vector<std::vector<int32_t>> lcsTable(const std::vector<Line>& a, const std::vector<Line>& b) {
    std::vector<std::vector<int32_t>> d(a.size() + 1, std::vector<int32_t>(b.size() + 1, 0));
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            d[i][j] =
                a[i - 1] == b[j - 1] ? d[i - 1][j - 1] + 1 : std::max(d[i - 1][j], d[i][j - 1]);
        }
    }
    return d;
}

template <class Line> int32_t lcsLength(const std::vector<Line>& a, const std::vector<Line>& b) {
    return lcsTable(a, b)[a.size()][b.size()];
}

// Walks the table from the bottom-right corner: left while the value stays,
// then up while it stays, then pairs the two lines and steps diagonally.
// Returns the pairs, ascending.
template <class Line>
std::vector<Pair> walkTable(const std::vector<Line>& a, const std::vector<Line>& b) {
    std::vector<Pair> pairs;
    const auto d = lcsTable(a, b);
    size_t i = a.size(), j = b.size();
    while (d[i][j] > 0) {
        while (d[i][j - 1] == d[i][j]) {
            --j;
        }
        while (d[i - 1][j] == d[i][j]) {
            --i;
        }
        pairs.emplace_back(static_cast<int32_t>(i - 1), static_cast<int32_t>(j - 1));
        --i;
        --j;
    }
    std::reverse(pairs.begin(), pairs.end());
    return pairs;
}

// Common leading and trailing lines pair directly; the middles pair as the
// table walk pairs them.
template <class Line>
std::vector<Pair> tableWalkPairs(const std::vector<Line>& a, const std::vector<Line>& b) {
    std::vector<Pair> pairs;
    int32_t aStart = 0, bStart = 0;
    auto aEnd = static_cast<int32_t>(a.size());
    auto bEnd = static_cast<int32_t>(b.size());
    while (aStart < aEnd && bStart < bEnd && a[aStart] == b[bStart]) {
        pairs.emplace_back(aStart++, bStart++);
    }
    while (aStart < aEnd && bStart < bEnd && a[aEnd - 1] == b[bEnd - 1]) {
        pairs.emplace_back(--aEnd, --bEnd);
    }
    const std::vector<Line> am(a.begin() + aStart, a.begin() + aEnd);
    const std::vector<Line> bm(b.begin() + bStart, b.begin() + bEnd);
    for (const auto& [i, j] : walkTable(am, bm)) {
        pairs.emplace_back(i + aStart, j + bStart);
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

// The blocks of unpaired lines between ascending pairs.
inline std::vector<ZemloDiff::Difference> blocksFromPairs(std::vector<Pair> pairs, int32_t n,
                                                          int32_t m) {
    std::vector<ZemloDiff::Difference> blocks;
    pairs.emplace_back(n, m); // a sentinel pair just past both ends
    int32_t nextA = 0, nextB = 0;
    for (const auto& [pa, pb] : pairs) {
        if (pa > nextA || pb > nextB) {
            blocks.emplace_back(nextA, pa > nextA ? pa - 1 : -1, nextB, pb > nextB ? pb - 1 : -1);
        }
        nextA = pa + 1;
        nextB = pb + 1;
    }
    return blocks;
}

inline std::string show(const std::vector<ZemloDiff::Difference>& blocks) {
    std::ostringstream out;
    for (const auto& d : blocks) {
        out << "(" << d.DeletedStart() << ", " << d.DeletedEnd() << ", " << d.AddedStart() << ", "
            << d.AddedEnd() << ") ";
    }
    return out.str();
}

inline bool sameBlocks(const std::vector<ZemloDiff::Difference>& x,
                       const std::vector<ZemloDiff::Difference>& y) {
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](const auto& p, const auto& q) { return p.Equals(&q); });
}

// Invariants 1 to 6 of a block list, and the number of paired lines it implies
// (returned through `paired`).
template <class Line>
testing::AssertionResult keepsInvariants(const std::vector<Line>& a, const std::vector<Line>& b,
                                         const std::vector<ZemloDiff::Difference>& blocks,
                                         int32_t& paired) {
    const auto n = static_cast<int32_t>(a.size());
    const auto m = static_cast<int32_t>(b.size());
    int32_t nextA = 0, nextB = 0;
    paired = 0;
    // The lines between two blocks pair one to one and hold equal texts.
    auto pairedRun = [&](int32_t endA, int32_t endB) {
        if (endA - nextA != endB - nextB) {
            return false;
        }
        for (; nextA < endA; ++nextA, ++nextB, ++paired) {
            if (!(a[nextA] == b[nextB])) {
                return false;
            }
        }
        return true;
    };
    for (size_t k = 0; k < blocks.size(); ++k) {
        const auto& d = blocks[k];
        auto fail = [&](const char* what) {
            return testing::AssertionFailure() << what << " at block " << k << ": " << show(blocks);
        };
        if (d.DeletedEnd() == -1 && d.AddedEnd() == -1) {
            return fail("empty block");
        }
        if (d.DeletedEnd() != -1 &&
            (d.DeletedStart() < 0 || d.DeletedStart() > d.DeletedEnd() || d.DeletedEnd() >= n)) {
            return fail("a lines out of range");
        }
        if (d.AddedEnd() != -1 &&
            (d.AddedStart() < 0 || d.AddedStart() > d.AddedEnd() || d.AddedEnd() >= m)) {
            return fail("b lines out of range");
        }
        if (d.DeletedStart() < nextA || d.AddedStart() < nextB || d.DeletedStart() > n ||
            d.AddedStart() > m) {
            return fail("not ascending");
        }
        if (k > 0 && (d.DeletedStart() == nextA || d.AddedStart() == nextB)) {
            return fail("no paired line since the previous block");
        }
        if (!pairedRun(d.DeletedStart(), d.AddedStart())) {
            return fail("lines between blocks do not pair");
        }
        nextA += d.DeletedCount();
        nextB += d.AddedCount();
    }
    if (!pairedRun(n, m)) {
        return testing::AssertionFailure()
               << "lines after the last block do not pair: " << show(blocks);
    }
    if (a == b && !blocks.empty()) {
        return testing::AssertionFailure() << "equal inputs gave blocks";
    }
    return testing::AssertionSuccess();
}

// Small line arrays that make ties likely: few distinct texts, runs of one
// line, empty lines, and b often an edited copy of a.
class RandomLines {
public:
    explicit RandomLines(uint32_t seed) : rng(seed) {}

    Lines array(int32_t maxLength, int32_t alphabet) {
        Lines lines;
        const int32_t length = pick(0, maxLength);
        while (static_cast<int32_t>(lines.size()) < length) {
            const std::string text = line(alphabet);
            const int32_t run = pick(0, 5) == 0 ? pick(2, 6) : 1;
            lines.insert(lines.end(), static_cast<size_t>(run), text);
        }
        lines.resize(static_cast<size_t>(length));
        return lines;
    }

    Lines edited(Lines lines, int32_t edits, int32_t alphabet) {
        for (int32_t e = 0; e < edits; ++e) {
            const auto at = static_cast<size_t>(pick(0, static_cast<int32_t>(lines.size())));
            switch (pick(0, 2)) {
            case 0:
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), line(alphabet));
                break;
            case 1:
                if (at < lines.size()) {
                    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
                }
                break;
            default:
                if (at < lines.size()) {
                    lines[at] = line(alphabet);
                }
            }
        }
        return lines;
    }

    // Two arrays to compare: a of at most aMax lines; b, by the toss of a
    // coin, either drawn afresh (at most bMax lines) or a with up to maxEdits
    // edits.
    std::pair<Lines, Lines> pair(int32_t aMax, int32_t bMax, int32_t alphabet, int32_t maxEdits) {
        Lines a = array(aMax, alphabet);
        Lines b = pick(0, 2) == 0 ? array(bMax, alphabet) : edited(a, pick(0, maxEdits), alphabet);
        return {std::move(a), std::move(b)};
    }

    int32_t pick(int32_t lo, int32_t hi) {
        return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
    }

private:
    std::mt19937 rng;

    std::string line(int32_t alphabet) {
        const int32_t k = pick(0, alphabet);
        return k == 0 ? std::string() : std::string(1, static_cast<char>('a' + k - 1));
    }
};

} // namespace oracle
