#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>

namespace platform {

// One of the text encodings a pane can show its bytes in. Bytes are never
// converted or rewritten: an encoding only says how to decode them for
// display. Bytes that are not valid in the encoding show as U+FFFD.
class TextEncoding {
public:
    enum class Kind {
        UTF8,
        ShiftJIS,
        MacJapanese,
        EUCJapanese,
        JISX0212,
        ISO2022JP,
        DOSJapanese,
        ASCII,
    };

    constexpr TextEncoding() = default; // UTF-8
    constexpr explicit TextEncoding(Kind kind) : kind_(kind) {}

    constexpr Kind GetKind() const { return kind_; }

    // The text that `bytes` stand for in this encoding.
    QString Decode(QByteArrayView bytes) const;
    // The same text handed to `take` piece by piece, in order.
    void Decode(QByteArrayView bytes, const std::function<void(QStringView)>& take) const;

    friend constexpr bool operator==(TextEncoding, TextEncoding) = default;

private:
    Kind kind_ = Kind::UTF8;
};

// The encodings by name.
namespace Encodings {
constexpr TextEncoding UTF8() {
    return TextEncoding(TextEncoding::Kind::UTF8);
}
// Shift_JIS as JIS X 0208 maps it (0x8160 is U+301C WAVE DASH), with ASCII
// in bytes 0x00-0x7F; the vendors' extensions show as U+FFFD.
constexpr TextEncoding ShiftJIS() {
    return TextEncoding(TextEncoding::Kind::ShiftJIS);
}
// Shift_JIS with the Mac single-byte differences: 0x5C is the yen sign and
// 0x80, 0xA0, 0xFD-0xFF are backslash, no-break space, ©, ™ and …; the dash
// 0x815C is U+2014 EM DASH where the other rows read U+2015.
constexpr TextEncoding MacJapanese() {
    return TextEncoding(TextEncoding::Kind::MacJapanese);
}
// EUC-JP, with the JIS X 0208 characters of Shift_JIS (0xA1C1 is U+301C
// WAVE DASH), JIS X 0212 after 0x8F and halfwidth katakana after 0x8E; the
// vendors' additions show as U+FFFD.
constexpr TextEncoding EUCJapanese() {
    return TextEncoding(TextEncoding::Kind::EUCJapanese);
}
// The bare supplementary kanji set: each pair of bytes 0x21-0x7E is one
// character; bytes below 0x21 and 0x7F stand for themselves, so that line
// ends still split lines.
constexpr TextEncoding JISX0212() {
    return TextEncoding(TextEncoding::Kind::JISX0212);
}
// With the JIS X 0208 characters of Shift_JIS and EUC-JP; also decodes the
// supplementary kanji set of ISO-2022-JP-1.
constexpr TextEncoding ISO2022JP() {
    return TextEncoding(TextEncoding::Kind::ISO2022JP);
}
// Code page 932 (Windows-31J), with ASCII in bytes 0x00-0x7F and 0x80, 0xA0,
// 0xFD-0xFF as Windows reads them (U+0080, U+F8F0-U+F8F3).
constexpr TextEncoding DOSJapanese() {
    return TextEncoding(TextEncoding::Kind::DOSJapanese);
}
constexpr TextEncoding ASCII() {
    return TextEncoding(TextEncoding::Kind::ASCII);
}
} // namespace Encodings

} // namespace platform
