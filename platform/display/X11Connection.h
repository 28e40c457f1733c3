#pragma once

#include <xcb/xcb.h>

namespace platform {

// The program's own connection to the X server; null where the program's
// windows do not go to an X server (Wayland, offscreen).
xcb_connection_t* X11Connection();

} // namespace platform
