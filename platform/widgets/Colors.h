#pragma once

#include <QColor>

namespace platform {

// The plain colours that the windows' designs use again and again.
inline constexpr QColor kBlack(0x00, 0x00, 0x00);
inline constexpr QColor kWhite(0xFF, 0xFF, 0xFF);
inline constexpr QColor kGrey(0x99, 0x99, 0x99);
inline constexpr QColor kBlue(0x00, 0x00, 0xFF);

} // namespace platform
