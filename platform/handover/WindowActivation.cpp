#include "WindowActivation.h"

#include "X11Connection.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace platform {
namespace {

constexpr qsizetype kMaxTokenSize = 512;

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_window_t RootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The time of the user's action that started the other program, which a
// start-up ID carries at its end as "_TIME" and a number.
std::optional<xcb_timestamp_t> LaunchTime(const QByteArray& startupId) {
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0)
        return std::nullopt;
    const QByteArray digits = startupId.sliced(at + 5);
    bool ok = false;
    const qulonglong time = digits.toULongLong(&ok);
    if (!ok || digits.isEmpty() || digits.front() < '0' || digits.front() > '9' ||
        time > 0xffffffffu)
        return std::nullopt;
    return xcb_timestamp_t(time);
}

// The server's time now, from a property change on a window of a short
// connection of our own: the program's connection delivers its events to
// Qt. A start without a start-up ID was asked for just now, typically from
// a terminal.
xcb_timestamp_t ServerTimeNow() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    if (xcb_connection_has_error(connection) == 0) {
        const xcb_window_t window = xcb_generate_id(connection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, RootOf(connection), 0, 0, 1, 1,
                          0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME,
                            XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(connection);
        while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
            const bool found = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            if (found)
                time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
            std::free(event);
            if (found)
                break;
        }
    }
    xcb_disconnect(connection);
    return time;
}

void SendToRoot(xcb_connection_t* connection, uint32_t mask, xcb_client_message_event_t& event) {
    xcb_send_event(connection, 0, RootOf(connection), mask, reinterpret_cast<const char*>(&event));
}

// Asks the window manager to activate the window as of `time`.
void RequestActivation(xcb_connection_t* connection, xcb_window_t window, xcb_timestamp_t time) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = InternAtom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1; // from an application
    event.data.data32[1] = time;
    SendToRoot(connection,
               XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, event);
}

// Tells the desktop that the start with this ID has come to its end, so
// that its launch feedback (a busy pointer, a task bar entry) stops.
void EndStartup(xcb_connection_t* connection, xcb_window_t window, const QByteArray& startupId) {
    const QByteArray message = "remove: ID=" + startupId + '\0';
    const xcb_atom_t begin = InternAtom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = InternAtom(connection, "_NET_STARTUP_INFO");
    constexpr qsizetype kChunkSize = 20;
    for (qsizetype at = 0; at < message.size(); at += kChunkSize) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = window;
        event.type = at == 0 ? begin : more;
        const QByteArray chunk = message.mid(at, kChunkSize);
        std::memcpy(event.data.data8, chunk.constData(), chunk.size());
        SendToRoot(connection, XCB_EVENT_MASK_PROPERTY_CHANGE, event);
    }
}

} // namespace

StartupTokens StartupTokens::FromEnvironment() {
    return {qgetenv("DESKTOP_STARTUP_ID"), qgetenv("XDG_ACTIVATION_TOKEN")};
}

QByteArray StartupTokens::ForThisDisplay() const {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? activationToken
                                                                                : startupId;
}

bool IsPlainToken(const QByteArray& token) {
    return !token.isEmpty() && token.size() <= kMaxTokenSize &&
           std::all_of(token.begin(), token.end(),
                       [](char c) { return c > ' ' && c <= '~' && c != '"' && c != '\\'; });
}

void BringForward(QWidget* window, const QByteArray& token) {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        // Qt's Wayland support passes this token on with the activation.
        if (!token.isEmpty())
            qputenv("XDG_ACTIVATION_TOKEN", token);
        window->activateWindow();
        return;
    }
    const auto id = xcb_window_t(window->winId());
    const std::optional<xcb_timestamp_t> launched = LaunchTime(token);
    RequestActivation(connection, id, launched ? *launched : ServerTimeNow());
    if (!token.isEmpty())
        EndStartup(connection, id, token);
    xcb_flush(connection);
}

} // namespace platform
