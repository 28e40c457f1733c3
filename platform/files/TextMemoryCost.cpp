#include "TextMemoryCost.h"

namespace platform {

namespace {

constexpr std::uint64_t kMiB = std::uint64_t(1) << 20;

// Measured on texts of 14.5 million lines and on a line of 20 MB, shown and
// compared beside a short text.
//
// The editor component lays out a whole line to show any of it: a byte,
// a style and a position for each byte (5 bytes measured).
constexpr std::uint64_t kLayoutBytesPerByte = 6;
// The UTF-16 line index (9.9 bytes a line measured).
constexpr std::uint64_t kIndexBytesPerLine = 10;
// A view of 16 bytes for each line of both texts, and the difference
// engine's tables: 2 bytes a line for texts alike, 12 for a text beside a
// short one, 28 for texts that differ at every other line and more for texts
// that share lines in very different orders; a comparison that then finds no
// memory says so and keeps both texts.
constexpr std::uint64_t kComparisonBytesPerLine = 28;
// Whatever else runs meanwhile (painting, a message box) takes part of the
// room: a quarter of the cost beyond it, and this much at least.
constexpr std::uint64_t kLeastRoomLeft = 64 * kMiB;
// An answer's UTF-16 text (2 bytes a unit), its UTF-8 copy (made with room
// for 3 bytes a unit) and the message it goes out in (up to 3 bytes a unit,
// twice while it grows).
constexpr std::uint64_t kAnswerBytesPerUnit = 16;

// a + b, or the largest value where that would overflow.
std::uint64_t Sum(std::uint64_t a, std::uint64_t b) {
    return a > UINT64_MAX - b ? UINT64_MAX : a + b;
}

std::uint64_t Product(std::uint64_t a, std::uint64_t b) {
    return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b;
}

// A cost with the room that whatever else runs meanwhile takes.
std::uint64_t WithMargin(std::uint64_t cost) {
    return Sum(Sum(cost, cost / 4), kLeastRoomLeft);
}

} // namespace

std::uint64_t CostToShowAndCompare(const TextShape& text, std::uint64_t otherLines) {
    const std::uint64_t cost = Sum(Sum(Product(text.longestLine, kLayoutBytesPerByte),
                                       Product(text.lines, kIndexBytesPerLine)),
                                   Product(Sum(text.lines, otherLines), kComparisonBytesPerLine));
    return WithMargin(cost);
}

bool FitsInMemory(const TextShape& text, std::uint64_t otherLines, const MemoryRoom& room) {
    return CostToShowAndCompare(text, otherLines) <= room.Left();
}

bool LayOutFits(std::uint64_t lineBytes, const MemoryRoom& room) {
    return WithMargin(Product(lineBytes, kLayoutBytesPerByte)) <= room.Left();
}

std::uint64_t AnswerUnitsThatFit(const MemoryRoom& room) {
    const std::uint64_t left = room.Left();
    return left > kLeastRoomLeft ? (left - kLeastRoomLeft) / kAnswerBytesPerUnit : 0;
}

} // namespace platform
