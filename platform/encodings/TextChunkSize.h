#pragma once

#include <QtGlobal>

namespace platform {

// Large texts move in pieces of this size: bytes handed to a decoder at once,
// and UTF-16 code units of a text set in code handed to the editor component
// at once. Tests put characters and line ends across the seams between
// pieces, so they take the size from here.
inline constexpr qsizetype kTextChunkSize = qsizetype(1) << 20;

} // namespace platform
