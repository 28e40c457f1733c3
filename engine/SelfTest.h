#pragma once

#include "Diff.h"
#include "Difference.h"

#include <functional>
#include <string>
#include <vector>

namespace ZemloDiff {

// One built-in check of the engine: two line arrays and their exact blocks.
struct SelfTestCase {
    std::string name;
    std::vector<std::string> a;
    std::vector<std::string> b;
    std::vector<Difference> expected;
};

// The eight built-in cases, in the order in which SelfTest runs them.
std::vector<SelfTestCase> SelfTestCases();

// Compares a with b as FindDifferences does; throws std::runtime_error unless
// the blocks are exactly `expected`, in number and order.
void runDiff(const std::vector<std::string>& a, const std::vector<std::string>& b,
             const std::vector<Difference>& expected);
void runDiff(Diff<std::string>& diff, const std::vector<Difference>& expected);

// Runs the built-in cases in order. False as soon as one of them throws
// anything, a mismatch included; the later cases then do not run.
bool SelfTest();

// The same over the given cases, each run by `runCase`.
bool SelfTest(const std::vector<SelfTestCase>& cases,
              const std::function<void(const SelfTestCase&)>& runCase);

} // namespace ZemloDiff
