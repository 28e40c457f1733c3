#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>

namespace platform {

// Turns the bytes of one text in one encoding into characters, chunk by
// chunk: a character split between two chunks is carried over to the next.
// A decoder is set up once per text and knows nothing of where its
// characters go; the caller hands it the target with every chunk.
class TextDecoder {
public:
    virtual ~TextDecoder() = default;

    // Appends the characters of `chunk` to `text`; `last` says that no bytes
    // follow, so that a character cut short there becomes U+FFFD. Returns
    // false when the decoder failed; `text` then holds what was decoded
    // before the failure.
    virtual bool Decode(QByteArrayView chunk, bool last, QString& text) = 0;
};

// The text that `bytes` stand for, decoded by `decoder` in chunks of at most
// `chunkSize` bytes. A failure of the decoder is not taken for the end of
// the text: the text decoded so far is followed by one U+FFFD standing for
// the bytes left undecoded.
QString DecodeInChunks(TextDecoder& decoder, QByteArrayView bytes, qsizetype chunkSize);
// The same text handed to `take` piece by piece, the characters of one chunk
// at a time, so that no copy of the whole text is made.
void DecodeInChunks(TextDecoder& decoder, QByteArrayView bytes, qsizetype chunkSize,
                    const std::function<void(QStringView)>& take);

} // namespace platform
