#include <QPainter>
#include <algorithm>
#include <new>
#include <span>
#include <utility>
#include <vector>

#include "Application.h"
#include "DiffWin.h"
#include "StripColors.h"
#include "ZemloDiff.h"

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
    explicit ProbedRows(const platform::TextArea* box) : box(box) {
        const int32_t half = box->Height() / 2;
        int32_t reach = 0;
        for (int32_t step = half / 2; step > 0; step /= 2)
            reach += step;
        firstRow = half - reach;
        lastRow = half + reach;
        firstRowPos = box->CharPosAtXY(kProbeX, firstRow);
        lastRowPos = box->CharPosAtXY(kProbeX, lastRow);
    }

    int32_t FirstRow() const { return firstRow; }
    int32_t LastRow() const { return lastRow; }
    // Every probe then answers past the line's start, so the search moves up
    // at each step and ends on the first row; likewise down to the last row.
    bool Above(int32_t line) const { return box->CharPosAtLineNum(line) < firstRowPos; }
    bool Below(int32_t line) const { return box->CharPosAtLineNum(line) > lastRowPos; }

private:
    const platform::TextArea* box;
    int32_t firstRow;
    int32_t lastRow;
    int32_t firstRowPos; // the pane's answer at firstRow
    int32_t lastRowPos;  // and at lastRow
};

// The last line of its side that a block is drawn to: its end, or the line
// before which it stands when it has none there.
int32_t lastDeleted(const ZemloDiff::Difference& block) {
    return std::max(block.DeletedStart(), block.DeletedEnd());
}
int32_t lastAdded(const ZemloDiff::Difference& block) {
    return std::max(block.AddedStart(), block.AddedEnd());
}

// The blocks that can paint anything. One whose lines lie above the probed
// rows in both panes has all four corners on the same row when both panes
// share that row, and its flat shape paints nothing; likewise below. Both
// sides of the blocks ascend, so those above form a head and those below a
// tail of the list, found by halving: a repaint costs the blocks in view, not
// all of them.
std::span<const ZemloDiff::Difference>
blocksThatPaint(std::span<const ZemloDiff::Difference> blocks, const platform::TextArea* left,
                const platform::TextArea* right) {
    const ProbedRows l(left);
    const ProbedRows r(right);
    auto first = blocks.begin();
    if (l.FirstRow() == r.FirstRow())
        first = std::partition_point(first, blocks.end(), [&](const auto& block) {
            return l.Above(lastDeleted(block)) && r.Above(lastAdded(block));
        });
    auto end = blocks.end();
    if (l.LastRow() == r.LastRow())
        end = std::partition_point(first, end, [&](const auto& block) {
            return !(l.Below(block.DeletedStart()) && r.Below(block.AddedStart()));
        });
    return {first, end};
}

} // namespace

// A comparison that finds no memory changes nothing: both texts, the blocks
// and the strip stay as they were, and the next edit or load compares again.
// It is said once, until a comparison succeeds.
void DiffWin::compare() {
    try {
        const auto a = txtBox(0)->Lines();
        const auto b = txtBox(1)->Lines();
        std::vector<ZemloDiff::Difference> found = ZemloDiff::FindDifferences(a.lines, b.lines);
        // Room for the tops is made first, so that nothing fails once the
        // blocks are replaced.
        topsA.reserve(found.size());
        topsB.reserve(found.size());
        diffs = std::move(found);
    } catch (const std::bad_alloc&) {
        if (!std::exchange(compareFailed, true))
            platform::Application::MsgBox(QStringLiteral("メモリが足りないため比較できません。"));
        return;
    }
    compareFailed = false;
    initTops();
    scrolTop[0] = 0;
    scrolTop[1] = 0;
}

void DiffWin::initTops() {
    topsA.clear();
    topsB.clear();
    for (const ZemloDiff::Difference& block : diffs) {
        topsA.push_back(block.DeletedStart());
        topsB.push_back(block.AddedStart());
    }
}

// Halving search for a row of the line, then a walk to its top or bottom
// row. A line that the search cannot meet (above or below every probed row)
// gets the last probed row.
int32_t DiffWin::yPosOfLine(platform::TextArea* box, int32_t line, bool topEdge) {
    const int32_t target = box->CharPosAtLineNum(line);
    const int32_t half = box->Height() / 2;
    int32_t step = half;
    int32_t y = half;
    int32_t p = box->CharPosAtXY(kProbeX, y);
    while (p != target) {
        step /= 2;
        if (step == 0)
            return y;
        y += p < target ? step : -step;
        p = box->CharPosAtXY(kProbeX, y);
    }
    if (topEdge) {
        while (y > 0 && box->CharPosAtXY(kProbeX, y - 1) == target)
            --y;
    } else {
        while (y < kLowestRow && box->CharPosAtXY(kProbeX, y + 1) == target)
            ++y;
    }
    return y;
}

void DiffWin::updateDiffCanvas() {
    platform::Canvas* strip = diffCanvas();
    strip->SetBackdrop(platform::NewPicture(strip->Width(), strip->Height(), 16));
    const platform::Picture picture = strip->Backdrop();
    const int width = picture->width();

    QPainter g(picture.get());
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(Qt::NoPen);
    g.fillRect(0, 0, width, picture->height(), kSameColor);
    g.setBrush(kDifferentColor);
    platform::TextArea* left = txtBox(0);
    platform::TextArea* right = txtBox(1);
    for (const ZemloDiff::Difference& block : blocksThatPaint(diffs, left, right)) {
        // A side without lines gets both corners at the top of the line before
        // which the block stands: the polygon is then a triangle.
        const int32_t leftTop = yPosOfLine(left, block.DeletedStart(), true);
        const int32_t leftBottom =
            block.DeletedEnd() >= 0 ? yPosOfLine(left, block.DeletedEnd(), false) : leftTop;
        const int32_t rightTop = yPosOfLine(right, block.AddedStart(), true);
        const int32_t rightBottom =
            block.AddedEnd() >= 0 ? yPosOfLine(right, block.AddedEnd(), false) : rightTop;
        if (leftTop <= leftBottom && rightTop <= rightBottom) {
            const QPoint corners[4] = {
                {0, leftTop}, {0, leftBottom}, {width, rightBottom}, {width, rightTop}};
            g.drawPolygon(corners, 4);
        }
    }
}

void DiffWin::txtBox_TextChange(platform::TextArea*) {
    dirty = true;
    Timer1()->SetMode(platform::Timer::ModeOff);
    Timer2()->SetMode(platform::Timer::ModeSingle);
}

void DiffWin::Timer2_Action(platform::Timer*) {
    Timer1()->SetMode(platform::Timer::ModeMultiple);
}

// Watches both panes' first visible lines; compares after an edit once the
// typing has paused and repaints the strip after a comparison or a scroll.
void DiffWin::Timer1_Action(platform::Timer*) {
    const int32_t leftTop = txtBox(0)->ScrollPosition();
    const int32_t rightTop = txtBox(1)->ScrollPosition();
    if (leftTop == scrolTop[0] && rightTop == scrolTop[1] && !dirty)
        return;
    scrolTop[0] = leftTop;
    scrolTop[1] = rightTop;
    if (dirty) {
        dirty = false;
        compare();
    }
    updateDiffCanvas();
}
