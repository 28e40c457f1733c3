#pragma once

#include <string>

namespace platform {

// Where the program's windows cannot be shown, Qt ends it with an abort and
// advice to reinstall it. Asked before the application object is made: why
// the windows cannot be shown, in one line for the terminal, or empty when
// an X server answers at the display named (DISPLAY, or -display among
// `argv`) or a platform other than X11 was chosen (QT_QPA_PLATFORM or
// -platform, say offscreen).
std::string NoDisplayReason(int argc, char* argv[]);

} // namespace platform
