#pragma once

#include <QByteArrayView>
#include <QString>
#include <utility>

#include "ByteByByteDecoding.h"
#include "TextDecoder.h"

namespace platform {

// Decodes a text whose characters are single bytes or pairs of a lead byte
// and a trail byte, as `Table` reads them: IsLead and IsTrail of a byte,
// Single of a byte that is no lead byte, Pair of a lead and a trail byte
// (U+FFFD for a pair that stands for nothing), and RereadsTrail of a trail
// byte that also stands on its own. A lead byte that no trail byte follows
// becomes U+FFFD, and the byte after it is read afresh, so that a stray lead
// byte never swallows a line end; so is a trail byte that RereadsTrail names
// after a pair that stands for nothing, so that an empty cell never
// swallows the letter after it.
template <typename Table> class PairedByteDecoder : public TextDecoder {
public:
    explicit PairedByteDecoder(const Table& table) : table_(table) {}

    bool Decode(QByteArrayView chunk, bool last, QString& text) override {
        DecodeByteByByte(
            chunk, text, [this](unsigned char byte, QChar*& out) { ReadByte(byte, out); },
            [this, last](QChar*& out) {
                if (last && lead_ != 0) {
                    *out++ = kReplacement;
                    lead_ = 0;
                }
            });
        return true;
    }

private:
    static constexpr char16_t kReplacement = u'\uFFFD';

    void ReadByte(unsigned char byte, QChar*& out) {
        if (lead_ != 0) {
            const unsigned char lead = std::exchange(lead_, 0);
            if (table_.IsTrail(byte)) {
                const char16_t character = table_.Pair(lead, byte);
                *out++ = character;
                if (character != kReplacement || !table_.RereadsTrail(byte))
                    return;
            } else {
                *out++ = kReplacement;
            }
        }
        if (table_.IsLead(byte))
            lead_ = byte;
        else
            *out++ = table_.Single(byte);
    }

    const Table& table_;
    // A lead byte at the end of the previous chunk, or 0.
    unsigned char lead_ = 0;
};

} // namespace platform
