#include "TextEncoding.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <QtGlobal>
#include <array>
#include <memory>

static_assert(sizeof(UChar) == sizeof(QChar));

namespace platform {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

// Stands for the Mac backslash byte 0x80 until the yen sign has replaced
// every backslash that Shift_JIS decoding produced. U+FFFF is a
// noncharacter that no converter produces.
constexpr char16_t kMacBackslashMark = u'\uFFFF';

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// What the Mac gives the single bytes that Shift_JIS leaves undefined.
char16_t macJapaneseSingleByte(unsigned char byte) {
    switch (byte) {
    case 0x80:
        return kMacBackslashMark;
    case 0xA0:
        return u'\u00A0';
    case 0xFD:
        return u'\u00A9';
    case 0xFE:
        return u'\u2122';
    case 0xFF:
        return u'\u2026';
    default:
        return kReplacement;
    }
}

// Writes U+FFFD for every invalid or unmapped byte sequence (ICU's own
// substitution writes U+001A for some single bytes). A non-null context
// asks for the Mac Japanese single bytes.
void writeReplacement(const void* context, UConverterToUnicodeArgs* args, const char* codeUnits,
                      int32_t length, UConverterCallbackReason reason, UErrorCode* error) {
    if (reason > UCNV_IRREGULAR) // reset, close or clone: nothing to write
        return;
    char16_t replacement = kReplacement;
    if (context != nullptr && length == 1)
        replacement = macJapaneseSingleByte(static_cast<unsigned char>(codeUnits[0]));
    *error = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, reinterpret_cast<const UChar*>(&replacement), 1, 0, error);
}

Converter openConverter(const char* name, bool macJapanese = false) {
    UErrorCode error = U_ZERO_ERROR;
    Converter converter(ucnv_open(name, &error));
    if (U_FAILURE(error))
        qFatal("ICU has no converter for %s: %s", name, u_errorName(error));
    static const int macContext = 0;
    ucnv_setToUCallBack(converter.get(), writeReplacement, macJapanese ? &macContext : nullptr,
                        nullptr, nullptr, &error);
    return converter;
}

// Decodes everything in one conversion straight into the result's buffer.
// No encoding here gives more UTF-16 units than bytes, so one allocation
// of the input's size suffices; the loop only guards that assumption.
QString decodeWith(UConverter* converter, QByteArrayView bytes) {
    QString text;
    text.resize(bytes.size());
    const char* source = bytes.data();
    const char* const sourceEnd = source + bytes.size();
    UChar* target = reinterpret_cast<UChar*>(text.data());
    for (;;) {
        UChar* const begin = reinterpret_cast<UChar*>(text.data());
        UErrorCode error = U_ZERO_ERROR;
        ucnv_toUnicode(converter, &target, begin + text.size(), &source, sourceEnd, nullptr, true,
                       &error);
        if (error != U_BUFFER_OVERFLOW_ERROR) {
            text.truncate(target - begin);
            break;
        }
        const qsizetype written = target - begin;
        text.resize(text.size() + (sourceEnd - source) + 16);
        target = reinterpret_cast<UChar*>(text.data()) + written;
    }
    if (text.capacity() - text.size() > text.size() / 4)
        text.squeeze();
    return text;
}

QString decodeWithIcu(const char* name, QByteArrayView bytes) {
    return decodeWith(openConverter(name).get(), bytes);
}

QString decodeMacJapanese(QByteArrayView bytes) {
    QString text = decodeWith(openConverter("Shift_JIS", true).get(), bytes);
    for (QChar& c : text) {
        if (c == u'\\')
            c = u'\u00A5';
        else if (c == kMacBackslashMark)
            c = u'\\';
    }
    return text;
}

constexpr int kJisSetSize = 94; // rows and cells of a two-byte JIS set, 0x21-0x7E

// The supplementary kanji set, cell by cell, as ICU's ISO-2022-JP-2
// converter decodes it after the designation ESC $ ( D.
const std::array<char16_t, kJisSetSize * kJisSetSize>& jisX0212Table() {
    static const auto table = [] {
        std::array<char16_t, kJisSetSize * kJisSetSize> cells{};
        const Converter converter = openConverter("ISO-2022-JP-2");
        for (int row = 0; row < kJisSetSize; ++row) {
            for (int cell = 0; cell < kJisSetSize; ++cell) {
                const char sequence[] = {'\x1b',           '$', '(', 'D', char(0x21 + row),
                                         char(0x21 + cell)};
                UChar decoded[4];
                UErrorCode error = U_ZERO_ERROR;
                const int32_t length =
                    ucnv_toUChars(converter.get(), decoded, 4, sequence, sizeof sequence, &error);
                cells[row * kJisSetSize + cell] =
                    U_SUCCESS(error) && length == 1 ? char16_t(decoded[0]) : kReplacement;
            }
        }
        return cells;
    }();
    return table;
}

bool isJisSetByte(unsigned char byte) {
    return byte >= 0x21 && byte <= 0x7E;
}

QString decodeJisX0212(QByteArrayView bytes) {
    const auto& table = jisX0212Table();
    QString text;
    text.resize(bytes.size());
    QChar* out = text.data();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = in + bytes.size();
    while (in < end) {
        const unsigned char byte = *in++;
        if (isJisSetByte(byte)) {
            if (in < end && isJisSetByte(*in))
                *out++ = table[(byte - 0x21) * kJisSetSize + (*in++ - 0x21)];
            else
                *out++ = kReplacement;
        } else if (byte < 0x21 || byte == 0x7F) {
            *out++ = char16_t(byte);
        } else {
            *out++ = kReplacement;
        }
    }
    text.truncate(out - text.data());
    return text;
}

} // namespace

QString TextEncoding::Decode(QByteArrayView bytes) const {
    if (bytes.isEmpty())
        return QString();
    switch (kind_) {
    case Kind::UTF8:
        return decodeWithIcu("UTF-8", bytes);
    case Kind::ShiftJIS:
        return decodeWithIcu("Shift_JIS", bytes);
    case Kind::MacJapanese:
        return decodeMacJapanese(bytes);
    case Kind::EUCJapanese:
        return decodeWithIcu("EUC-JP", bytes);
    case Kind::JISX0212:
        return decodeJisX0212(bytes);
    case Kind::ISO2022JP:
        return decodeWithIcu("ISO-2022-JP", bytes);
    case Kind::DOSJapanese:
        return decodeWithIcu("cp932", bytes);
    case Kind::ASCII:
        return decodeWithIcu("US-ASCII", bytes);
    }
    Q_UNREACHABLE();
}

} // namespace platform
