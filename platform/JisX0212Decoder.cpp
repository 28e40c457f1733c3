#include "JisX0212Decoder.h"

#include <array>

#include "IcuDecoder.h"
#include "PairedByteDecoding.h"

namespace platform {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';
constexpr int kJisSetSize = 94; // rows and cells of a two-byte JIS set, 0x21-0x7E

// The supplementary kanji set, cell by cell, as ICU's ISO-2022-JP-2
// converter decodes it after the designation ESC $ ( D.
const std::array<char16_t, kJisSetSize * kJisSetSize>& jisX0212Table() {
    static const auto table = [] {
        std::array<char16_t, kJisSetSize * kJisSetSize> cells{};
        IcuDecoder decoder("ISO-2022-JP-2");
        for (int row = 0; row < kJisSetSize; ++row) {
            for (int cell = 0; cell < kJisSetSize; ++cell) {
                const char sequence[] = {'\x1b',           '$', '(', 'D', char(0x21 + row),
                                         char(0x21 + cell)};
                QString decoded;
                decoder.Decode(QByteArrayView(sequence, sizeof sequence), true, decoded);
                cells[row * kJisSetSize + cell] =
                    decoded.size() == 1 ? decoded.at(0).unicode() : kReplacement;
            }
        }
        return cells;
    }();
    return table;
}

bool isJisSetByte(unsigned char byte) {
    return byte >= 0x21 && byte <= 0x7E;
}

// The set read as pairs of bytes 0x21-0x7E; bytes below 0x21 and 0x7F stand
// for themselves.
struct JisX0212Pairs {
    static bool IsLead(unsigned char byte) { return isJisSetByte(byte); }
    static bool IsTrail(unsigned char byte) { return isJisSetByte(byte); }
    static char16_t Single(unsigned char byte) {
        return byte < 0x21 || byte == 0x7F ? char16_t(byte) : kReplacement;
    }
    char16_t Pair(unsigned char lead, unsigned char trail) const {
        return cells[(lead - 0x21) * kJisSetSize + (trail - 0x21)];
    }

    const std::array<char16_t, kJisSetSize * kJisSetSize>& cells;
};

} // namespace

bool JisX0212Decoder::Decode(QByteArrayView chunk, bool last, QString& text) {
    DecodePairedBytes(JisX0212Pairs{jisX0212Table()}, chunk, last, lead_, text);
    return true;
}

} // namespace platform
