#include "Strip.h"

#include <QColor>
#include <cstdint>

#include "compare/StripColors.h"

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

// The tallest column of exactly kWidth pixels in the strip's colours; the
// colour keys below the panes are narrower and shorter.
std::optional<Rect> Find(const Image& window) {
    std::optional<Rect> best;
    for (int y = 0; y < window.height; y += 8) {
        int run = 0;
        for (int x = 0; x <= window.width; ++x) {
            if (x < window.width && IsStripColour(window.At(x, y))) {
                ++run;
                continue;
            }
            if (run == kWidth) {
                const int left = x - run;
                int top = y, bottom = y;
                while (top > 0 && IsStripColour(window.At(left, top - 1)))
                    --top;
                while (bottom + 1 < window.height && IsStripColour(window.At(left, bottom + 1)))
                    ++bottom;
                if (!best || bottom - top + 1 > best->height)
                    best = Rect{left, top, kWidth, bottom - top + 1};
            }
            run = 0;
        }
    }
    if (best && best->height < 200)
        return std::nullopt;
    return best;
}

bool UpperHalfSame(const Image& strip) {
    return strip.height > 0 && RowsSame(strip, 0, strip.height / 2);
}

bool OnlyFirstLineDiffers(const Image& strip) {
    return strip.height > 0 && Matches(strip.At(strip.width / 2, 1), kDifferentColor) &&
           RowsSame(strip, strip.height / 4, strip.height);
}

} // namespace strip
