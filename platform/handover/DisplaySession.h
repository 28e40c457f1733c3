#pragma once

#include <QString>

namespace platform {

// A name for the screen that this program's windows go to: the display
// (the X11 display without its screen number, or the Wayland socket) and,
// where the desktop tells it, the login session. Two programs with the same
// name show their windows to the same user at the same screen. The name is
// a hash of what the environment says, safe as part of a file name whatever
// the environment holds.
QString DisplaySessionName();

} // namespace platform
