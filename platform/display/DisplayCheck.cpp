#include "DisplayCheck.h"

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace platform {
namespace {

// The value of the option `name` (Qt reads "-name" and "--name") among the
// arguments, else null.
const char* OptionValue(int argc, char* argv[], const char* name) {
    for (int i = 1; i + 1 < argc; ++i) {
        const char* arg = argv[i];
        if (arg[0] == '-' && arg[1] == '-')
            ++arg;
        if (arg[0] == '-' && std::strcmp(arg + 1, name) == 0)
            return argv[i + 1];
    }
    return nullptr;
}

// Whether the platform that Qt will take is X11: the one named first, or
// the default when none is named.
bool X11Platform(int argc, char* argv[]) {
    const char* platform = OptionValue(argc, argv, "platform");
    if (platform == nullptr)
        platform = std::getenv("QT_QPA_PLATFORM");
    return platform == nullptr || platform[0] == '\0' || std::strncmp(platform, "xcb", 3) == 0;
}

} // namespace

std::string NoDisplayReason(int argc, char* argv[]) {
    if (!X11Platform(argc, argv))
        return {};
    const char* display = OptionValue(argc, argv, "display");
    if (display == nullptr)
        display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0')
        return "Paravue needs an X11 display, and DISPLAY names none.";
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!reached)
        return std::string("Paravue needs an X11 display, and the display ") + display +
               " cannot be reached.";
    return {};
}

} // namespace platform
