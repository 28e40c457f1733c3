/*
 * Maps each TextEncoding kind to a fresh decoder. ICU handles UTF-8 and ASCII. Three Shift_JIS
 * tables go to the paired-byte decoder, and so do the bare bytes of JIS X 0212. EUC-JP and
 * ISO-2022-JP get their own decoders. Each decoder carries its own state.
 */
#include "OpenTextDecoder.h"

#include <QtGlobal>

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
        // The decoder keeps only a reference to the table, so the table must outlive it.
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
    // Only a kind that no case above lists reaches here.
    Q_UNREACHABLE();
}

} // namespace platform
