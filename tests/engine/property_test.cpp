#include "ZemloDiff.h"

#include "LineInterner.h"

#include "EngineOracle.h"
#include "ThresholdSearch.h"

#include <gtest/gtest.h>

namespace {

// Thousands of small seeded pairs with few distinct texts, runs and empty
// lines: the blocks keep their invariants, pair as many lines as a longest
// common subsequence holds, and pair exactly the lines of the table walk.
TEST(FindDifferencesProperty, RandomSmallPairs) {
    for (uint32_t seed = 1; seed <= 4000; ++seed) {
        oracle::RandomLines random(seed);
        const int32_t alphabet = random.pick(1, 6);
        const auto [a, b] = random.pair(random.pick(0, 24), 24, alphabet, 6);
        const auto blocks = ZemloDiff::FindDifferences(a, b);

        int32_t paired = 0;
        ASSERT_TRUE(oracle::keepsInvariants(a, b, blocks, paired)) << "seed " << seed;
        ASSERT_EQ(paired, oracle::lcsLength(a, b)) << "seed " << seed;
        const auto walked =
            oracle::blocksFromPairs(oracle::tableWalkPairs(a, b), static_cast<int32_t>(a.size()),
                                    static_cast<int32_t>(b.size()));
        ASSERT_TRUE(oracle::sameBlocks(blocks, walked))
            << "seed " << seed << ": " << oracle::show(blocks) << "vs walk "
            << oracle::show(walked);
    }
}

// The step-by-step threshold search (without any trimming) pairs exactly the
// lines of the table walk: the property that the engine's search is built on.
TEST(ThresholdSearchProperty, PairsTheLinesOfTheTableWalk) {
    for (uint32_t seed = 1; seed <= 4000; ++seed) {
        oracle::RandomLines random(seed);
        const int32_t alphabet = random.pick(1, 6);
        const auto [a, b] = random.pair(random.pick(0, 24), 24, alphabet, 6);
        std::vector<int32_t> bIds(b.size());
        const ZemloDiff::LineInterner<std::string> texts(std::span<const std::string>(b),
                                                         bIds.data());
        std::vector<int32_t> aIds(a.size());
        texts.find(std::span<const std::string>(a), aIds.data());
        std::vector<int32_t> partners(a.size(), -1);
        const reference::PositionMap positions(bIds, texts.size());
        reference::ThresholdSearch(positions).run(aIds, partners.data());

        std::vector<oracle::Pair> searched;
        for (size_t i = 0; i < partners.size(); ++i) {
            if (partners[i] >= 0) {
                searched.emplace_back(static_cast<int32_t>(i), partners[i]);
            }
        }
        ASSERT_EQ(searched, oracle::walkTable(a, b)) << "seed " << seed;
    }
}

} // namespace
