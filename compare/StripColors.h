#pragma once

#include <QColor>

// The strip's colours, shown again by the colour keys "Same" and "Different".
inline constexpr QColor kSameColor(0x99, 0xCC, 0xFF);
inline constexpr QColor kDifferentColor(0xFF, 0xCC, 0x00);
