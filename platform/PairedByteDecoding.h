#pragma once

#include <QByteArrayView>
#include <QString>
#include <utility>

namespace platform {

// Appends the characters of one chunk of a text whose characters are single
// bytes or pairs of a lead byte and a trail byte, as `table` reads them
// (IsLead and IsTrail of a byte, Single of a byte that is no lead byte, Pair
// of a lead and a trail byte). A lead byte that no trail byte follows becomes
// U+FFFD, and the byte after it is read afresh, so that a stray lead byte
// never swallows a line end. `lead` carries a lead byte at the end of one
// chunk over to the next (0 for none); `last` says that no chunk follows.
template <typename Table>
void DecodePairedBytes(const Table& table, QByteArrayView chunk, bool last, unsigned char& lead,
                       QString& text) {
    const qsizetype start = text.size();
    // One character per byte at most, and one more for a carried lead byte
    // that no trail byte follows.
    text.resize(start + chunk.size() + 1);
    QChar* const begin = text.data();
    QChar* out = begin + start;
    for (const char c : chunk) {
        const auto byte = static_cast<unsigned char>(c);
        if (lead != 0) {
            const unsigned char first = std::exchange(lead, 0);
            if (table.IsTrail(byte)) {
                *out++ = table.Pair(first, byte);
                continue;
            }
            *out++ = u'\uFFFD';
        }
        if (table.IsLead(byte))
            lead = byte;
        else
            *out++ = table.Single(byte);
    }
    if (last && lead != 0) {
        *out++ = u'\uFFFD';
        lead = 0;
    }
    text.truncate(out - begin);
}

} // namespace platform
