#pragma once

#include <array>

namespace platform {

class IcuDecoder;

// What each byte and each pair of bytes stands for in one member of the
// Shift_JIS family. A pair is a lead byte and a trail byte; every other byte
// stands alone. Bytes 0x00-0x7F are ASCII in every member but Mac OS
// Japanese's 0x5C.
class ShiftJisTable {
public:
    // Shift_JIS with the mappings of the JIS X 0208 standard, which EUC-JP
    // and ISO-2022-JP share.
    static const ShiftJisTable& Standard();
    // Shift_JIS with the Mac's own single bytes and its own reading of the
    // dash, 0x815C, as U+2014 EM DASH.
    static const ShiftJisTable& MacJapanese();
    // Windows-31J, the Shift_JIS of code page 932 with NEC's and IBM's
    // extensions, and the single bytes 0x80, 0xA0 and 0xFD-0xFF as Windows
    // reads them.
    static const ShiftJisTable& Windows();

    static bool IsLead(unsigned char byte) {
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    }
    static bool IsTrail(unsigned char byte) {
        return byte >= kFirstTrail && byte <= kLastTrail && byte != 0x7F;
    }
    // Trail bytes 0x40-0x7E are ASCII letters and signs as well: after a
    // pair that stands for nothing they are read again on their own.
    static bool RereadsTrail(unsigned char byte) { return byte < 0x80; }

    struct BytePair {
        unsigned char lead;
        unsigned char trail;
    };
    // The pair of bytes that stands for `row` and `cell` (1-94 each) of
    // JIS X 0208.
    static constexpr BytePair PairOf(int row, int cell) {
        const int lead = (row + 1) / 2 + (row <= 62 ? 0x80 : 0xC0);
        const int trail = row % 2 == 0 ? cell + 0x9E : cell + (cell <= 63 ? 0x3F : 0x40);
        return {static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)};
    }

    // The character of a byte that is no lead byte.
    char16_t Single(unsigned char byte) const { return singles_[byte]; }
    // The character of a lead byte and a trail byte; U+FFFD for a pair that
    // stands for none.
    char16_t Pair(unsigned char lead, unsigned char trail) const {
        return pairs_[PairIndex(lead, trail)];
    }

private:
    static constexpr int kLeadCount = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);
    static constexpr unsigned char kFirstTrail = 0x40;
    static constexpr unsigned char kLastTrail = 0xFC;
    static constexpr int kTrailCount = kLastTrail - kFirstTrail + 1;

    static int PairIndex(unsigned char lead, unsigned char trail) {
        const int leadIndex = lead < 0xA0 ? lead - 0x81 : lead - 0xC1;
        return leadIndex * kTrailCount + (trail - kFirstTrail);
    }
    static ShiftJisTable FromIcu(const char* converterName);
    void ReadSingles(IcuDecoder& decoder);

    std::array<char16_t, 256> singles_{};
    std::array<char16_t, kLeadCount * kTrailCount> pairs_{};
};

} // namespace platform
