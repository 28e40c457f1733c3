#pragma once

#include <QByteArray>

#include "IcuDecoder.h"
#include "TextDecoder.h"

namespace platform {

// Decodes ISO-2022-JP, with the supplementary kanji set of ISO-2022-JP-1.
// Every line end ends a line and returns the decoder to ASCII, even after a
// stray byte of a two-byte character. After an escape sequence that
// designates no set known here, every byte up to the next escape sequence or
// line end becomes U+FFFD: its characters are not shown as those of the set
// in force before.
class Iso2022JpDecoder : public TextDecoder {
public:
    Iso2022JpDecoder();

    bool Decode(QByteArrayView chunk, bool last, QString& text) override;

private:
    bool decodeEscape(QByteArrayView escape, bool complete, QString& text);
    bool endLine(char lineEnd, QString& text);
    void dropCutCharacter(QString& text);

    IcuDecoder converter_;
    // The start of an escape sequence at the end of the previous chunk.
    QByteArray escape_;
    // The last escape sequence designated no set known here.
    bool unknownSet_ = false;
};

} // namespace platform
