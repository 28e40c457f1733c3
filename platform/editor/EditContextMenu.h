#pragma once

#include <QPoint>

namespace platform {

class Window;

// The menu that a right click on a text brings up: the Edit menu of the
// window's menu bar, the same items with the same labels, shortcuts and
// enabling, acting on the text that has the focus. A window without a menu
// bar shows none. Returns once the menu has closed.
void PopUpEditMenu(const Window* window, const QPoint& globalPosition);

} // namespace platform
