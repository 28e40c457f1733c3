/*
 * Wraps one Xlib connection, opened by the constructor and closed by the destructor, which every
 * query and input call shares. Windows walks the root window's children and keeps the viewable
 * ones whose _NET_WM_PID names the process. Geometry and Grab then read those windows, and Grab
 * reduces each pixel to its low 24 bits as 0xRRGGBB. Input goes through XTEST as faked pointer,
 * button and key events, and each call flushes so the server gets it at once. The constructor
 * throws without a display or XTEST, and installs a do-nothing error handler so that failed reads
 * come back empty instead of ending the program.
 */
#include "XSession.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace {

// A window may go between finding it and reading it; such errors only make
// the read come back empty.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

// Reads one 32-bit CARDINAL from _NET_WM_PID and returns -1 when the property is missing, has
// another type or format, or cannot be read. Xlib returns format-32 data as longs, which is why it
// is read through unsigned long.
pid_t WindowProcess(Display* display, ::Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    pid_t pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

} // namespace

XSession::XSession() : display_(XOpenDisplay(nullptr)) {
    if (!display_)
        throw std::runtime_error("cannot open the X display");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
    // The handler is process-wide and is set only after both checks pass.
    XSetErrorHandler(IgnoreError);
}

XSession::~XSession() {
    XCloseDisplay(display_);
}

std::vector<WindowId> XSession::Windows(pid_t pid) const {
    std::vector<WindowId> found;
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    // Only the root's direct children are examined. A failed query gives an empty list.
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
        return found;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        // A window that vanishes between the query and this call fails XGetWindowAttributes and is
        // skipped, and IgnoreError swallows its error.
        if (XGetWindowAttributes(display_, children[i], &attributes) &&
            attributes.map_state == IsViewable && WindowProcess(display_, children[i]) == pid)
            found.push_back(children[i]);
    }
    if (children)
        XFree(children);
    return found;
}

Rect XSession::Geometry(WindowId window) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window, &attributes);
    int x = 0, y = 0;
    ::Window child = 0;
    // Translating the window's origin (0,0) to the root gives its screen position. The width and
    // height come from the attributes.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

Image XSession::Grab(WindowId window, const Rect& part) const {
    Image image;
    // A null result, for a window that is gone or unviewable, leaves the image 0 by 0.
    XImage* grabbed = XGetImage(display_, window, part.x, part.y, static_cast<unsigned>(part.width),
                                static_cast<unsigned>(part.height), AllPlanes, ZPixmap);
    if (!grabbed)
        return image;
    image.width = part.width;
    image.height = part.height;
    image.pixels.resize(static_cast<size_t>(part.width) * part.height);
    // At 32 bits per pixel in the machine's own byte order, rows can be copied directly.
    // bytes_per_line may exceed width*4 because of padding, so each row's source offset uses it.
    const bool plain =
        grabbed->bits_per_pixel == 32 &&
        grabbed->byte_order == (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
    for (int y = 0; y < part.height; ++y) {
        std::uint32_t* row = image.pixels.data() + static_cast<size_t>(y) * part.width;
        if (plain) {
            std::memcpy(row, grabbed->data + static_cast<size_t>(y) * grabbed->bytes_per_line,
                        static_cast<size_t>(part.width) * 4);
            // The top byte is masked off so that pixels compare as 0xRRGGBB whatever the server
            // left there.
            for (int x = 0; x < part.width; ++x)
                row[x] &= 0xFFFFFF;
        } else {
            // Any other depth or byte order is read pixel by pixel with XGetPixel.
            for (int x = 0; x < part.width; ++x)
                row[x] = static_cast<std::uint32_t>(XGetPixel(grabbed, x, y)) & 0xFFFFFF;
        }
    }
    XDestroyImage(grabbed);
    return image;
}

void XSession::MovePointer(int x, int y) {
    // Screen -1 means the screen the pointer is on, and x and y are screen pixels.
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XFlush(display_);
}

void XSession::Click(int x, int y) {
    MovePointer(x, y);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
}

void XSession::Wheel(int x, int y, bool down) {
    MovePointer(x, y);
    // Buttons 4 and 5 are X's wheel up and down; one press and release is one notch.
    const unsigned button = down ? 5 : 4;
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XFlush(display_);
}

void XSession::Key(unsigned long keysym, unsigned long modifier) {
    // A modifier of 0 means none. Otherwise its key goes down before the key and up after it, so
    // Key(XK_a, XK_Control_L) gives Ctrl+A.
    const KeyCode held = modifier ? XKeysymToKeycode(display_, modifier) : 0;
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    if (held)
        XTestFakeKeyEvent(display_, held, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    if (held)
        XTestFakeKeyEvent(display_, held, False, CurrentTime);
    XFlush(display_);
}

void XSession::Resize(WindowId window, int width, int height) {
    // The request is only sent; the new size shows once the server has acted on it.
    XResizeWindow(display_, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XFlush(display_);
}
