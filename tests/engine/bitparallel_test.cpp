// The bit-parallel search must pair exactly the lines that the step-by-step
// threshold search pairs, on every input and with every tuning (the tunings
// force narrow bands and second passes, recomputed stretches, whole-word and
// one-partner-at-a-time row updates).

#include "BitParallelSearch.h"
#include "LineInterner.h"
#include "QuickChain.h"

#include "EngineOracle.h"
#include "ThresholdSearch.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <numeric>

using oracle::Lines;
using ZemloDiff::BitParallelSearch;
using ZemloDiff::BitParallelTuning;

namespace {

// Both line arrays as text ids, together with the count of distinct texts that is passed on as the
// id range; both searches read this one set, so they see identical input.
struct Middles {
    std::vector<int32_t> aIds, bIds;
    int32_t texts = 0;
};

// b is interned first and a is only looked up in the resulting interner, so texts is the number of
// b's distinct texts; find is called on a const interner and so adds nothing.
Middles intern(const Lines& a, const Lines& b) {
    Middles m;
    m.bIds.resize(b.size());
    const ZemloDiff::LineInterner<std::string> interner(std::span<const std::string>(b),
                                                        m.bIds.data());
    m.aIds.resize(a.size());
    interner.find(std::span<const std::string>(a), m.aIds.data());
    m.texts = interner.size();
    return m;
}

// Per line of a, its partner in b or -1.
using Partners = std::vector<int32_t>;

// Partners start at -1 because run writes only the lines it pairs, and the bit-parallel side
// starts from -1 as well, so lines that neither search pairs compare equal.
Partners stepByStep(const Middles& m) {
    Partners partners(m.aIds.size(), -1);
    const reference::PositionMap positions(m.bIds, m.texts);
    reference::ThresholdSearch(positions).run(m.aIds, partners.data());
    return partners;
}

// Each call builds a fresh search from the ids and one tuning, so nothing carries over from one
// tuning to the next.
Partners bitParallel(const Middles& m, const BitParallelTuning& tuning) {
    Partners partners(m.aIds.size(), -1);
    BitParallelSearch(m.aIds, m.bIds, m.texts, tuning).run(partners.data(), 0);
    return partners;
}

struct Tuning {
    const char* name;
    BitParallelTuning knobs;
};

// The first entry keeps every knob at its default. The others set BitParallelTuning's fields by
// designated initializers, which C++ requires in declaration order. INT32_MAX in maskFrom or
// wordsPerPartner goes with the entries named as updating every row one partner at a time or by
// whole words.
const Tuning tunings[] = {
    {"as picked from the size", {}},
    {"narrow first band, tiny stretches",
     {.firstBand = 1, .stretchRows = 3, .maskFrom = 1, .wordsPerPartner = 1}},
    {"every row one partner at a time",
     {.firstBand = 1, .stretchRows = 5, .maskFrom = INT32_MAX, .wordsPerPartner = 1}},
    {"every row whole words",
     {.firstBand = 1, .stretchRows = 7, .maskFrom = 1, .wordsPerPartner = INT32_MAX}},
    {"narrow band, long stretches",
     {.firstBand = 8, .stretchRows = 1000, .maskFrom = 2, .wordsPerPartner = 2}},
};

// Interns once and computes the reference pairs once, then runs every tuning against them.
// ASSERT_EQ returns only from this helper, so a mismatch records the failure with the input and
// tuning names while the calling loop still moves on to its next input.
void expectSamePairs(const Lines& a, const Lines& b, const std::string& what) {
    const Middles m = intern(a, b);
    const Partners expected = stepByStep(m);
    for (const Tuning& t : tunings) {
        const Partners actual = bitParallel(m, t.knobs);
        ASSERT_EQ(actual, expected) << what << ", tuning: " << t.name;
    }
}

// Fixed seeds make every run reproducible. The alphabet is picked from 1 to 8, small against up to
// 400 lines, so lines of a meet many equal lines of b.
TEST(BitParallelSearch, PairsAsTheThresholdSearchOnRandomPairs) {
    for (uint32_t seed = 1; seed <= 1500; ++seed) {
        oracle::RandomLines random(seed);
        const int32_t alphabet = random.pick(1, 8);
        const int32_t length = random.pick(0, 3) == 0 ? 40 : 400;
        const auto [a, b] = random.pair(length, length, alphabet, length / 8);
        expectSamePairs(a, b, "seed " + std::to_string(seed));
    }
}

// Mostly distinct lines with runs of one line, many empty lines, blocks
// moved: the shapes of real texts, larger.
TEST(BitParallelSearch, PairsAsTheThresholdSearchOnTextLikePairs) {
    // Forty seeds of 500 to 3000 lines each. Numbered lines are unique through their index, while
    // "", "}" and "x" recur throughout.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        oracle::RandomLines random(seed);
        Lines a;
        for (int32_t i = 0, n = random.pick(500, 3000); i < n; ++i) {
            const int32_t k = random.pick(0, 9);
            a.push_back(k == 0 ? "" : k == 1 ? "}" : k == 2 ? "x" : "line " + std::to_string(i));
            // Now and then the last line is repeated 5 to 60 times to form a run. The repeats do
            // not advance i, so the next numbered line still differs from all before it.
            if (random.pick(0, 50) == 0) {
                a.insert(a.end(), static_cast<size_t>(random.pick(5, 60)), a.back());
            }
        }
        Lines b = random.edited(a, random.pick(0, 300), 2);
        const auto from = static_cast<size_t>(random.pick(0, static_cast<int32_t>(b.size()) / 2));
        const auto count = static_cast<size_t>(random.pick(0, static_cast<int32_t>(b.size()) / 4));
        std::rotate(b.begin() + static_cast<std::ptrdiff_t>(from),
                    b.begin() + static_cast<std::ptrdiff_t>(from + count / 2),
                    b.begin() + static_cast<std::ptrdiff_t>(from + count)); // a moved block
        expectSamePairs(a, b, "seed " + std::to_string(seed));
    }
}

Lines repeat(const std::string& text, size_t count) {
    return Lines(count, text);
}

Lines join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Long runs of one line, where nearly every line equals hundreds of others.
TEST(BitParallelSearch, PairsAsTheThresholdSearchOnLongRuns) {
    // Each case has few texts but long arrays, so every line of a meets hundreds of equal lines of
    // b.
    const struct {
        const char* what;
        Lines a, b;
    } cases[] = {
        {"a run against a shorter run", repeat("x", 1000), repeat("x", 700)},
        {"empty runs around one line", join({repeat("", 400), {"m"}, repeat("", 300)}),
         join({repeat("", 250), {"m"}, repeat("", 500)})},
        {"two runs swapped", join({repeat("p", 300), repeat("q", 300)}),
         join({repeat("q", 300), repeat("p", 300)})},
        {"alternating against runs", join({repeat("p", 200), repeat("q", 200), repeat("p", 200)}),
         [] {
             // 600 lines alternating p and q, set against a's three runs of 200.
             Lines lines;
             for (int i = 0; i < 300; ++i) {
                 lines.insert(lines.end(), {"p", "q"});
             }
             return lines;
         }()},
        {"runs with single lines between",
         join({repeat("", 150), {"k"}, repeat("}", 150), {"j"}, repeat("", 150)}),
         join({repeat("}", 100), {"j"}, repeat("", 200), {"k"}, repeat("}", 100)})},
    };
    // Each case also runs with a and b swapped, because the step-by-step search is one-sided: it
    // walks a line by line and looks up each text's positions in b.
    for (const auto& c : cases) {
        expectSamePairs(c.a, c.b, c.what);
        expectSamePairs(c.b, c.a, std::string(c.what) + ", swapped");
    }
}

// The quick chain is a common subsequence: it never leaves fewer lines
// unpaired than a longest one does, and none only when the lines are equal.
TEST(QuickChain, BoundsTheUnpairedLinesFromAbove) {
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        oracle::RandomLines random(seed);
        const int32_t alphabet = random.pick(1, 12);
        const auto [a, b] = random.pair(random.pick(0, 60), 60, alphabet, 8);
        Middles m = intern(a, b);
        // quickUnpaired receives m.texts after this loop, so the new ids follow on from b's. With
        // 3 texts in b and two such lines, the lines get 3 and 4 and texts becomes 5. Each line
        // gets a fresh id, even two lines of equal text; b holds none of those ids, so none of
        // these lines can pair either way.
        for (int32_t& id : m.aIds) {
            id = id < 0 ? m.texts++ : id; // a text only a holds gets an id of its own
        }
        // Line numbers 0 to n-1 for each side, passed alongside the ids.
        std::vector<int32_t> aLines(a.size()), bLines(b.size());
        std::iota(aLines.begin(), aLines.end(), 0);
        std::iota(bLines.begin(), bLines.end(), 0);
        const int64_t quick = ZemloDiff::quickUnpaired({m.aIds, aLines}, {m.bIds, bLines}, m.texts);
        // The fewest unpaired lines possible, since each pair of a longest common subsequence
        // removes one line from each side. With 10 lines in a, 60 in b and an LCS of 8, that is 70
        // - 16 = 54.
        const int64_t least =
            static_cast<int64_t>(a.size() + b.size()) - 2 * oracle::lcsLength(a, b);
        ASSERT_GE(quick, least) << "seed " << seed;
        // Zero unpaired lines must come exactly when the arrays are equal; a zero for unequal
        // arrays and a nonzero count for equal ones both fail.
        ASSERT_EQ(quick == 0, a == b) << "seed " << seed;
    }
}

// getline drops each newline and still returns a last line that has none. A file that fails to
// open yields no lines, which the caller rejects.
Lines readLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    Lines lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Pairs of closely related real source files, as found on the machine.
TEST(BitParallelSearch, PairsAsTheThresholdSearchOnRealFiles) {
    // Takes a versioned header directory holding bits/stl_map.h. directory_iterator gives no
    // order, so when several versions are installed, any one of them may be chosen.
    std::filesystem::path bits;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/include/c++")) {
        if (std::filesystem::exists(entry.path() / "bits" / "stl_map.h")) {
            bits = entry.path() / "bits";
        }
    }
    if (bits.empty()) {
        GTEST_SKIP() << "no C++ standard library headers on this machine";
    }
    // Pairs of headers that share much of their text, giving long common stretches with scattered
    // changes.
    const std::pair<const char*, const char*> files[] = {
        {"stl_map.h", "stl_multimap.h"},        {"stl_set.h", "stl_multiset.h"},
        {"unordered_map.h", "unordered_set.h"}, {"stl_vector.h", "stl_deque.h"},
        {"basic_string.h", "cow_string.h"},
    };
    for (const auto& [x, y] : files) {
        const Lines a = readLines(bits / x);
        const Lines b = readLines(bits / y);
        // Stops empty arrays, such as those from a missing file, from passing trivially.
        ASSERT_FALSE(a.empty() || b.empty()) << x << " " << y;
        expectSamePairs(a, b, std::string(x) + " / " + y);
        expectSamePairs(b, a, std::string(y) + " / " + x);
    }
}

} // namespace
