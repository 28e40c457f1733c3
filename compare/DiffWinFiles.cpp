#include "DiffWin.h"

void DiffWin::Event_Open() {}

void DiffWin::WinBack_Open(platform::Rectangle*) {}

void DiffWin::txtBox_Open(platform::TextArea*) {}

void DiffWin::WinBack_DropObject(platform::Rectangle*, platform::DragItem&, int32_t) {}

void DiffWin::txtBox_DropObject(platform::TextArea*, platform::DragItem&, int32_t) {}

void DiffWin::respondDrop(platform::DragItem&, int32_t) {}

void DiffWin::setTextBox(const QFileInfo&, int32_t, platform::TextArea*) {}

void DiffWin::setTxEnc(int32_t) {}

void DiffWin::TEBmenu_Open(platform::BevelButton*) {}

void DiffWin::TEBmenu_Action(platform::BevelButton*) {}

void DiffWin::Timer3_Action(platform::Timer*) {}

void DiffWin::Event_Deactivate() {}
