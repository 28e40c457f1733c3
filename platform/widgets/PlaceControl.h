#pragma once

#include "Control.h"

namespace platform {

// Places a control as a window's design gives it: its bounds in the window's
// content coordinates, its edge locks, the control whose moves it follows
// (nullptr for none) and its place in the tab order.
void PlaceControl(Control* control, int left, int top, int width, int height, unsigned locks,
                  Control* parent, int tabIndex);

} // namespace platform
