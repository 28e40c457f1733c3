/*
 * Checks the engine's built-in self-test against a copy of its cases written out independently
 * here. The copy is compared field by field with SelfTestCases, and its blocks are checked against
 * FindDifferences. SelfTest is driven with the real runner, with spoiled expectations and with
 * throwing runners, to show that it returns false, stops at the failing case and lets no exception
 * escape. runDiff must throw std::runtime_error on any block mismatch.
 */
#include "ZemloDiff.h"

#include "EngineOracle.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

using oracle::Lines;
using ZemloDiff::Difference;
using ZemloDiff::SelfTestCase;

namespace {

Lines reallyBigBody() {
    return {"A",  "B",  "C", "D",  "E", "F", "G",  "A",  "H",  "I", "J",  "D",  "K",  "L", "C",
            "G",  "M",  "H", "N",  "J", "I", "K",  "O",  "C",  "G", "M",  "P",  "Q",  "J", "R",
            "K",  "S",  "C", "C",  "F", "G", "D",  "T",  "N",  "G", "M",  "U",  "V",  "J", "Q",
            "K",  "W",  "C", "G",  "M", "X", "C",  "V",  "K",  "Y", "C",  "G",  "G",  "A", "Z",
            "AA", "J",  "C", "Z",  "G", "V", "K",  "BB", "C",  "G", "M",  "CC", "DD", "J", "EE",
            "K",  "FF", "C", "AA", "G", "M", "GG", "K",  "HH", "C", "DD", "G",  "M"};
}

// x is taken by value and returned with y appended, so nested calls build on copies.
Lines concat(Lines x, const Lines& y) {
    x.insert(x.end(), y.begin(), y.end());
    return x;
}

// The built-in cases with their exact blocks, written out here independently.
std::vector<SelfTestCase> expectedCases() {
    // Seven lines repeated four times give a 28 lines against b's 15. The blocks delete 3 lines (8
    // to 10) and 10 lines (18 to 27), and 28 - 13 = 15.
    const Lines repeated = {"a", "a", "a", "a", "b", "b", "b"};
    return {
        {"testStrings4",
         {"a", "b", "c", "d", "e"},
         {"a", "x", "y", "b", "c", "j", "e"},
         {{1, -1, 1, 2}, {3, 3, 5, 5}}},
        {"testStrings1",
         {"a", "b", "c", "e", "h", "j", "l", "m", "n", "p"},
         {"b", "c", "d", "e", "f", "j", "k", "l", "m", "r", "s", "t"},
         {{0, 0, 0, -1}, {3, -1, 2, 2}, {4, 4, 4, 4}, {6, -1, 6, 6}, {8, 9, 9, 11}}},
        {"testStrings2", {"a", "b", "c", "d"}, {"c", "d"}, {{0, 1, 0, -1}}},
        {"testStrings3",
         {"a", "b", "c", "d", "x", "y", "z"},
         {"c", "d"},
         {{0, 1, 0, -1}, {4, 6, 2, -1}}},
        {"testLongArray",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"},
         {"a", "b", "p", "q", "r", "s", "t", "c", "d", "e", "f", "g", "h", "i", "j", "u", "l"},
         {{2, -1, 2, 6}, {10, 10, 15, 15}}},
        {"testRepeated",
         concat(concat(repeated, repeated), concat(repeated, repeated)),
         {"a", "a", "a", "a", "b", "b", "b", "a", "b", "b", "b", "a", "a", "a", "a"},
         {{8, 10, 8, -1}, {18, 27, 15, -1}}},
        {"testReallyBig",
         concat(reallyBigBody(), {"II", "II", "II"}),
         concat(concat({"A", "B", "C", "JJ", "G", "A", "II", "KK"}, reallyBigBody()),
                {"II", "II", "II", "II"}),
         {{3, -1, 3, 10}, {88, -1, 96, 96}}},
        {"testBlanks",
         {"same", "same", "same", "", "same", "del", "", "del"},
         {"ins", "", "same", "same", "same", "", "same"},
         {{0, -1, 0, 1}, {5, 7, 7, -1}}},
    };
}

// Runs the cases like SelfTest does and records which of them ran.
struct Recorder {
    // Names of the cases the runner was handed, in the order SelfTest handed them.
    std::vector<std::string> ran;
    std::function<void(const SelfTestCase&)> runner() {
        // The lambda holds this, so the Recorder must outlive the returned function. runDiff
        // throws on a mismatch, which is how a spoiled case fails.
        return [this](const SelfTestCase& c) {
            ran.push_back(c.name);
            ZemloDiff::runDiff(c.a, c.b, c.expected);
        };
    }
};

// Checks the written-out expectations with FindDifferences directly, apart from SelfTest and its
// runner.
TEST(SelfTest, EachBuiltInCaseGivesItsExactBlocks) {
    for (const SelfTestCase& c : expectedCases()) {
        const auto actual = ZemloDiff::FindDifferences(c.a, c.b);
        EXPECT_TRUE(oracle::sameBlocks(actual, c.expected))
            << c.name << ": got " << oracle::show(actual) << "expected "
            << oracle::show(c.expected);
    }
}

// Order matters: the failure test below reaches cases by index.
TEST(SelfTest, BuiltInCasesHoldTheseLinesAndBlocksInThisOrder) {
    const auto builtIn = ZemloDiff::SelfTestCases();
    const auto expected = expectedCases();
    ASSERT_EQ(builtIn.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(builtIn[i].name, expected[i].name);
        EXPECT_EQ(builtIn[i].a, expected[i].a) << expected[i].name;
        EXPECT_EQ(builtIn[i].b, expected[i].b) << expected[i].name;
        EXPECT_TRUE(oracle::sameBlocks(builtIn[i].expected, expected[i].expected))
            << expected[i].name;
    }
}

TEST(SelfTest, PassesWithTheEngine) {
    EXPECT_TRUE(ZemloDiff::SelfTest());
}

TEST(SelfTest, AWrongExpectationFailsAndStopsTheRun) {
    struct Case {
        const char* what;
        size_t caseIndex;
        std::function<void(std::vector<Difference>&)> spoil;
    };
    const Case cases[] = {
        {"one field off", 6, [](auto& e) { e.back() = Difference(88, -1, 97, 97); }},
        {"blocks in another order", 1, [](auto& e) { std::swap(e[0], e[1]); }},
        {"one block more", 0, [](auto& e) { e.emplace_back(5, -1, 7, 7); }},
        {"one block fewer", 3, [](auto& e) { e.pop_back(); }},
        {"no block where one is", 2, [](auto& e) { e.clear(); }},
    };
    for (const Case& c : cases) {
        auto builtIn = ZemloDiff::SelfTestCases();
        c.spoil(builtIn[c.caseIndex].expected);
        Recorder recorder;
        EXPECT_FALSE(ZemloDiff::SelfTest(builtIn, recorder.runner())) << c.what;
        EXPECT_EQ(recorder.ran.size(), c.caseIndex + 1) << c.what;
        EXPECT_EQ(recorder.ran.back(), builtIn[c.caseIndex].name) << c.what;
    }
}

// A runtime_error, a bad_alloc and a plain int thrown from testStrings2, the third case, each fail
// the run; no later case is handed to the runner.
TEST(SelfTest, AnyExceptionInACaseFailsWithoutEscaping) {
    const std::function<void()> throwers[] = {
        [] { throw std::runtime_error("engine"); },
        [] { throw std::bad_alloc(); },
        [] { throw 42; },
    };
    for (const auto& raise : throwers) {
        std::vector<std::string> ran;
        const bool ok = ZemloDiff::SelfTest(ZemloDiff::SelfTestCases(), [&](const SelfTestCase& c) {
            ran.push_back(c.name);
            if (c.name == "testStrings2") {
                raise();
            }
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(ran, (std::vector<std::string>{"testStrings4", "testStrings1", "testStrings2"}));
    }
}

// Matching blocks pass, while a last field off by one or a missing block throws
// std::runtime_error.
TEST(SelfTest, RunDiffAcceptsExactBlocksAndRejectsOthers) {
    const Lines a = {"a", "b", "c", "d", "e"};
    const Lines b = {"a", "x", "y", "b", "c", "j", "e"};
    EXPECT_NO_THROW(ZemloDiff::runDiff(a, b, {{1, -1, 1, 2}, {3, 3, 5, 5}}));
    EXPECT_THROW(ZemloDiff::runDiff(a, b, {{1, -1, 1, 2}, {3, 3, 5, 6}}), std::runtime_error);
    EXPECT_THROW(ZemloDiff::runDiff(a, b, {{1, -1, 1, 2}}), std::runtime_error);

    // The overload taking a ready Diff must accept the same exact blocks.
    ZemloDiff::Diff<std::string> diff(a, b, true);
    EXPECT_NO_THROW(ZemloDiff::runDiff(diff, {{1, -1, 1, 2}, {3, 3, 5, 5}}));
}

} // namespace
