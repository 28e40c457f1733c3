/*
 * Builds the built-in cases, each two line arrays with the exact blocks expected between them, and
 * runs them through the engine. Each expected block gives a's first and last changed line, then
 * b's, with -1 as the last where that side has none; the first then marks where the change falls
 * on that side. runDiff builds a Diff over both arrays, calls Calculate() and throws on any
 * difference in count or in any block by Equals. SelfTest turns the first throw into false.
 */
#include "SelfTest.h"

#include <stdexcept>

namespace ZemloDiff {

namespace {

using Lines = std::vector<std::string>;
using Blocks = std::vector<Difference>;

SelfTestCase testStrings4() {
    return {"testStrings4",
            {"a", "b", "c", "d", "e"},
            {"a", "x", "y", "b", "c", "j", "e"},
            {{1, -1, 1, 2}, {3, 3, 5, 5}}};
}

SelfTestCase testStrings1() {
    return {"testStrings1",
            {"a", "b", "c", "e", "h", "j", "l", "m", "n", "p"},
            {"b", "c", "d", "e", "f", "j", "k", "l", "m", "r", "s", "t"},
            {{0, 0, 0, -1}, {3, -1, 2, 2}, {4, 4, 4, 4}, {6, -1, 6, 6}, {8, 9, 9, 11}}};
}

SelfTestCase testStrings2() {
    return {"testStrings2", {"a", "b", "c", "d"}, {"c", "d"}, {{0, 1, 0, -1}}};
}

SelfTestCase testStrings3() {
    return {"testStrings3",
            {"a", "b", "c", "d", "x", "y", "z"},
            {"c", "d"},
            {{0, 1, 0, -1}, {4, 6, 2, -1}}};
}

SelfTestCase testLongArray() {
    return {"testLongArray",
            {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"},
            {"a", "b", "p", "q", "r", "s", "t", "c", "d", "e", "f", "g", "h", "i", "j", "u", "l"},
            {{2, -1, 2, 6}, {10, 10, 15, 15}}};
}

SelfTestCase testRepeated() {
    Lines a;
    for (int round = 0; round < 4; ++round) {
        a.insert(a.end(), {"a", "a", "a", "a", "b", "b", "b"});
    }
    return {"testRepeated",
            a,
            {"a", "a", "a", "a", "b", "b", "b", "a", "b", "b", "b", "a", "a", "a", "a"},
            {{8, 10, 8, -1}, {18, 27, 15, -1}}};
}

SelfTestCase testReallyBig() {
    const Lines body = {"A",  "B",  "C",  "D",  "E",  "F",  "G",  "A",  "H",  "I", // 0-9
                        "J",  "D",  "K",  "L",  "C",  "G",  "M",  "H",  "N",  "J", // 10-19
                        "I",  "K",  "O",  "C",  "G",  "M",  "P",  "Q",  "J",  "R", // 20-29
                        "K",  "S",  "C",  "C",  "F",  "G",  "D",  "T",  "N",  "G", // 30-39
                        "M",  "U",  "V",  "J",  "Q",  "K",  "W",  "C",  "G",  "M", // 40-49
                        "X",  "C",  "V",  "K",  "Y",  "C",  "G",  "G",  "A",  "Z", // 50-59
                        "AA", "J",  "C",  "Z",  "G",  "V",  "K",  "BB", "C",  "G", // 60-69
                        "M",  "CC", "DD", "J",  "EE", "K",  "FF", "C",  "AA", "G", // 70-79
                        "M",  "GG", "K",  "HH", "C",  "DD", "G",  "M"};            // 80-87
    Lines a = body;
    a.insert(a.end(), {"II", "II", "II"});
    Lines b = {"A", "B", "C", "JJ", "G", "A", "II", "KK"};
    b.insert(b.end(), body.begin(), body.end());
    b.insert(b.end(), {"II", "II", "II", "II"});
    return {"testReallyBig", a, b, {{3, -1, 3, 10}, {88, -1, 96, 96}}};
}

SelfTestCase testBlanks() {
    return {"testBlanks",
            {"same", "same", "same", "", "same", "del", "", "del"},
            {"ins", "", "same", "same", "same", "", "same"},
            {{0, -1, 0, 1}, {5, 7, 7, -1}}};
}

} // namespace

std::vector<SelfTestCase> SelfTestCases() {
    return {testStrings4(),  testStrings1(), testStrings2(),  testStrings3(),
            testLongArray(), testRepeated(), testReallyBig(), testBlanks()};
}

void runDiff(const std::vector<std::string>& a, const std::vector<std::string>& b,
             const std::vector<Difference>& expected) {
    // The third argument is the same true that FindDifferences passes.
    Diff<std::string> diff(a, b, true);
    runDiff(diff, expected);
}

void runDiff(Diff<std::string>& diff, const std::vector<Difference>& expected) {
    const std::vector<Difference> actual = diff.Calculate();
    // The count is checked first, so Equals is never called with an index past the end of actual.
    if (actual.size() != expected.size()) {
        throw std::runtime_error("");
    }
    for (size_t i = 0; i < expected.size(); ++i) {
        if (!actual[i].Equals(&expected[i])) {
            throw std::runtime_error("");
        }
    }
}

bool SelfTest() {
    try {
        // SelfTestCases() runs before the inner overload's try is entered, so this outer try is
        // what catches a throw while the cases are being built.
        return SelfTest(SelfTestCases(),
                        [](const SelfTestCase& c) { runDiff(c.a, c.b, c.expected); });
    } catch (...) {
        return false;
    }
}

bool SelfTest(const std::vector<SelfTestCase>& cases,
              const std::function<void(const SelfTestCase&)>& runCase) {
    try {
        for (const SelfTestCase& c : cases) {
            runCase(c);
        }
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace ZemloDiff
