#pragma once

#include <unicode/ucnv.h>

#include <memory>

#include "TextDecoder.h"

namespace platform {

// Decodes with one of ICU's converters. Every invalid or unmapped byte
// sequence becomes U+FFFD (ICU's own substitution writes U+001A for some
// single bytes).
class IcuDecoder : public TextDecoder {
public:
    // `name` is an ICU converter name; a converter that ICU lacks stops the
    // program, since every one of them is part of the ICU it is built with.
    explicit IcuDecoder(const char* name);
    IcuDecoder(const IcuDecoder&) = delete; // the converter calls back to this object
    IcuDecoder& operator=(const IcuDecoder&) = delete;

    bool Decode(QByteArrayView chunk, bool last, QString& text) override;
    // The one character that `bytes` stand for on their own, or U+FFFD when
    // they stand for none or for more than one.
    char16_t DecodeAlone(QByteArrayView bytes);

    // Whether the converter holds the start of a character or of an escape
    // sequence that it awaits the rest of.
    bool HasPending() const;
    // Drops what the converter holds and returns it to its initial state.
    void Reset();
    // Whether an escape sequence was refused since the last call.
    bool TakeRefusedEscape();

private:
    struct Closer {
        void operator()(UConverter* converter) const { ucnv_close(converter); }
    };

    static void WriteReplacement(const void* context, UConverterToUnicodeArgs* args,
                                 const char* codeUnits, int32_t length,
                                 UConverterCallbackReason reason, UErrorCode* error);

    std::unique_ptr<UConverter, Closer> converter_;
    bool refusedEscape_ = false;
};

} // namespace platform
