#include "Strip.h"

#include <QColor>
#include <cstdint>

#include "StripColors.h"

namespace strip {
namespace {

// The strip is drawn at 16 bits per pixel: colours match to that depth.
bool Matches(std::uint32_t pixel, const QColor& colour) {
    const int red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
    return red >> 3 == colour.red() >> 3 && green >> 2 == colour.green() >> 2 &&
           blue >> 3 == colour.blue() >> 3;
}

bool IsStripColour(std::uint32_t pixel) {
    return Matches(pixel, kSameColor) || Matches(pixel, kDifferentColor);
}

bool RowsSame(const Image& strip, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < strip.width; ++x)
            if (!Matches(strip.At(x, y), kSameColor))
                return false;
    return true;
}

} // namespace

// A run of exactly kWidth pixels in the strip's colours across the window's
// middle row (the colour keys below the panes are narrower), as tall as at
// least half the window.
std::optional<Rect> Find(const XSession& x, WindowId window) {
    const Rect size = x.Geometry(window);
    const int middle = size.height / 2;
    const Image row = x.Grab(window, {0, middle, size.width, 1});
    int run = 0;
    for (int left = 0; left <= row.width; ++left) {
        if (left < row.width && IsStripColour(row.At(left, 0))) {
            ++run;
            continue;
        }
        if (run == kWidth) {
            const Image column = x.Grab(window, {left - run, 0, 1, size.height});
            if (column.height == 0)
                return std::nullopt;
            int top = middle, bottom = middle;
            while (top > 0 && IsStripColour(column.At(0, top - 1)))
                --top;
            while (bottom + 1 < column.height && IsStripColour(column.At(0, bottom + 1)))
                ++bottom;
            if (2 * (bottom - top + 1) >= size.height)
                return Rect{left - run, top, kWidth, bottom - top + 1};
        }
        run = 0;
    }
    return std::nullopt;
}

bool UpperHalfSame(const Image& strip) {
    return strip.height > 0 && RowsSame(strip, 0, strip.height / 2);
}

bool OnlyFirstLineDiffers(const Image& strip) {
    return strip.height > 0 && Matches(strip.At(strip.width / 2, 1), kDifferentColor) &&
           RowsSame(strip, strip.height / 4, strip.height);
}

} // namespace strip
