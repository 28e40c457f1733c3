/*
 * Builds a display-session name by joining the display kind and name with any login session ID,
 * hashing the result with SHA-256, and keeping the first 16 bytes as 32 hex characters.
 */
#include "DisplaySession.h"

#include <QCryptographicHash>
#include <QGuiApplication>

#include <algorithm>

namespace platform {
namespace {

// ":0" and ":0.0" name the same display.
QByteArray X11Display() {
    QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    const qsizetype dot = display.lastIndexOf('.');
    const QByteArrayView screen =
        dot < 0 ? QByteArrayView() : QByteArrayView(display).sliced(dot + 1);
    // Only an all-digit suffix after the last colon is cut, so ":0.0" becomes ":0"; a dot before
    // the colon, as in a host name, stays.
    if (colon >= 0 && dot > colon && !screen.isEmpty() &&
        std::all_of(screen.begin(), screen.end(), [](char c) { return c >= '0' && c <= '9'; }))
        display.truncate(dot);
    return display;
}

QByteArray WaylandDisplay() {
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    // An unset WAYLAND_DISPLAY counts as "wayland-0", so it hashes the same as that name set
    // explicitly.
    return display.isEmpty() ? QByteArrayLiteral("wayland-0") : display;
}

} // namespace

QString DisplaySessionName() {
    QByteArray identity = QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
                              ? "wayland:" + WaylandDisplay()
                              : "x11:" + X11Display();
    const QByteArray session = qgetenv("XDG_SESSION_ID");
    if (!session.isEmpty())
        identity += "\nsession:" + session;
    const QByteArray hash = QCryptographicHash::hash(identity, QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.first(16).toHex());
}

} // namespace platform
