#pragma once

#include <cstdint>

#include "MemoryRoom.h"

namespace platform {

// What a text will cost once it is loaded, and how much of a text an answer
// can hold, measured on this program (see README, "Large texts").

// What decides the cost of a text beyond its own bytes.
struct TextShape {
    std::uint64_t lines = 1;       // an empty text is one line
    std::uint64_t longestLine = 0; // in bytes of UTF-8
};

// What showing a text in a pane and comparing it with a text of otherLines
// lines takes beyond the text's own buffer and line table, with a margin:
// the lay-out of its longest line, its UTF-16 line index and the
// comparison's line views and tables for both texts.
std::uint64_t CostToShowAndCompare(const TextShape& text, std::uint64_t otherLines);

// True when that cost fits in the room.
bool FitsInMemory(const TextShape& text, std::uint64_t otherLines, const MemoryRoom& room);

// True when laying out a line of lineBytes bytes of UTF-8 fits in the room,
// with the same margin.
bool LayOutFits(std::uint64_t lineBytes, const MemoryRoom& room);

// The most UTF-16 code units of text that one answer to an assistive
// technology may hold in the room: the answer is copied several times on its
// way out (UTF-16, then UTF-8 into a message that grows by doubling).
std::uint64_t AnswerUnitsThatFit(const MemoryRoom& room);

} // namespace platform
