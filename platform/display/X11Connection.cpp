#include "X11Connection.h"

#include <QGuiApplication>

namespace platform {

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The offscreen platform offers the interface without a connection.
    return x11 ? x11->connection() : nullptr;
}

} // namespace platform
