#include "DiffWin.h"

namespace {

// The number of lines shown above a change block that a button jumps to: one
// for every 40 pixels of the pane's height, whatever the height of its lines
// (10 at the window's first size).
int32_t leadIn(platform::TextArea* pane) {
    return static_cast<int32_t>(pane->Height() / 40.0);
}

enum class Jump { Next, Prev };

// Moves both panes to a change block, the lead-in above it. Next picks the
// first block whose jump position lies below the left pane's top line, or
// the last one; Prev the last block whose jump position lies above it, or
// the first one. Without blocks both panes go to the left pane's end (Next)
// or to their beginning (Prev). The panes clamp what they are given.
void jumpToBlock(platform::TextArea* left, platform::TextArea* right,
                 const std::vector<int32_t>& topsA, const std::vector<int32_t>& topsB, Jump jump) {
    const int32_t k = leadIn(left);
    const int32_t sp = left->ScrollPosition();
    const auto u = static_cast<int32_t>(topsA.size()) - 1;
    if (u < 0) {
        const int32_t to = jump == Jump::Next ? left->Length() : 0;
        left->SetScrollPosition(to);
        right->SetScrollPosition(to);
        return;
    }
    int32_t i = 0;
    if (jump == Jump::Next) {
        while (i < u && !(sp < topsA[i] - k))
            ++i;
    } else {
        i = u;
        while (i > 0 && !(topsA[i] - k < sp))
            --i;
    }
    left->SetScrollPosition(topsA[i] - k);
    right->SetScrollPosition(topsB[i] - k);
}

} // namespace

void DiffWin::NextBtn_Action(platform::BevelButton*) {
    jumpToBlock(txtBox(0), txtBox(1), topsA, topsB, Jump::Next);
}

void DiffWin::PrevBtn_Action(platform::BevelButton*) {
    jumpToBlock(txtBox(0), txtBox(1), topsA, topsB, Jump::Prev);
}

void DiffWin::TopBtn_Action(platform::BevelButton*) {
    txtBox(0)->SetScrollPosition(0);
    txtBox(1)->SetScrollPosition(0);
}

// Each pane goes to its own end: its length in characters lies at or past
// its last line.
void DiffWin::BtmBtn_Action(platform::BevelButton*) {
    txtBox(0)->SetScrollPosition(txtBox(0)->Length());
    txtBox(1)->SetScrollPosition(txtBox(1)->Length());
}

// The wheel over the strip scrolls both panes by the same number of lines
// and leaves the event unhandled.
bool DiffWin::diffCanvas_MouseWheel(platform::Canvas*, int32_t, int32_t, int32_t, int32_t deltaY) {
    txtBox(0)->SetScrollPosition(txtBox(0)->ScrollPosition() + deltaY);
    txtBox(1)->SetScrollPosition(txtBox(1)->ScrollPosition() + deltaY);
    return false;
}
