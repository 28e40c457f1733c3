#include "ShiftJisTable.h"

#include "IcuDecoder.h"

namespace platform {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

// The row (1-94) of JIS X 0208 that a pair of bytes falls in; each lead byte
// covers two rows.
int jisRow(unsigned char lead, unsigned char trail) {
    return 2 * (lead < 0xA0 ? lead - 0x81 : lead - 0xC1) + (trail >= 0x9F ? 2 : 1);
}

// Rows 9-15 and 85-94 hold nothing in JIS X 0208; vendors put their own
// characters there (NEC's row 13, IBM's kanji, user-defined characters).
bool isJisX0208Row(int row) {
    return (row >= 1 && row <= 8) || (row >= 16 && row <= 84);
}

// The cells for which IBM's Shift_JIS table gives a fullwidth form where
// JIS X 0208 names the ordinary sign.
struct PairMapping {
    unsigned char lead;
    unsigned char trail;
    char16_t character;
};
constexpr PairMapping kJisSigns[] = {
    {0x81, 0x91, u'\u00A2'}, // cent sign
    {0x81, 0x92, u'\u00A3'}, // pound sign
    {0x81, 0xCA, u'\u00AC'}, // not sign
};

// The single bytes that Mac OS Japanese gives characters of its own.
struct SingleMapping {
    unsigned char byte;
    char16_t character;
};
constexpr SingleMapping kMacSingles[] = {
    {0x5C, u'\u00A5'}, // yen sign in place of the backslash
    {0x80, u'\\'},     {0xA0, u'\u00A0'}, {0xFD, u'\u00A9'}, {0xFE, u'\u2122'}, {0xFF, u'\u2026'},
};

} // namespace

// ICU's tables are taken byte by byte and pair by pair, except for bytes
// below 0x80: IBM's tables swap control bytes (0x1A, 0x1C, 0x7F) and the
// standard one reads 0x5C and 0x7E as yen sign and overline.
ShiftJisTable ShiftJisTable::fromIcu(const char* converterName) {
    IcuDecoder decoder(converterName);
    const auto decodeAlone = [&decoder](QByteArrayView bytes) {
        QString text;
        decoder.Decode(bytes, true, text);
        return text.size() == 1 ? text.at(0).unicode() : kReplacement;
    };
    ShiftJisTable table;
    for (int byte = 0; byte < 256; ++byte) {
        const char single = char(byte);
        table.singles_[byte] = byte < 0x80    ? char16_t(byte)
                               : IsLead(byte) ? kReplacement
                                              : decodeAlone(QByteArrayView(&single, 1));
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLead(lead))
            continue;
        for (int trail = kFirstTrail; trail <= kLastTrail; ++trail) {
            const char pair[] = {char(lead), char(trail)};
            table.pairs_[pairIndex(lead, trail)] =
                IsTrail(trail) ? decodeAlone(QByteArrayView(pair, 2)) : kReplacement;
        }
    }
    return table;
}

// IBM's Shift_JIS table has the JIS X 0208 mappings that Windows-31J departs
// from (0x8160 is U+301C WAVE DASH, not U+FF5E), but also the vendors'
// extensions and three fullwidth signs, which are set right here.
const ShiftJisTable& ShiftJisTable::Standard() {
    static const ShiftJisTable table = [] {
        ShiftJisTable standard = fromIcu("ibm-943_P130-1999");
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!IsLead(lead))
                continue;
            for (int trail = kFirstTrail; trail <= kLastTrail; ++trail) {
                if (!isJisX0208Row(jisRow(lead, trail)))
                    standard.pairs_[pairIndex(lead, trail)] = kReplacement;
            }
        }
        for (const PairMapping& sign : kJisSigns)
            standard.pairs_[pairIndex(sign.lead, sign.trail)] = sign.character;
        return standard;
    }();
    return table;
}

const ShiftJisTable& ShiftJisTable::MacJapanese() {
    static const ShiftJisTable table = [] {
        ShiftJisTable mac = Standard();
        for (const SingleMapping& single : kMacSingles)
            mac.singles_[single.byte] = single.character;
        return mac;
    }();
    return table;
}

const ShiftJisTable& ShiftJisTable::Windows() {
    static const ShiftJisTable table = fromIcu("windows-31j");
    return table;
}

} // namespace platform
