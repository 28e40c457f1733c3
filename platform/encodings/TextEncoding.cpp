#include "TextEncoding.h"

#include "OpenTextDecoder.h"
#include "TextChunkSize.h"
#include "TextDecoder.h"

namespace platform {

// Decoded in chunks: ICU refuses more than 0x3FFFFFFF UTF-16 units of output
// in one call. Their size costs nothing measurable.

QString TextEncoding::Decode(QByteArrayView bytes) const {
    if (bytes.isEmpty())
        return QString();
    return DecodeInChunks(*OpenTextDecoder(*this), bytes, kTextChunkSize);
}

void TextEncoding::Decode(QByteArrayView bytes,
                          const std::function<void(QStringView)>& take) const {
    DecodeInChunks(*OpenTextDecoder(*this), bytes, kTextChunkSize, take);
}

} // namespace platform
