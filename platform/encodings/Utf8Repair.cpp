#include "Utf8Repair.h"

#include <cstdint>
#include <cstring>

namespace platform {
namespace {

constexpr QByteArrayView kReplacement("\xEF\xBF\xBD", 3);

// Skips ASCII eight bytes at a time: most text is mostly ASCII.
qsizetype SkipAscii(const unsigned char* data, qsizetype at, qsizetype size) {
    for (; at + 8 <= size; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + at, 8);
        if (word & 0x8080808080808080u)
            break;
    }
    while (at < size && data[at] < 0x80)
        ++at;
    return at;
}

// The length of the well-formed sequence that starts at `at` (a byte of
// 0x80 or more), or, when there is none, minus the length of the maximal
// ill-formed part to replace there (at least 1).
qsizetype SequenceAt(const unsigned char* data, qsizetype at, qsizetype size) {
    const unsigned lead = data[at];
    int trail;
    unsigned low = 0x80, high = 0xBF; // the range of the first trail byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        trail = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trail = 2;
        if (lead == 0xE0)
            low = 0xA0; // shorter forms are overlong
        else if (lead == 0xED)
            high = 0x9F; // beyond are the surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trail = 3;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // beyond is past U+10FFFF
    } else {
        return -1;
    }
    qsizetype length = 1;
    for (; length <= trail; ++length) {
        if (at + length >= size)
            return -length;
        const unsigned byte = data[at + length];
        if (byte < low || byte > high)
            return -length;
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

} // namespace

void RepairUtf8(QByteArrayView bytes, const std::function<void(QByteArrayView)>& take) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype runStart = 0;
    qsizetype at = 0;
    for (;;) {
        at = SkipAscii(data, at, size);
        if (at == size)
            break;
        const qsizetype length = SequenceAt(data, at, size);
        if (length > 0) {
            at += length;
            continue;
        }
        if (at > runStart)
            take(bytes.sliced(runStart, at - runStart));
        take(kReplacement);
        at -= length;
        runStart = at;
    }
    if (size > runStart)
        take(bytes.sliced(runStart, size - runStart));
}

} // namespace platform
