#pragma once

#include "JisCharacterSet.h"
#include "TextDecoder.h"

namespace platform {

// Decodes EUC-JP: ASCII, JIS X 0208 in pairs of bytes 0xA1-0xFE, halfwidth
// katakana after 0x8E and the supplementary kanji of JIS X 0212 after 0x8F;
// bytes 0x80-0x9F that start none of these are the C1 controls. A character
// cut short becomes one U+FFFD, and the byte that cut it is read afresh, so
// that a stray byte never swallows a line end.
class EucJpDecoder : public TextDecoder {
public:
    bool Decode(QByteArrayView chunk, bool last, QString& text) override;

private:
    void ReadByte(unsigned char byte, QChar*& out);

    const JisCharacterSet& jisX0208_ = JisCharacterSet::X0208();
    const JisCharacterSet& jisX0212_ = JisCharacterSet::X0212();
    // The first byte of a character begun at the end of the previous chunk,
    // or 0.
    unsigned char lead_ = 0;
    // After 0x8F, the first byte of the JIS X 0212 pair, or 0.
    unsigned char row_ = 0;
};

} // namespace platform
