#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <unicode/ucnv.h>

// `text` in the ICU encoding `name`. A character that the encoding lacks
// stops the test, so that a fixture cannot silently lose characters.
inline QByteArray IcuEncode(const char* name, const QString& text) {
    UErrorCode error = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(name, &error);
    ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    QByteArray bytes(text.size() * 8 + 16, '\0');
    const int32_t length =
        ucnv_fromUChars(converter, bytes.data(), int32_t(bytes.size()),
                        reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()), &error);
    ucnv_close(converter);
    if (U_FAILURE(error))
        qFatal("fixture cannot be encoded in %s: %s", name, u_errorName(error));
    bytes.truncate(length);
    return bytes;
}
