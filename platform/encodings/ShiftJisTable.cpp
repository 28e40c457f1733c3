#include "ShiftJisTable.h"

#include "IcuDecoder.h"
#include "JisCharacterSet.h"

namespace platform {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

// The single bytes that Mac OS Japanese gives characters of its own.
struct SingleMapping {
    unsigned char byte;
    char16_t character;
};
constexpr SingleMapping kMacSingles[] = {
    {0x5C, u'\u00A5'}, // yen sign in place of the backslash
    {0x80, u'\\'},     {0xA0, u'\u00A0'}, {0xFD, u'\u00A9'}, {0xFE, u'\u2122'}, {0xFF, u'\u2026'},
};
// The single bytes that Windows reads but ICU's table of it leaves empty.
constexpr SingleMapping kWindowsSingles[] = {
    {0x80, u'\u0080'}, {0xA0, u'\uF8F0'}, {0xFD, u'\uF8F1'}, {0xFE, u'\uF8F2'}, {0xFF, u'\uF8F3'},
};
// The Mac reads the dash of JIS X 0208 as an em dash.
constexpr unsigned char kDashLead = 0x81;
constexpr unsigned char kDashTrail = 0x5C;
constexpr char16_t kMacDash = u'\u2014';

} // namespace

// ICU's table is taken byte by byte, except for bytes below 0x80: IBM's
// tables swap control bytes (0x1A, 0x1C, 0x7F) and the standard one reads
// 0x5C and 0x7E as yen sign and overline.
void ShiftJisTable::ReadSingles(IcuDecoder& decoder) {
    for (int byte = 0; byte < 256; ++byte) {
        const char single = char(byte);
        singles_[byte] = byte < 0x80    ? char16_t(byte)
                         : IsLead(byte) ? kReplacement
                                        : decoder.DecodeAlone(QByteArrayView(&single, 1));
    }
}

ShiftJisTable ShiftJisTable::FromIcu(const char* converterName) {
    IcuDecoder decoder(converterName);
    ShiftJisTable table;
    table.ReadSingles(decoder);
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLead(lead))
            continue;
        for (int trail = kFirstTrail; trail <= kLastTrail; ++trail) {
            const char pair[] = {char(lead), char(trail)};
            table.pairs_[PairIndex(lead, trail)] =
                IsTrail(trail) ? decoder.DecodeAlone(QByteArrayView(pair, 2)) : kReplacement;
        }
    }
    return table;
}

// The pairs are the cells of JIS X 0208; the vendors' rows and the
// user-defined ones beyond row 94 stand for nothing.
const ShiftJisTable& ShiftJisTable::Standard() {
    static const ShiftJisTable table = [] {
        ShiftJisTable standard;
        IcuDecoder decoder("ibm-943_P130-1999");
        standard.ReadSingles(decoder);
        standard.pairs_.fill(kReplacement);
        const JisCharacterSet& jis = JisCharacterSet::X0208();
        for (int row = 1; row <= JisCharacterSet::kSize; ++row) {
            for (int cell = 1; cell <= JisCharacterSet::kSize; ++cell) {
                const BytePair pair = PairOf(row, cell);
                standard.pairs_[PairIndex(pair.lead, pair.trail)] = jis.Cell(row, cell);
            }
        }
        return standard;
    }();
    return table;
}

const ShiftJisTable& ShiftJisTable::MacJapanese() {
    static const ShiftJisTable table = [] {
        ShiftJisTable mac = Standard();
        for (const SingleMapping& single : kMacSingles)
            mac.singles_[single.byte] = single.character;
        mac.pairs_[PairIndex(kDashLead, kDashTrail)] = kMacDash;
        return mac;
    }();
    return table;
}

const ShiftJisTable& ShiftJisTable::Windows() {
    static const ShiftJisTable table = [] {
        ShiftJisTable windows = FromIcu("windows-31j");
        for (const SingleMapping& single : kWindowsSingles)
            windows.singles_[single.byte] = single.character;
        return windows;
    }();
    return table;
}

} // namespace platform
