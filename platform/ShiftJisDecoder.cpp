/*
 * Decodes chunks through the shared paired-byte routine, keeping the pending lead byte between
 * calls; always reports success.
 */
#include "ShiftJisDecoder.h"

#include "PairedByteDecoding.h"

namespace platform {

bool ShiftJisDecoder::Decode(QByteArrayView chunk, bool last, QString& text) {
    DecodePairedBytes(table_, chunk, last, lead_, text);
    return true;
}

} // namespace platform
