#include "DiffWin.h"

namespace {

// The number of lines shown above a change block that a button jumps to: a
// quarter of the pane's visible lines, so the block lands near the middle.
int32_t leadIn(platform::TextArea* pane) { return static_cast<int32_t>(pane->Height() / 40.0); }

}  // namespace

// Jumps to the first change block whose jump position lies below the left
// pane's top line; past the last one it stays at the last. Without blocks
// both panes go to their end. The panes clamp what they are given.
void DiffWin::NextBtn_Action(platform::BevelButton*) {
  platform::TextArea* left = txtBox(0);
  platform::TextArea* right = txtBox(1);
  const int32_t k = leadIn(left);
  const int32_t sp = left->ScrollPosition();
  const auto u = static_cast<int32_t>(topsA.size()) - 1;
  if (u < 0) {
    const int32_t end = left->Length();
    left->SetScrollPosition(end);
    right->SetScrollPosition(end);
    return;
  }
  int32_t i = 0;
  while (i < u && !(sp < topsA[i] - k)) ++i;
  left->SetScrollPosition(topsA[i] - k);
  right->SetScrollPosition(topsB[i] - k);
}

// Jumps to the last change block whose jump position lies above the left
// pane's top line; from at or above the first one it goes to the first.
// Without blocks both panes go to their beginning.
void DiffWin::PrevBtn_Action(platform::BevelButton*) {
  platform::TextArea* left = txtBox(0);
  platform::TextArea* right = txtBox(1);
  const int32_t k = leadIn(left);
  const int32_t sp = left->ScrollPosition();
  const auto u = static_cast<int32_t>(topsA.size()) - 1;
  if (u < 0) {
    left->SetScrollPosition(0);
    right->SetScrollPosition(0);
    return;
  }
  int32_t i = u;
  while (i > 0 && !(topsA[i] - k < sp)) --i;
  left->SetScrollPosition(topsA[i] - k);
  right->SetScrollPosition(topsB[i] - k);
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
