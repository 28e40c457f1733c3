/*
 * Applies a design's placement to a control in one call: its bounds, its edge locks, the parent
 * control it follows and its tab order.
 */
#include "PlaceControl.h"

namespace platform {

void PlaceControl(Control* control, int left, int top, int width, int height, unsigned locks,
                  Control* parent, int tabIndex) {
    control->SetBounds(left, top, width, height);
    control->SetLocks(locks);
    control->SetParentControl(parent);
    control->SetTabIndex(tabIndex);
}

} // namespace platform
