#pragma once

#include <QByteArray>

class QWidget;

namespace platform {

// What the desktop gave this start so that it may bring a window forward
// although the user's last click went elsewhere: the start-up ID on X11,
// the activation token on Wayland.
struct StartupTokens {
    QByteArray startupId;       // DESKTOP_STARTUP_ID
    QByteArray activationToken; // XDG_ACTIVATION_TOKEN

    // Read before the application object exists: Qt's X11 support takes
    // DESKTOP_STARTUP_ID out of the environment when it connects.
    static StartupTokens FromEnvironment();
    // The token for the window system that this program's windows go to;
    // empty when the desktop gave none.
    QByteArray ForThisDisplay() const;
};

// Whether `token` can be passed on as it is: 1 to 512 printable ASCII
// characters without space, quote or backslash.
bool IsPlainToken(const QByteArray& token);

// Brings the window forward, out of the dock or task bar when minimised,
// and asks the window manager to make it the active window, with `token`
// (a StartupTokens::ForThisDisplay of another start of this program, or
// empty) as the user's permission. On X11 the start-up it stands for ends.
void BringForward(QWidget* window, const QByteArray& token);

} // namespace platform
