#pragma once

#include "ShiftJisTable.h"
#include "TextDecoder.h"

namespace platform {

// Decodes a member of the Shift_JIS family by its table. A lead byte that no
// trail byte follows becomes U+FFFD, and the byte after it is read afresh, so
// that a stray lead byte never swallows a line end.
class ShiftJisDecoder : public TextDecoder {
public:
    explicit ShiftJisDecoder(const ShiftJisTable& table) : table_(table) {}

    bool Decode(QByteArrayView chunk, bool last, QString& text) override;

private:
    const ShiftJisTable& table_;
    // A lead byte at the end of the previous chunk, or 0.
    unsigned char lead_ = 0;
};

} // namespace platform
