/*
 * Wraps one ICU to-Unicode converter and decodes chunks straight into a QString's storage. The
 * constructor installs WriteReplacement as the converter's callback, with this object as context.
 * The callback writes U+FFFD for bad input and sets a flag on refused escapes, which
 * TakeRefusedEscape reads and clears. HasPending and Reset act on the converter's carried state
 * between chunks.
 */
#include "IcuDecoder.h"

#include <unicode/ucnv_cb.h>

#include <QtGlobal>
#include <utility>

// Decode casts the QString's storage to UChar*, which needs the two to be the same size.
static_assert(sizeof(UChar) == sizeof(QChar));

namespace platform {
namespace {

// None of the encodings here gives more UTF-16 units than bytes; the room
// beyond that is for a character carried over from the previous chunk.
constexpr qsizetype kCarriedRoom = 8;

} // namespace

IcuDecoder::IcuDecoder(const char* name) {
    UErrorCode error = U_ZERO_ERROR;
    converter_.reset(ucnv_open(name, &error));
    if (U_FAILURE(error))
        qFatal("ICU has no converter for %s: %s", name, u_errorName(error));
    ucnv_setToUCallBack(converter_.get(), WriteReplacement, this, nullptr, nullptr, &error);
}

void IcuDecoder::WriteReplacement(const void* context, UConverterToUnicodeArgs* args, const char*,
                                  int32_t, UConverterCallbackReason reason, UErrorCode* error) {
    // Reason values past UCNV_IRREGULAR carry no input to replace.
    if (reason > UCNV_IRREGULAR) // reset, close or clone: nothing to write
        return;
    if (*error == U_UNSUPPORTED_ESCAPE_SEQUENCE || *error == U_ILLEGAL_ESCAPE_SEQUENCE)
        static_cast<IcuDecoder*>(const_cast<void*>(context))->refusedEscape_ = true;
    const UChar replacement = 0xFFFD;
    *error = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &replacement, 1, 0, error);
}

bool IcuDecoder::Decode(QByteArrayView chunk, bool last, QString& text) {
    const char* source = chunk.data();
    const char* const sourceEnd = source + chunk.size();
    qsizetype written = text.size();
    text.resize(written + chunk.size() + kCarriedRoom);
    for (;;) {
        // The start is taken again on each pass, because resizing may move the storage.
        UChar* const begin = reinterpret_cast<UChar*>(text.data());
        UChar* target = begin + written;
        UErrorCode error = U_ZERO_ERROR;
        ucnv_toUnicode(converter_.get(), &target, begin + text.size(), &source, sourceEnd, nullptr,
                       last, &error);
        written = target - begin;
        // On overflow, `source` and `written` keep their progress; the buffer grows by the unread
        // bytes plus kCarriedRoom, and the loop resumes.
        if (error != U_BUFFER_OVERFLOW_ERROR) {
            text.truncate(written);
            // Any other failure still keeps what was written, but returns false.
            return U_SUCCESS(error);
        }
        text.resize(text.size() + (sourceEnd - source) + kCarriedRoom);
    }
}

char16_t IcuDecoder::DecodeAlone(QByteArrayView bytes) {
    QString text;
    Decode(bytes, true, text);
    // Decoding with `last` true flushes the converter: an incomplete sequence becomes U+FFFD
    // rather than staying pending.
    return text.size() == 1 ? text.at(0).unicode() : u'\uFFFD';
}

bool IcuDecoder::HasPending() const {
    UErrorCode error = U_ZERO_ERROR;
    // A negative count, which ICU returns on error, reads as nothing pending.
    return ucnv_toUCountPending(converter_.get(), &error) > 0;
}

void IcuDecoder::Reset() {
    ucnv_resetToUnicode(converter_.get());
}

bool IcuDecoder::TakeRefusedEscape() {
    return std::exchange(refusedEscape_, false);
}

} // namespace platform
