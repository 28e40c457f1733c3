#include "TextDecoder.h"

#include <QtGlobal>
#include <algorithm>

#include "EucJpDecoder.h"
#include "IcuDecoder.h"
#include "Iso2022JpDecoder.h"
#include "JisCharacterSet.h"
#include "PairedByteDecoder.h"
#include "ShiftJisTable.h"

namespace platform {

std::unique_ptr<TextDecoder> OpenTextDecoder(TextEncoding encoding) {
    switch (encoding.GetKind()) {
    case TextEncoding::Kind::UTF8:
        return std::make_unique<IcuDecoder>("UTF-8");
    case TextEncoding::Kind::ShiftJIS:
        return std::make_unique<PairedByteDecoder<ShiftJisTable>>(ShiftJisTable::Standard());
    case TextEncoding::Kind::MacJapanese:
        return std::make_unique<PairedByteDecoder<ShiftJisTable>>(ShiftJisTable::MacJapanese());
    case TextEncoding::Kind::EUCJapanese:
        return std::make_unique<EucJpDecoder>();
    case TextEncoding::Kind::JISX0212:
        return std::make_unique<PairedByteDecoder<JisCharacterSet>>(JisCharacterSet::X0212());
    case TextEncoding::Kind::ISO2022JP:
        return std::make_unique<Iso2022JpDecoder>();
    case TextEncoding::Kind::DOSJapanese:
        return std::make_unique<PairedByteDecoder<ShiftJisTable>>(ShiftJisTable::Windows());
    case TextEncoding::Kind::ASCII:
        return std::make_unique<IcuDecoder>("US-ASCII");
    }
    Q_UNREACHABLE();
}

void DecodeInChunks(TextDecoder& decoder, QByteArrayView bytes, qsizetype chunkSize,
                    const std::function<void(QStringView)>& take) {
    QString piece;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const QByteArrayView chunk = bytes.sliced(at, std::min(chunkSize, bytes.size() - at));
        at += chunk.size();
        piece.truncate(0);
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
    if (text.capacity() - text.size() > text.size() / 4)
        text.squeeze();
    return text;
}

} // namespace platform
