#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>

namespace platform {

// Appends to `text` the characters that `readByte(byte, out)` writes for each
// byte of `chunk` in turn, then those that `finish(out)` writes; each writes
// through `out` and moves it on. There is room for one character per byte
// and one more: a byte writes at most one character of its own, and besides
// it one U+FFFD for a character that it cuts short, whose bytes wrote
// nothing (one of them perhaps in the previous chunk).
template <typename ReadByte, typename Finish>
void DecodeByteByByte(QByteArrayView chunk, QString& text, ReadByte readByte, Finish finish) {
    const qsizetype start = text.size();
    text.resize(start + chunk.size() + 1);
    QChar* const begin = text.data();
    QChar* out = begin + start;
    for (const char c : chunk)
        readByte(static_cast<unsigned char>(c), out);
    finish(out);
    text.truncate(out - begin);
}

} // namespace platform
