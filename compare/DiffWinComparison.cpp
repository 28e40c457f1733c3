#include "DiffWin.h"

void DiffWin::compare() {}

void DiffWin::initTops() {}

int32_t DiffWin::yPosOfLine(platform::TextArea*, int32_t, bool) { return 0; }

void DiffWin::updateDiffCanvas() {}

void DiffWin::txtBox_TextChange(platform::TextArea*) {}

void DiffWin::Timer1_Action(platform::Timer*) {}

void DiffWin::Timer2_Action(platform::Timer*) {}
