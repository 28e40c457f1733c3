#pragma once

#include <cstdint>
#include <span>

#include "ZemloDiff.h"

namespace platform {
class TextArea;
}

// Where the strip between the panes draws the change blocks: rows in a
// pane's own coordinates, found by asking the pane which character it shows
// at a point, as the strip has no other view of the pane's layout.
namespace StripGeometry {

// The pixel row of line's top edge (topEdge) or bottom edge in pane: a
// halving search for a row of the line, then a walk to its top or bottom
// row. A line that the search cannot meet (above or below every probed row)
// gets the last probed row.
int32_t yPosOfLine(const platform::TextArea& pane, int32_t line, bool topEdge);

// The blocks, a part of the ascending list, that can paint anything in the
// strip between the panes left and right, which have the same height.
std::span<const ZemloDiff::Difference>
blocksThatPaint(std::span<const ZemloDiff::Difference> blocks, const platform::TextArea& left,
                const platform::TextArea& right);

} // namespace StripGeometry
