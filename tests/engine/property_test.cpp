#include "ZemloDiff.h"

#include "EngineOracle.h"

#include <gtest/gtest.h>

namespace {

// Thousands of small seeded pairs with few distinct texts, runs and empty
// lines: the blocks keep their invariants, pair as many lines as a longest
// common subsequence holds, and pair exactly the lines of the table walk.
TEST(FindDifferencesProperty, RandomSmallPairs) {
    for (uint32_t seed = 1; seed <= 4000; ++seed) {
        oracle::RandomLines random(seed);
        const int32_t alphabet = random.pick(1, 6);
        const oracle::Lines a = random.array(random.pick(0, 24), alphabet);
        const oracle::Lines b = random.pick(0, 2) == 0 ? random.array(24, alphabet)
                                                       : random.edited(a, random.pick(0, 6), alphabet);
        const auto blocks = ZemloDiff::FindDifferences(a, b);

        int32_t paired = 0;
        ASSERT_TRUE(oracle::keepsInvariants(a, b, blocks, paired)) << "seed " << seed;
        ASSERT_EQ(paired, oracle::lcsLength(a, b)) << "seed " << seed;
        const auto walked = oracle::blocksFromPairs(oracle::tableWalkPairs(a, b),
                                                    static_cast<int32_t>(a.size()),
                                                    static_cast<int32_t>(b.size()));
        ASSERT_TRUE(oracle::sameBlocks(blocks, walked))
            << "seed " << seed << ": " << oracle::show(blocks) << "vs walk " << oracle::show(walked);
    }
}

} // namespace
