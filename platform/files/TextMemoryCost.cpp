#include "TextMemoryCost.h"

namespace platform {

namespace {

constexpr std::uint64_t kMiB = std::uint64_t(1) << 20;

// The editor component lays out a whole line to show any of it: a byte and
// a style byte for each byte, and a position of eight bytes.
constexpr std::uint64_t kLayoutBytesPerByte = 10;
// The UTF-16 line index holds eight bytes a line, and twice that while it
// grows.
constexpr std::uint64_t kIndexBytesPerLine = 16;
// A view of 16 bytes for each line of both texts, and the difference
// engine's tables, which take up to 28 bytes a line for texts that differ
// line by line (more only for texts that share lines in very different
// orders, where the comparison then says it cannot be made).
constexpr std::uint64_t kComparisonBytesPerLine = 48;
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

} // namespace

std::uint64_t CostToShowAndCompare(const TextShape& text, std::uint64_t otherLines) {
    const std::uint64_t cost =
        Sum(Sum(Product(text.longestLine, kLayoutBytesPerByte), Product(text.lines, kIndexBytesPerLine)),
            Product(Sum(text.lines, otherLines), kComparisonBytesPerLine));
    return Sum(Sum(cost, cost / 4), kLeastRoomLeft);
}

bool FitsInMemory(const TextShape& text, std::uint64_t otherLines, const MemoryRoom& room) {
    return CostToShowAndCompare(text, otherLines) <= room.Left();
}

std::uint64_t AnswerUnitsThatFit(const MemoryRoom& room) {
    const std::uint64_t left = room.Left();
    return left > kLeastRoomLeft ? (left - kLeastRoomLeft) / kAnswerBytesPerUnit : 0;
}

} // namespace platform
