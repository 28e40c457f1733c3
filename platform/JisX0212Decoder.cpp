#include "JisX0212Decoder.h"

#include <array>
#include <utility>

#include "IcuDecoder.h"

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

} // namespace

bool JisX0212Decoder::Decode(QByteArrayView chunk, bool last, QString& text) {
    const auto& table = jisX0212Table();
    const qsizetype start = text.size();
    // One character per byte at most, and one more for a carried first byte
    // that no second byte follows.
    text.resize(start + chunk.size() + 1);
    QChar* const begin = text.data();
    QChar* out = begin + start;
    for (const char c : chunk) {
        const auto byte = static_cast<unsigned char>(c);
        if (first_ != 0) {
            const unsigned char first = std::exchange(first_, 0);
            if (isJisSetByte(byte)) {
                *out++ = table[(first - 0x21) * kJisSetSize + (byte - 0x21)];
                continue;
            }
            *out++ = kReplacement;
        }
        if (isJisSetByte(byte))
            first_ = byte;
        else if (byte < 0x21 || byte == 0x7F)
            *out++ = char16_t(byte);
        else
            *out++ = kReplacement;
    }
    if (last && first_ != 0) {
        *out++ = kReplacement;
        first_ = 0;
    }
    text.truncate(out - begin);
    return true;
}

} // namespace platform
