#include "ShiftJisDecoder.h"

#include <utility>

namespace platform {

bool ShiftJisDecoder::Decode(QByteArrayView chunk, bool last, QString& text) {
    const qsizetype start = text.size();
    // One character per byte at most, and one more for a carried lead byte
    // that no trail byte follows.
    text.resize(start + chunk.size() + 1);
    QChar* const begin = text.data();
    QChar* out = begin + start;
    for (const char c : chunk) {
        const auto byte = static_cast<unsigned char>(c);
        if (lead_ != 0) {
            const unsigned char lead = std::exchange(lead_, 0);
            if (ShiftJisTable::IsTrail(byte)) {
                *out++ = table_.Pair(lead, byte);
                continue;
            }
            *out++ = u'\uFFFD';
        }
        if (ShiftJisTable::IsLead(byte))
            lead_ = byte;
        else
            *out++ = table_.Single(byte);
    }
    if (last && lead_ != 0) {
        *out++ = u'\uFFFD';
        lead_ = 0;
    }
    text.truncate(out - begin);
    return true;
}

} // namespace platform
