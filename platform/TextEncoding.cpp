#include "TextEncoding.h"

#include "TextDecoder.h"

namespace platform {
namespace {

// The most bytes handed to a decoder at once. ICU refuses more than
// 0x3FFFFFFF UTF-16 units of output in one call, so a large text is decoded
// in chunks; their size costs nothing measurable.
constexpr qsizetype kChunkSize = qsizetype(1) << 20;

} // namespace

QString TextEncoding::Decode(QByteArrayView bytes) const {
    if (bytes.isEmpty())
        return QString();
    return DecodeInChunks(*OpenTextDecoder(*this), bytes, kChunkSize);
}

void TextEncoding::Decode(QByteArrayView bytes,
                          const std::function<void(QStringView)>& take) const {
    DecodeInChunks(*OpenTextDecoder(*this), bytes, kChunkSize, take);
}

} // namespace platform
