#pragma once

#include <cstdint>
#include <sys/types.h>
#include <vector>

struct _XDisplay; // Xlib's Display, kept out of the users' sight with its macros

// An X window's id.
using WindowId = unsigned long;

struct Rect {
    int x, y, width, height;
};

// Pixels of a grab, 0xRRGGBB, row by row.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool operator==(const Image&) const = default;
};

// The benchmark's connection to the X server: finds a program's windows, grabs
// what they show and gives input as a user would, through the XTEST extension.
class XSession {
public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // The viewable top-level windows of a process.
    std::vector<WindowId> Windows(pid_t pid) const;
    // Position on the screen and size of a window.
    Rect Geometry(WindowId window) const;
    // What a part of a window shows, in its own coordinates; empty when the
    // window cannot be read (gone, or not on screen).
    Image Grab(WindowId window, const Rect& part) const;

    // Input at a point of the screen.
    void MovePointer(int x, int y);
    void Click(int x, int y);
    void Wheel(int x, int y, bool down);
    // A key pressed and released, with modifier (a keysym such as
    // XK_Control_L, or 0) held around it.
    void Key(unsigned long keysym, unsigned long modifier = 0);
    void Resize(WindowId window, int width, int height);

private:
    _XDisplay* display_;
};
