/*
 * Feeds a decoder its bytes slice by slice; one form passes each slice's characters on, the other
 * gathers them into a buffer reserved up front.
 */
#include "TextDecoder.h"

#include <algorithm>

namespace platform {

void DecodeInChunks(TextDecoder& decoder, QByteArrayView bytes, qsizetype chunkSize,
                    const std::function<void(QStringView)>& take) {
    QString piece;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const QByteArrayView chunk = bytes.sliced(at, std::min(chunkSize, bytes.size() - at));
        at += chunk.size();
        piece.truncate(0);
        // `last` is true only for the final slice, so a character split across slices is carried
        // over, not replaced.
        const bool decoded = decoder.Decode(chunk, at == bytes.size(), piece);
        if (!decoded)
            piece.append(QChar(u'\uFFFD'));
        take(piece);
        if (!decoded)
            break;
    }
}

QString DecodeInChunks(TextDecoder& decoder, QByteArrayView bytes, qsizetype chunkSize) {
    QString text;
    // No encoding here gives more UTF-16 units than bytes.
    text.reserve(bytes.size());
    DecodeInChunks(decoder, bytes, chunkSize, [&text](QStringView piece) { text.append(piece); });
    // 1000 bytes giving 700 units leave 300 spare, over 175, so the buffer shrinks.
    if (text.capacity() - text.size() > text.size() / 4)
        text.squeeze();
    return text;
}

} // namespace platform
