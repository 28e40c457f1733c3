/*
 * Runs FindDifferences on small hand-written arrays and compares the result with exact block
 * lists, written as deleted start, deleted end, added start, added end, with -1 ending an empty
 * side. The groups cover empty and disjoint input, blocks at the ends, which of several equal
 * lines pair, exact byte and unit comparison, megabyte lines, and views and 16-bit lines. They
 * also cover the finish hooks of Diff, which may be asked and may report but leave the blocks as
 * they are.
 */
#include "ZemloDiff.h"

#include "EngineOracle.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using oracle::Lines;
using ZemloDiff::Difference;

namespace {

struct Case {
    const char* what;
    Lines a, b;
    std::vector<Difference> expected;
};

// EXPECT rather than ASSERT, so every case of a group runs and each failure prints both block
// lists.
void expectBlocks(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const auto actual = ZemloDiff::FindDifferences(c.a, c.b);
        EXPECT_TRUE(oracle::sameBlocks(actual, c.expected))
            << c.what << ": got " << oracle::show(actual) << "expected "
            << oracle::show(c.expected);
    }
}

// An empty side still has a position: with a empty, all of b goes in at 0, giving 0,-1,0,2.
// Disjoint arrays give a single change over both whole arrays, not a separate deletion and
// insertion.
TEST(FindDifferences, EmptyEqualAndDisjointArrays) {
    expectBlocks({
        {"both empty", {}, {}, {}},
        {"a empty", {}, {"x", "y", "z"}, {{0, -1, 0, 2}}},
        {"b empty", {"x", "y", "z"}, {}, {{0, 2, 0, -1}}},
        {"equal", {"x", "", "y"}, {"x", "", "y"}, {}},
        {"nothing in common", {"p", "q", "r"}, {"s", "t"}, {{0, 2, 0, 1}}},
        {"one empty line each side", {""}, {""}, {}},
        {"one empty line against none", {""}, {}, {{0, 0, 0, -1}}},
    });
}

TEST(FindDifferences, BlocksAtTheEnds) {
    expectBlocks({
        {"line added after the last", {"p", "q", "r"}, {"p", "q", "r", "p"}, {{3, -1, 3, 3}}},
        {"last line removed", {"p", "q", "r"}, {"p", "q"}, {{2, 2, 2, -1}}},
        {"line added in front", {"x", "y"}, {"z", "x", "y"}, {{0, -1, 0, 0}}},
        {"leading pair taken first", {"L1", "L2"}, {"L1", "L1", "L2"}, {{1, -1, 1, 1}}},
        {"middle line replaced", {"p", "q", "r"}, {"p", "s", "r"}, {{1, 1, 1, 1}}},
        {"deletion at the start", {"a", "b", "c", "d"}, {"c", "d"}, {{0, 1, 0, -1}}},
        {"deletions at both ends",
         {"a", "b", "c", "d", "x", "y", "z"},
         {"c", "d"},
         {{0, 1, 0, -1}, {4, 6, 2, -1}}},
    });
}

TEST(FindDifferences, WhichOfEqualLinesPair) {
    expectBlocks({
        {"x x / x", {"x", "x"}, {"x"}, {{1, 1, 1, -1}}},
        {"x y / y x", {"x", "y"}, {"y", "x"}, {{0, 0, 0, -1}, {2, -1, 1, 1}}},
        {"x x / y x y", {"x", "x"}, {"y", "x", "y"}, {{0, -1, 0, 0}, {1, 1, 2, 2}}},
        {"x x / y x x x y", {"x", "x"}, {"y", "x", "x", "x", "y"}, {{0, -1, 0, 0}, {2, -1, 3, 4}}},
        {"worked example",
         {"p", "q", "r", "s", "t"},
         {"p", "x", "y", "q", "r", "z", "t"},
         {{1, -1, 1, 2}, {3, 3, 5, 5}}},
    });
}

TEST(FindDifferences, ComparesLinesExactly) {
    expectBlocks({
        {"case differs when trimming", {"Line", "x"}, {"line", "x"}, {{0, 0, 0, 0}}},
        {"case differs in the middle",
         {"s", "A", "t"},
         {"u", "a", "A", "v"},
         {{0, 0, 0, 1}, {2, 2, 3, 3}}},
        {"trailing space", {"p", "q "}, {"p", "q"}, {{1, 1, 1, 1}}},
        {"NUL inside",
         {std::string("a\0b", 3), "z"},
         {std::string("a\0c", 3), "z"},
         {{0, 0, 0, 0}}},
        {"NUL against shorter", {"k", std::string("a\0", 2), "k"}, {"k", "a", "k"}, {{1, 1, 1, 1}}},
        {"same NUL lines",
         {"k", std::string("\0\0", 2)},
         {std::string("\0\0", 2)},
         {{0, 0, 0, -1}}},
        {"invalid UTF-8",
         {"\xff\xfe", "\xc3", "ok"},
         {"\xc3", "\xff\xfe", "ok"},
         {{0, 0, 0, -1}, {2, -1, 1, 1}}},
    });
}

// Lines of 1 MiB that differ only in their last byte must still count as different. The moved long
// line behaves like x y / y x.
TEST(FindDifferences, MegabyteLines) {
    const std::string big(1 << 20, 'q');
    std::string bigOther = big;
    bigOther.back() = 'r';
    expectBlocks({
        {"equal long lines", {big, "x"}, {big, "x"}, {}},
        {"long lines differing in the last byte",
         {"x", big, "y"},
         {"x", bigOther, "y"},
         {{1, 1, 1, 1}}},
        {"long line moved",
         {big, "x", bigOther},
         {"x", big, bigOther},
         {{0, 0, 0, -1}, {2, -1, 1, 1}}},
    });
}

// The same comparison over every supported line type gives the same blocks.
template <class Line>
std::vector<Line> asLines(const std::vector<std::basic_string<typename Line::value_type>>& texts) {
    // For view types the result points into texts, so texts must outlive it; here a8, b8, a16 and
    // b16 live through the whole test.
    return std::vector<Line>(texts.begin(), texts.end());
}

// The std::string run sets the expectation. ASSERT_FALSE keeps the view runs from matching merely
// because both lists are empty.
TEST(FindDifferences, AcceptsViewsAndSixteenBitLines) {
    const std::vector<std::string> a8 = {"a", "b", "", "c", "d", "", "e"};
    const std::vector<std::string> b8 = {"a", "", "x", "c", "d", "e", ""};
    const std::vector<std::u16string> a16 = {u"a", u"b", u"", u"c", u"d", u"", u"e"};
    const std::vector<std::u16string> b16 = {u"a", u"", u"x", u"c", u"d", u"e", u""};
    const auto expected = ZemloDiff::FindDifferences(a8, b8);
    ASSERT_FALSE(expected.empty());

    const auto views8 =
        ZemloDiff::FindDifferences(asLines<std::string_view>(a8), asLines<std::string_view>(b8));
    const auto views16 = ZemloDiff::FindDifferences(asLines<std::u16string_view>(a16),
                                                    asLines<std::u16string_view>(b16));
    EXPECT_TRUE(oracle::sameBlocks(views8, expected)) << oracle::show(views8);
    EXPECT_TRUE(oracle::sameBlocks(views16, expected)) << oracle::show(views16);
}

TEST(FindDifferences, SixteenBitLinesCompareUnitForUnit) {
    // Differ only in the high byte of one unit, and in a lone surrogate.
    const std::vector<std::u16string_view> a = {u"k", u"\u0141", u"\xD800", u"k"};
    const std::vector<std::u16string_view> b = {u"k", u"\u0041", u"\xDC00", u"k"};
    const auto actual = ZemloDiff::FindDifferences(a, b);
    EXPECT_TRUE(oracle::sameBlocks(actual, {{1, 2, 1, 2}})) << oracle::show(actual);
    EXPECT_TRUE(ZemloDiff::FindDifferences(a, a).empty());
}

// The optional hooks at the end of the traversal only report; the blocks stay.
TEST(Diff, FinishHooksReportOnceWhenAsked) {
    struct Case {
        const char* what;
        Lines a, b;
        bool answer;        // what CallFinishedA / CallFinishedB yield
        int callsA, callsB; // how often each was asked
        // These collect the value passed to each report hook, in call order.
        std::vector<int32_t> finishedA, finishedB;
        std::vector<Difference> expected;
    };
    // In these cases the reported value is the index of a's last line, or -1 when a is empty. Each
    // yes/no pair of cases shares its blocks. In both end together, a and b have equal length and
    // neither hook is asked.
    const Case cases[] = {
        {"a used up first, asked yes",
         {"p"},
         {"p", "x", "y"},
         true,
         1,
         0,
         {0},
         {},
         {{1, -1, 1, 2}}},
        {"a used up first, asked no", {"p"}, {"p", "x", "y"}, false, 1, 0, {}, {}, {{1, -1, 1, 2}}},
        {"b used up first, asked yes",
         {"p", "q", "r"},
         {"p"},
         true,
         0,
         1,
         {},
         {0},
         {{1, 2, 1, -1}}},
        {"b used up first, asked no", {"p", "q", "r"}, {"p"}, false, 0, 1, {}, {}, {{1, 2, 1, -1}}},
        {"a empty", {}, {"x", "y"}, true, 1, 0, {-1}, {}, {{0, -1, 0, 1}}},
        {"both end together", {"p", "q"}, {"p", "r"}, true, 0, 0, {}, {}, {{1, 1, 1, 1}}},
        {"a runs out within the tail",
         {"p", "q"},
         {"p", "r", "s", "t"},
         true,
         1,
         0,
         {1},
         {},
         {{1, 1, 1, 3}}},
    };
    for (const Case& c : cases) {
        ZemloDiff::Diff<std::string> diff(c.a, c.b, true);
        int callsA = 0, callsB = 0;
        std::vector<int32_t> finishedA, finishedB;
        // The hooks capture the counters and vectors by reference and are set before Calculate,
        // which calls them.
        diff.CallFinishedA = [&] {
            ++callsA;
            return c.answer;
        };
        diff.CallFinishedB = [&] {
            ++callsB;
            return c.answer;
        };
        diff.FinishedA = [&](int32_t last) { finishedA.push_back(last); };
        diff.FinishedB = [&](int32_t last) { finishedB.push_back(last); };
        const auto actual = diff.Calculate();
        EXPECT_EQ(callsA, c.callsA) << c.what;
        EXPECT_EQ(callsB, c.callsB) << c.what;
        EXPECT_EQ(finishedA, c.finishedA) << c.what;
        EXPECT_EQ(finishedB, c.finishedB) << c.what;
        // The blocks must not depend on what the hooks answer.
        EXPECT_TRUE(oracle::sameBlocks(actual, c.expected))
            << c.what << ": " << oracle::show(actual);
    }
}

TEST(Diff, AskingWithoutAReportHookStillReportsEveryLine) {
    const Lines a = {"p"};
    const Lines b = {"p", "x"};
    ZemloDiff::Diff<std::string> diff(a, b, true);
    diff.CallFinishedA = [] { return true; };
    const auto actual = diff.Calculate();
    EXPECT_TRUE(oracle::sameBlocks(actual, {{1, -1, 1, 1}})) << oracle::show(actual);
}

} // namespace
