#include "JisCharacterSet.h"

#include "IcuDecoder.h"
#include "ShiftJisTable.h"

namespace platform {
namespace {

// Rows 9-15 and 85-94 hold nothing in JIS X 0208; vendors put their own
// characters there (NEC's row 13, IBM's kanji, user-defined characters).
bool IsJisX0208Row(int row) {
    return (row >= 1 && row <= 8) || (row >= 16 && row <= 84);
}

// The cells for which IBM's Shift_JIS table parts from the mapping that the
// standard publishes: the dash, which it reads as an em dash, and the signs
// that it reads as their fullwidth forms.
struct CellMapping {
    int row;
    int cell;
    char16_t character;
};
constexpr CellMapping kJisSigns[] = {
    {1, 29, u'\u2015'}, // horizontal bar
    {1, 81, u'\u00A2'}, // cent sign
    {1, 82, u'\u00A3'}, // pound sign
    {2, 44, u'\u00AC'}, // not sign
};

} // namespace

JisCharacterSet
JisCharacterSet::Decoded(const char* converter,
                         const std::function<QByteArray(int row, int cell)>& bytesOf) {
    JisCharacterSet set;
    IcuDecoder decoder(converter);
    for (int row = 1; row <= kSize; ++row) {
        for (int cell = 1; cell <= kSize; ++cell) {
            const QByteArray bytes = bytesOf(row, cell);
            set.At(row, cell) = bytes.isEmpty() ? u'\uFFFD' : decoder.DecodeAlone(bytes);
        }
    }
    return set;
}

// IBM's Shift_JIS table has the JIS X 0208 mappings that Windows-31J departs
// from (the wave dash, the double vertical line, the minus sign), but also
// the vendors' extensions, an em dash and three fullwidth signs, which are
// set right here.
const JisCharacterSet& JisCharacterSet::X0208() {
    static const JisCharacterSet set = [] {
        JisCharacterSet standard = Decoded("ibm-943_P130-1999", [](int row, int cell) {
            if (!IsJisX0208Row(row))
                return QByteArray();
            const ShiftJisTable::BytePair pair = ShiftJisTable::PairOf(row, cell);
            const char bytes[] = {char(pair.lead), char(pair.trail)};
            return QByteArray(bytes, sizeof bytes);
        });
        for (const CellMapping& sign : kJisSigns)
            standard.At(sign.row, sign.cell) = sign.character;
        return standard;
    }();
    return set;
}

// As ICU's ISO-2022-JP-2 converter decodes the cells after the designation
// ESC $ ( D.
const JisCharacterSet& JisCharacterSet::X0212() {
    static const JisCharacterSet set = Decoded("ISO-2022-JP-2", [](int row, int cell) {
        const char sequence[] = {'\x1b', '$', '(', 'D', char(0x20 + row), char(0x20 + cell)};
        return QByteArray(sequence, sizeof sequence);
    });
    return set;
}

} // namespace platform
