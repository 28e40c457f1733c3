#include "StripGeometry.h"

#include <algorithm>

#include "TextArea.h"

namespace StripGeometry {

namespace {

// Probes for a line's rows are made this far right of the pane's left edge.
constexpr int32_t kProbeX = 4;
// The walk to a line's bottom row stops here.
constexpr int32_t kLowestRow = 100000;

// Where the halving search of yPosOfLine can reach in one pane: a line above
// every row it probes gets the first probed row, a line below them all the
// last one.
class ProbedRows {
public:
    explicit ProbedRows(const platform::TextArea& pane) : pane(pane) {
        const int32_t half = pane.Height() / 2;
        int32_t reach = 0;
        for (int32_t step = half / 2; step > 0; step /= 2)
            reach += step;
        firstRowPos = pane.CharPosAtXY(kProbeX, half - reach);
        lastRowPos = pane.CharPosAtXY(kProbeX, half + reach);
    }

    // Every probe then answers past the line's start, so the search moves up
    // at each step and ends on the first row; likewise down to the last row.
    bool Above(int32_t line) const { return pane.CharPosAtLineNum(line) < firstRowPos; }
    bool Below(int32_t line) const { return pane.CharPosAtLineNum(line) > lastRowPos; }

private:
    const platform::TextArea& pane;
    int32_t firstRowPos; // the pane's answer at the first probed row
    int32_t lastRowPos;  // and at the last one
};

// The last line of its side that a block is drawn to: its end, or the line
// before which it stands when it has none there.
int32_t lastDeleted(const ZemloDiff::Difference& block) {
    return std::max(block.DeletedStart(), block.DeletedEnd());
}
int32_t lastAdded(const ZemloDiff::Difference& block) {
    return std::max(block.AddedStart(), block.AddedEnd());
}

} // namespace

int32_t yPosOfLine(const platform::TextArea& pane, int32_t line, bool topEdge) {
    const int32_t target = pane.CharPosAtLineNum(line);
    const int32_t half = pane.Height() / 2;
    int32_t step = half;
    int32_t y = half;
    int32_t p = pane.CharPosAtXY(kProbeX, y);
    while (p != target) {
        step /= 2;
        if (step == 0)
            return y;
        y += p < target ? step : -step;
        p = pane.CharPosAtXY(kProbeX, y);
    }
    if (topEdge) {
        while (y > 0 && pane.CharPosAtXY(kProbeX, y - 1) == target)
            --y;
    } else {
        while (y < kLowestRow && pane.CharPosAtXY(kProbeX, y + 1) == target)
            ++y;
    }
    return y;
}

// Panes of the same height are probed at the same rows. A block whose lines
// lie above the probed rows in both panes then has all four corners on the
// first probed row, and its flat shape paints nothing; likewise below. Both
// sides of the blocks ascend, so those above form a head and those below a
// tail of the list, found by halving: a repaint costs the blocks in view, not
// all of them.
std::span<const ZemloDiff::Difference>
blocksThatPaint(std::span<const ZemloDiff::Difference> blocks, const platform::TextArea& left,
                const platform::TextArea& right) {
    const ProbedRows l(left);
    const ProbedRows r(right);
    const auto first = std::partition_point(blocks.begin(), blocks.end(), [&](const auto& block) {
        return l.Above(lastDeleted(block)) && r.Above(lastAdded(block));
    });
    const auto end = std::partition_point(first, blocks.end(), [&](const auto& block) {
        return !(l.Below(block.DeletedStart()) && r.Below(block.AddedStart()));
    });
    return {first, end};
}

} // namespace StripGeometry
