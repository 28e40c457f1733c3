#pragma once

#include <QStringView>
#include <array>

#include "TextEncoding.h"

// One row of a pane's encoding menu: its label, the encoding that the pane's
// kept bytes are read in, and whether the pane then shows them in a
// fixed-pitch font.
struct EncodingMenuRow {
    QStringView label;
    platform::TextEncoding encoding;
    bool fixedPitch;
};

// The rows of the encoding menu in menu order; a pane's encodingMode is an
// index into them.
inline constexpr std::array<EncodingMenuRow, 8> kEncodingMenuRows{{
    {u"UTF-8", platform::Encodings::UTF8(), false},
    {u"日本語 ShiftJIS", platform::Encodings::ShiftJIS(), false},
    {u"日本語 MacOS", platform::Encodings::MacJapanese(), false},
    {u"日本語 EUC", platform::Encodings::EUCJapanese(), false},
    // Despite its label, the bare supplementary kanji set.
    {u"日本語 ShiftJIS-X0212", platform::Encodings::JISX0212(), false},
    {u"日本語 ISO 2022-JP", platform::Encodings::ISO2022JP(), false},
    {u"日本語 Windows(DOS)", platform::Encodings::DOSJapanese(), false},
    {u"ASCII", platform::Encodings::ASCII(), true},
}};
