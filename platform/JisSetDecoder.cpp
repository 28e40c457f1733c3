#include "JisSetDecoder.h"

#include "PairedByteDecoding.h"

namespace platform {
namespace {

bool isJisSetByte(unsigned char byte) {
    return byte >= 0x21 && byte <= 0x7E;
}

// The bare bytes of a JIS set as lead and trail bytes: every byte of the set
// leads a pair, and the bytes outside it stand for themselves where they are
// controls.
struct JisSetPairs {
    const JisCharacterSet& set;
    bool IsLead(unsigned char byte) const { return isJisSetByte(byte); }
    bool IsTrail(unsigned char byte) const { return isJisSetByte(byte); }
    char16_t Pair(unsigned char first, unsigned char second) const {
        return set.Cell(first - 0x20, second - 0x20);
    }
    char16_t Single(unsigned char byte) const {
        return byte < 0x21 || byte == 0x7F ? char16_t(byte) : u'\uFFFD';
    }
};

} // namespace

bool JisSetDecoder::Decode(QByteArrayView chunk, bool last, QString& text) {
    DecodePairedBytes(JisSetPairs{set_}, chunk, last, first_, text);
    return true;
}

} // namespace platform
