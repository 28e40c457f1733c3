#pragma once

#include "JisCharacterSet.h"
#include "TextDecoder.h"

namespace platform {

// Decodes the bare bytes of a two-byte JIS set: each pair of bytes 0x21-0x7E
// is one cell; bytes below 0x21 and 0x7F stand for themselves, so that line
// ends still split lines. A first byte that no second byte follows becomes
// U+FFFD, and the byte after it is read afresh.
class JisSetDecoder : public TextDecoder {
public:
    explicit JisSetDecoder(const JisCharacterSet& set) : set_(set) {}

    bool Decode(QByteArrayView chunk, bool last, QString& text) override;

private:
    const JisCharacterSet& set_;
    // A first byte of a pair at the end of the previous chunk, or 0.
    unsigned char first_ = 0;
};

} // namespace platform
