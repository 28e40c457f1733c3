/*
 * Checks Difference, a block of four line numbers: deleted start and end, then added start and
 * end, where an end of -1 leaves that side empty. Table-driven cases trace the line counts, how
 * SetDeleted and SetAdded widen a block to take in one line, that Equals compares all four fields
 * in both directions, and that Equals rejects a null block.
 */
#include "ZemloDiff.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

using ZemloDiff::Difference;

namespace {

using Fields = std::array<int32_t, 4>;

Fields fieldsOf(const Difference& d) {
    return {d.DeletedStart(), d.DeletedEnd(), d.AddedStart(), d.AddedEnd()};
}

TEST(Difference, KeepsItsFieldsAndCountsItsLines) {
    struct Case {
        Fields fields;
        int32_t deleted, added;
    };
    // With an end set, a count is end - start + 1: 9 - 8 + 1 = 2 deleted and 11 - 9 + 1 = 3 added.
    // An end of -1 counts 0, even when the start is -1 as well.
    const Case cases[] = {
        {{3, -1, 2, 2}, 0, 1}, // insertion
        {{0, 0, 0, -1}, 1, 0}, // deletion
        {{8, 9, 9, 11}, 2, 3}, // change
        {{-1, -1, -1, -1}, 0, 0},
    };
    for (const Case& c : cases) {
        const Difference d(c.fields[0], c.fields[1], c.fields[2], c.fields[3]);
        EXPECT_EQ(fieldsOf(d), c.fields);
        EXPECT_EQ(d.DeletedCount(), c.deleted) << c.fields[0] << "," << c.fields[1];
        EXPECT_EQ(d.AddedCount(), c.added) << c.fields[2] << "," << c.fields[3];
    }
}

TEST(Difference, WidensToCoverAGivenLine) {
    enum Side { deleted, added };
    struct Case {
        Fields before;
        Side side;
        int32_t line;
        Fields after;
    };
    const Case cases[] = {
        {{4, 4, 4, 4}, deleted, 5, {4, 5, 4, 4}},
        {{4, 5, 4, 4}, deleted, 2, {2, 5, 4, 4}},
        {{6, -1, 6, 6}, deleted, 6, {6, 6, 6, 6}}, // an insertion becomes a change
        {{6, -1, 6, 6}, added, 7, {6, -1, 6, 7}},
        {{0, 1, 2, -1}, added, 2, {0, 1, 2, 2}},   // a deletion becomes a change
        {{5, -1, 5, 5}, deleted, 3, {3, 3, 5, 5}}, // below the empty side's position
        {{2, 3, 4, 5}, added, 4, {2, 3, 4, 5}},    // a line already inside
    };
    for (const Case& c : cases) {
        Difference d(c.before[0], c.before[1], c.before[2], c.before[3]);
        if (c.side == deleted) {
            d.SetDeleted(c.line);
        } else {
            d.SetAdded(c.line);
        }
        EXPECT_EQ(fieldsOf(d), c.after) << "line " << c.line;
    }
}

TEST(Difference, EqualsComparesAllFourFields) {
    struct Case {
        Fields x, y;
        bool equal;
    };
    const Case cases[] = {
        {{1, -1, 1, 2}, {1, -1, 1, 2}, true},  {{1, -1, 1, 2}, {1, -1, 1, 3}, false},
        {{0, 1, 0, -1}, {0, 1, 2, -1}, false}, {{0, 1, 0, -1}, {0, 2, 0, -1}, false},
        {{0, 1, 0, -1}, {1, 1, 0, -1}, false},
    };
    for (const Case& c : cases) {
        const Difference x(c.x[0], c.x[1], c.x[2], c.x[3]);
        const Difference y(c.y[0], c.y[1], c.y[2], c.y[3]);
        // Each pair is compared both ways, so Equals must agree whichever block calls it.
        EXPECT_EQ(x.Equals(&y), c.equal);
        EXPECT_EQ(y.Equals(&x), c.equal);
    }
}

TEST(Difference, EqualsWithoutABlockThrows) {
    const Difference d(1, 1, 1, 1);
    EXPECT_THROW(d.Equals(nullptr), std::invalid_argument);
}

} // namespace
