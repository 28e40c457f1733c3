#include <QPainter>
#include <new>
#include <utility>
#include <vector>

#include "Application.h"
#include "DiffWin.h"
#include "StripColors.h"
#include "StripGeometry.h"
#include "ZemloDiff.h"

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

int32_t DiffWin::yPosOfLine(platform::TextArea* box, int32_t line, bool topEdge) {
    return StripGeometry::yPosOfLine(*box, line, topEdge);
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
    for (const ZemloDiff::Difference& block :
         StripGeometry::blocksThatPaint(diffs, *left, *right)) {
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
