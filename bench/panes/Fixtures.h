#pragma once

#include <cstdint>
#include <string>

// The files the pane benchmark loads, made the same way on every run.
namespace fixtures {

// Lines that agree at the top of every pair and of every file with its head,
// so that the strip's upper part turns all light blue once they are compared.
inline constexpr int kEqualHead = 60;

// Two files of lines numbered from 0 whose second differs from the first in
// exactly hunks blocks, one at a random place in each of hunks equal stretches
// of the lines after the head: a line changed, removed or added in turn.
// Blocks are at least three lines apart; a stretch holds at least 4 lines.
void WritePair(const std::string& left, const std::string& right, int lines, int hunks);

enum class Encoding { Utf8, ShiftJis };

// A file of numbered lines of at least bytes bytes in the encoding, and a
// file in UTF-8 that holds its first kEqualHead lines.
void WriteLongFile(const std::string& path, const std::string& head, std::int64_t bytes,
                   Encoding encoding);

// A file of one line of at least bytes bytes without a line end, and a file of
// one short line that differs from it.
void WriteSingleLine(const std::string& path, const std::string& other, std::int64_t bytes);

} // namespace fixtures
