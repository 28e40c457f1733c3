#pragma once

#include "BitParallelSearch.h"
#include "Difference.h"
#include "LineInterner.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace ZemloDiff {

// One comparison of two line arrays: a (the first text) and b (the second).
// Lines are any string type with data(), size() and value_type (std::string,
// std::string_view, std::u16string_view, ...) and compare exactly, unit for
// unit. The object refers to the caller's arrays without copying them; they
// must outlive it and stay unchanged. One object serves one Calculate.
template <class Line> class Diff {
public:
    // Lines always compare exactly: the trimming of common lines and the
    // search must agree on which lines are equal, so caseSense (True
    // everywhere in this program) changes nothing.
    Diff(const std::vector<Line>& a, const std::vector<Line>& b, [[maybe_unused]] bool caseSense)
        : a(a), b(b) {
        if (a.size() > INT32_MAX || b.size() > INT32_MAX) {
            throw std::length_error("ZemloDiff::Diff: more lines than a 32-bit line number holds");
        }
    }

    // The change blocks, in ascending order on both sides.
    std::vector<Difference> Calculate() {
        traverseSequences();
        if (pending) {
            diffs.push_back(*pending);
            pending.reset();
        }
        return diffs;
    }

    // Optional hooks for the end of the traversal: when CallFinishedA yields
    // true the first time a is used up while b still has lines, FinishedA is
    // told the last line of a (likewise for b). Unset, nothing is called.
    std::function<bool()> CallFinishedB;
    std::function<void(int32_t lastB)> FinishedB;
    std::function<void(int32_t lastA)> FinishedA;
    std::function<bool()> CallFinishedA;

private:
    using Text = std::basic_string_view<typename Line::value_type>;
    static constexpr int32_t nil = -1;

    const std::vector<Line>& a;
    const std::vector<Line>& b;
    std::vector<Difference> diffs;
    std::optional<Difference> pending;

    // Walks both arrays in step and reports every line as matched, only in a
    // or only in b.
    void traverseSequences() {
        const std::vector<int32_t> matches = getLongestCommonSubsequences();
        const auto lastA = static_cast<int32_t>(a.size()) - 1;
        const auto lastB = static_cast<int32_t>(b.size()) - 1;
        int32_t ai = 0;
        int32_t bi = 0;

        const auto lastMatched = static_cast<int32_t>(matches.size()) - 1;
        for (; ai <= lastMatched; ++ai) {
            const int32_t partner = matches[ai];
            if (partner == nil) {
                onANotB(ai, bi);
                continue;
            }
            for (; bi < partner; ++bi) {
                onBNotA(ai, bi);
            }
            onMatch(ai, bi);
            ++bi;
        }

        bool calledA = false;
        bool calledB = false;
        while (ai <= lastA || bi <= lastB) {
            if (ai == lastA + 1 && bi <= lastB) {
                if (!calledA && CallFinishedA && CallFinishedA()) {
                    if (FinishedA) {
                        FinishedA(lastA);
                    }
                    calledA = true;
                } else {
                    for (; bi <= lastB; ++bi) {
                        onBNotA(ai, bi);
                    }
                }
            }
            if (bi == lastB + 1 && ai <= lastA) {
                if (!calledB && CallFinishedB && CallFinishedB()) {
                    if (FinishedB) {
                        FinishedB(lastB);
                    }
                    calledB = true;
                } else {
                    for (; ai <= lastA; ++ai) {
                        onANotB(ai, bi);
                    }
                }
            }
            if (ai <= lastA) {
                onANotB(ai, bi);
                ++ai;
            }
            if (bi <= lastB) {
                onBNotA(ai, bi);
                ++bi;
            }
        }
    }

    void onANotB(int32_t ai, int32_t bi) {
        if (pending) {
            pending->SetDeleted(ai);
        } else {
            pending.emplace(ai, ai, bi, -1);
        }
    }

    void onBNotA(int32_t ai, int32_t bi) {
        if (pending) {
            pending->SetAdded(bi);
        } else {
            pending.emplace(ai, -1, bi, bi);
        }
    }

    void onMatch(int32_t, int32_t) {
        if (pending) {
            diffs.push_back(*pending);
            pending.reset();
        }
    }

    static bool equals(const Line& x, const Line& y) { return Text(x) == Text(y); }

    // For every line of a up to the last paired one, its partner in b or nil.
    // Common leading and trailing lines pair directly; the lines between them
    // (the middles) go to the search, which pairs exactly the lines that the
    // threshold-vector search would pair. Pairs go straight into the match
    // array, which is cut after the last paired line at the end.
    std::vector<int32_t> getLongestCommonSubsequences() const {
        int32_t aStart = 0;
        auto aEnd = static_cast<int32_t>(a.size()) - 1;
        int32_t bStart = 0;
        auto bEnd = static_cast<int32_t>(b.size()) - 1;
        std::vector<int32_t> matches(a.size(), nil);

        while (aStart <= aEnd && bStart <= bEnd && equals(a[aStart], b[bStart])) {
            matches[aStart++] = bStart++;
        }
        while (aStart <= aEnd && bStart <= bEnd && equals(a[aEnd], b[bEnd])) {
            matches[aEnd--] = bEnd--;
        }

        if (aStart <= aEnd && bStart <= bEnd) {
            const std::span<const Line> aMiddle(a.data() + aStart,
                                                static_cast<size_t>(aEnd - aStart + 1));
            const std::span<const Line> bMiddle(b.data() + bStart,
                                                static_cast<size_t>(bEnd - bStart + 1));
            std::vector<int32_t> bIds(bMiddle.size());
            const LineInterner<Line> texts(bMiddle, bIds.data());
            std::vector<int32_t> aIds(aMiddle.size());
            texts.find(aMiddle, aIds.data());
            BitParallelSearch(aIds, bIds, texts.size()).run(matches.data() + aStart, bStart);
        }

        auto last = static_cast<int32_t>(matches.size()) - 1;
        while (last >= 0 && matches[last] == nil) {
            --last;
        }
        matches.resize(static_cast<size_t>(last + 1));
        return matches;
    }
};

template <class Line> Diff(const std::vector<Line>&, const std::vector<Line>&, bool) -> Diff<Line>;

} // namespace ZemloDiff
