#include "QuickChain.h"

#include <algorithm>
#include <vector>

namespace ZemloDiff {

namespace {

// Indexes (into `values`) of a longest strictly increasing run, ascending,
// into `run`: tails[k] ends the best run of length k + 1 found so far,
// previous[] links each index to the one before it in its run. The buffers
// are reused from call to call.
void longestIncreasing(const std::vector<int32_t>& values, std::vector<int32_t>& tails,
                       std::vector<int32_t>& previous, std::vector<int32_t>& run) {
    tails.clear();
    previous.assign(values.size(), -1);
    for (int32_t i = 0; i < static_cast<int32_t>(values.size()); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), values[i],
                                         [&](int32_t k, int32_t v) { return values[k] < v; });
        if (at != tails.begin()) {
            previous[i] = *(at - 1);
        }
        if (at == tails.end()) {
            tails.push_back(i);
        } else {
            *at = i;
        }
    }
    run.clear();
    for (int32_t i = tails.empty() ? -1 : tails.back(); i >= 0; i = previous[i]) {
        run.push_back(i);
    }
    std::reverse(run.begin(), run.end());
}

struct Stretch {
    int32_t a0, a1; // lines a0..a1-1 of a
    int32_t b0, b1; // lines b0..b1-1 of b
};

} // namespace

int64_t quickUnpaired(IdLines a, IdLines b, int32_t textCount) {
    std::vector<uint8_t> inA(static_cast<size_t>(textCount), 0); // 0, 1 or 2 = more
    std::vector<uint8_t> inB(static_cast<size_t>(textCount), 0);
    std::vector<int32_t> lineInB(static_cast<size_t>(textCount), 0);
    std::vector<int32_t> anchorA;
    std::vector<int32_t> anchorB;
    anchorA.reserve(static_cast<size_t>(std::min(a.size(), b.size())));
    anchorB.reserve(static_cast<size_t>(std::min(a.size(), b.size())));
    std::vector<int32_t> tails;
    std::vector<int32_t> previous;
    std::vector<int32_t> run;
    std::vector<Stretch> todo;
    int64_t budget = 8 * (static_cast<int64_t>(a.size()) + b.size());
    int64_t paired = 0;

    // Pairs off the equal lines at both ends; keeps what is left for later.
    auto settle = [&](int32_t a0, int32_t a1, int32_t b0, int32_t b1) {
        for (; a0 < a1 && b0 < b1 && a[a0] == b[b0]; ++a0, ++b0) {
            ++paired;
        }
        for (; a0 < a1 && b0 < b1 && a[a1 - 1] == b[b1 - 1]; --a1, --b1) {
            ++paired;
        }
        if (a0 < a1 && b0 < b1) {
            todo.push_back({a0, a1, b0, b1});
        }
    };

    settle(0, a.size(), 0, b.size());
    while (!todo.empty()) {
        const auto [a0, a1, b0, b1] = todo.back();
        todo.pop_back();
        budget -= (a1 - a0) + (b1 - b0);
        if (budget < 0) {
            continue;
        }

        for (int32_t i = a0; i < a1; ++i) {
            inA[a[i]] = static_cast<uint8_t>(std::min(inA[a[i]] + 1, 2));
        }
        for (int32_t j = b0; j < b1; ++j) {
            inB[b[j]] = static_cast<uint8_t>(std::min(inB[b[j]] + 1, 2));
            lineInB[b[j]] = j;
        }
        anchorA.clear();
        anchorB.clear();
        for (int32_t i = a0; i < a1; ++i) {
            if (inA[a[i]] == 1 && inB[a[i]] == 1) {
                anchorA.push_back(i);
                anchorB.push_back(lineInB[a[i]]);
            }
        }
        for (int32_t i = a0; i < a1; ++i) {
            inA[a[i]] = 0;
        }
        for (int32_t j = b0; j < b1; ++j) {
            inB[b[j]] = 0;
        }

        longestIncreasing(anchorB, tails, previous, run);
        if (run.empty()) {
            continue;
        }
        int32_t nextA = a0;
        int32_t nextB = b0;
        for (int32_t k : run) {
            ++paired;
            settle(nextA, anchorA[k], nextB, anchorB[k]);
            nextA = anchorA[k] + 1;
            nextB = anchorB[k] + 1;
        }
        settle(nextA, a1, nextB, b1);
    }
    return static_cast<int64_t>(a.size()) + b.size() - 2 * paired;
}

} // namespace ZemloDiff
