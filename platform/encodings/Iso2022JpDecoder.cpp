#include "Iso2022JpDecoder.h"

#include <utility>

namespace platform {
namespace {

constexpr char kEscape = '\x1b';
constexpr char kShiftOut = '\x0e';
constexpr char kShiftIn = '\x0f';
constexpr QChar kReplacement = u'\uFFFD';

// No escape sequence of ISO-2022-JP is longer; a longer one is taken as
// malformed, so that a chunk never carries more than this.
constexpr qsizetype kLongestEscape = 8;

// The converter takes the bytes between these as they are.
bool EndsTextRun(char byte) {
    return byte == kEscape || byte == '\r' || byte == '\n' || byte == kShiftOut || byte == kShiftIn;
}

// ESC ( F and ESC $ ( F designate G0; ESC ) F, ESC * F, ESC + F and their
// 96-character forms ESC - F, ESC . F, ESC / F designate G1, G2 and G3, as
// do the same after ESC $. `escape` is a complete escape sequence.
bool DesignatesOtherThanG0(QByteArrayView escape) {
    const char intermediate = escape.size() > 3 && escape[1] == '$' ? escape[2] : escape[1];
    return intermediate >= ')' && intermediate <= '/' && intermediate != ',';
}

// An escape sequence is ESC, any number of intermediate bytes 0x20-0x2F and
// one final byte 0x30-0x7E.
struct EscapeScan {
    enum Kind { Complete, Malformed, Cut } kind;
    qsizetype length; // the bytes that belong to it
};

EscapeScan ScanEscape(QByteArrayView bytes) {
    qsizetype at = 1;
    while (at < bytes.size() && at < kLongestEscape && bytes[at] >= 0x20 && bytes[at] <= 0x2F)
        ++at;
    if (at == kLongestEscape)
        return {EscapeScan::Malformed, at};
    if (at == bytes.size())
        return {EscapeScan::Cut, at};
    if (bytes[at] >= 0x30 && bytes[at] <= 0x7E)
        return {EscapeScan::Complete, at + 1};
    return {EscapeScan::Malformed, at};
}

} // namespace

Iso2022JpDecoder::Iso2022JpDecoder() : converter_("ISO-2022-JP-1") {}

bool Iso2022JpDecoder::Decode(QByteArrayView chunk, bool last, QString& text) {
    QByteArray joined;
    if (!escape_.isEmpty()) {
        joined = std::exchange(escape_, QByteArray());
        joined.append(chunk);
        chunk = joined;
    }
    qsizetype at = 0;
    while (at < chunk.size()) {
        const char byte = chunk[at];
        if (byte == '\r' || byte == '\n') {
            if (!EndLine(byte, text))
                return false;
            ++at;
        } else if (byte == kShiftOut || byte == kShiftIn) {
            DropCutCharacter(text);
            text.append(QLatin1Char(byte));
            ++at;
        } else if (byte == kEscape) {
            const EscapeScan escape = ScanEscape(chunk.sliced(at));
            if (escape.kind == EscapeScan::Cut && !last) {
                escape_ = chunk.sliced(at).toByteArray();
                return true;
            }
            bool known = false;
            if (!DecodeEscape(chunk.sliced(at, escape.length), escape.kind == EscapeScan::Complete,
                              known, text))
                return false;
            // The bytes after an ESC that starts no known sequence are text
            // of the set in force, as browsers read them.
            at += known ? escape.length : 1;
        } else {
            qsizetype end = at + 1;
            while (end < chunk.size() && !EndsTextRun(chunk[end]))
                ++end;
            if (twoByteSet_ != nullptr)
                twoByteSet_->Decode(chunk.sliced(at, end - at), false, text);
            else if (!converter_.Decode(chunk.sliced(at, end - at), false, text))
                return false;
            at = end;
        }
    }
    if (last) {
        DropCutCharacter(text);
        twoByteSet_ = nullptr;
        designation_.clear();
        return converter_.Decode(QByteArrayView(), true, text);
    }
    return true;
}

// A known designation of G0 changes the set in force and shows nothing, as
// does any designation of another set, which nothing here shows; anything
// else is not known (`known` false): it shows as one U+FFFD and keeps the set
// in force.
bool Iso2022JpDecoder::DecodeEscape(QByteArrayView escape, bool complete, bool& known,
                                    QString& text) {
    DropCutCharacter(text);
    known = complete && DesignatesOtherThanG0(escape);
    if (known)
        return true;
    if (complete) {
        const qsizetype before = text.size();
        if (!converter_.Decode(escape, false, text))
            return false;
        const bool refused =
            converter_.TakeRefusedEscape() || converter_.HasPending() || text.size() != before;
        if (!refused) {
            known = true;
            twoByteSet_ = TwoByteSetDesignatedBy(escape);
            designation_ = escape.toByteArray();
            return true;
        }
        text.truncate(before);
        // The converter is back in ASCII: the set in force is designated again.
        converter_.Reset();
        if (!converter_.Decode(designation_, false, text))
            return false;
    }
    text.append(kReplacement);
    return true;
}

// JIS X 0208 in its 1978 and 1983 designations, or JIS X 0212; ICU reads
// every other set. ESC & @ announces that the designation after it is of the
// 1990 revision, which has the same table; ICU takes a bare one for a
// designation of JIS X 0208, so it is read as one here too.
Iso2022JpDecoder::JisSetDecoder* Iso2022JpDecoder::TwoByteSetDesignatedBy(QByteArrayView escape) {
    if (escape == QByteArrayView("\x1b$@") || escape == QByteArrayView("\x1b$B") ||
        escape == QByteArrayView("\x1b&@"))
        return &jisX0208_;
    if (escape == QByteArrayView("\x1b$(D"))
        return &jisX0212_;
    return nullptr;
}

// The end of the input ends a character cut short and returns the converter
// to ASCII, which is what a line end does.
bool Iso2022JpDecoder::EndLine(char lineEnd, QString& text) {
    DropCutCharacter(text);
    if (!converter_.Decode(QByteArrayView(), true, text))
        return false;
    text.append(QLatin1Char(lineEnd));
    twoByteSet_ = nullptr;
    designation_.clear();
    return true;
}

// The first byte of a two-byte character that an escape sequence, a line end
// or the end of the text cuts short becomes U+FFFD.
void Iso2022JpDecoder::DropCutCharacter(QString& text) {
    if (twoByteSet_ != nullptr)
        twoByteSet_->Decode(QByteArrayView(), true, text);
    if (!converter_.HasPending())
        return;
    text.append(kReplacement);
    converter_.Reset();
}

} // namespace platform
