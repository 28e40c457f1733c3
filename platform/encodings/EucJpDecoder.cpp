#include "EucJpDecoder.h"

#include "ByteByByteDecoding.h"

namespace platform {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';
constexpr unsigned char kKatakana = 0x8E;
constexpr unsigned char kSupplementary = 0x8F;

// A byte of a two-byte JIS cell, and the second byte after 0x8E.
bool IsCellByte(unsigned char byte) {
    return byte >= 0xA1 && byte <= 0xFE;
}

// Halfwidth katakana stand in 0xA1-0xDF after 0x8E; vendors' additions
// beyond (IBM's cent, pound and not signs) stand for nothing.
char16_t Katakana(unsigned char byte) {
    return byte <= 0xDF ? char16_t(0xFF61 + (byte - 0xA1)) : kReplacement;
}

} // namespace

bool EucJpDecoder::Decode(QByteArrayView chunk, bool last, QString& text) {
    DecodeByteByByte(
        chunk, text, [this](unsigned char byte, QChar*& out) { ReadByte(byte, out); },
        [this, last](QChar*& out) {
            if (last && lead_ != 0) {
                *out++ = kReplacement;
                lead_ = row_ = 0;
            }
        });
    return true;
}

void EucJpDecoder::ReadByte(unsigned char byte, QChar*& out) {
    if (lead_ != 0) {
        if (IsCellByte(byte)) {
            if (lead_ == kSupplementary && row_ == 0) {
                row_ = byte;
                return;
            }
            *out++ = lead_ == kKatakana        ? Katakana(byte)
                     : lead_ == kSupplementary ? jisX0212_.Cell(row_ - 0xA0, byte - 0xA0)
                                               : jisX0208_.Cell(lead_ - 0xA0, byte - 0xA0);
            lead_ = row_ = 0;
            return;
        }
        *out++ = kReplacement;
        lead_ = row_ = 0;
    }
    if (byte < 0x80)
        *out++ = char16_t(byte);
    else if (byte == kKatakana || byte == kSupplementary || IsCellByte(byte))
        lead_ = byte;
    else if (byte <= 0x9F)
        *out++ = char16_t(byte);
    else
        *out++ = kReplacement;
}

} // namespace platform
