#pragma once

#include <QByteArray>

#include "IcuDecoder.h"
#include "JisCharacterSet.h"
#include "PairedByteDecoder.h"
#include "TextDecoder.h"

namespace platform {

// Decodes ISO-2022-JP, with the supplementary kanji set of ISO-2022-JP-1.
// Every line end ends a line and returns the decoder to ASCII, even after a
// stray byte of a two-byte character. An ESC that starts no escape sequence
// known here becomes one U+FFFD, and the bytes after it are read as text of
// the set in force, as browsers do: a terminal's colour sequence costs one
// character, not the rest of its line. The two-byte sets are read by the tables that Shift_JIS
// and EUC-JP share, so that one text reads the same in all of them. Only
// the set designated to G0 is ever shown: SO and SI stay controls, as in
// every other encoding, so that a set designated to G1, G2 or G3 changes
// nothing.
class Iso2022JpDecoder : public TextDecoder {
public:
    Iso2022JpDecoder();

    bool Decode(QByteArrayView chunk, bool last, QString& text) override;

private:
    bool DecodeEscape(QByteArrayView escape, bool complete, bool& known, QString& text);
    bool EndLine(char lineEnd, QString& text);
    void DropCutCharacter(QString& text);
    using JisSetDecoder = PairedByteDecoder<JisCharacterSet>;
    JisSetDecoder* TwoByteSetDesignatedBy(QByteArrayView escape);

    // Reads the escape sequences, and the text while no two-byte set is in
    // force.
    IcuDecoder converter_;
    JisSetDecoder jisX0208_{JisCharacterSet::X0208()};
    JisSetDecoder jisX0212_{JisCharacterSet::X0212()};
    // The two-byte set in force, or null.
    JisSetDecoder* twoByteSet_ = nullptr;
    // The start of an escape sequence at the end of the previous chunk.
    QByteArray escape_;
    // The escape sequence that designated the set in force; empty for ASCII
    // at the start of a line.
    QByteArray designation_;
};

} // namespace platform
