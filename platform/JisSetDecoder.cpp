#include "JisSetDecoder.h"

#include <utility>

namespace platform {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool isJisSetByte(unsigned char byte) {
    return byte >= 0x21 && byte <= 0x7E;
}

} // namespace

bool JisSetDecoder::Decode(QByteArrayView chunk, bool last, QString& text) {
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
                *out++ = set_.Cell(first - 0x20, byte - 0x20);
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
