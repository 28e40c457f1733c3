#include "DiffWin.h"

void DiffWin::NextBtn_Action(platform::BevelButton*) {}

void DiffWin::PrevBtn_Action(platform::BevelButton*) {}

void DiffWin::TopBtn_Action(platform::BevelButton*) {}

void DiffWin::BtmBtn_Action(platform::BevelButton*) {}

bool DiffWin::diffCanvas_MouseWheel(platform::Canvas*, int32_t, int32_t, int32_t, int32_t) { return false; }
