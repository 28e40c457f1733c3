#pragma once

#include <optional>

#include "XSession.h"

// The indicator strip as the comparison window shows it: a column of exactly
// 60 pixels in the strip's two colours, between the panes.
namespace strip {

inline constexpr int kWidth = 60;

// Where the strip is in the window, in the window's coordinates, once it is
// painted.
std::optional<Rect> Find(const XSession& x, WindowId window);

// Pictures of the strip (grabs of the strip alone) after a comparison.
// All light blue in its upper half: the texts agree in their first lines.
bool UpperHalfSame(const Image& strip);
// Amber at the very top and all light blue from a quarter of its height down:
// the texts differ in their first line only.
bool OnlyFirstLineDiffers(const Image& strip);

} // namespace strip
