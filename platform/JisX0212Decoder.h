#pragma once

#include "TextDecoder.h"

namespace platform {

// Decodes the bare supplementary kanji set: each pair of bytes 0x21-0x7E is
// one character; bytes below 0x21 and 0x7F stand for themselves, so that line
// ends still split lines.
class JisX0212Decoder : public TextDecoder {
public:
    bool Decode(QByteArrayView chunk, bool last, QString& text) override;

private:
    // The first byte of a pair at the end of the previous chunk, or 0.
    unsigned char lead_ = 0;
};

} // namespace platform
