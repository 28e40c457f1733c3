#pragma once

#include <QByteArray>
#include <array>
#include <functional>

namespace platform {

// A two-byte character set of JIS: 94 rows of 94 cells, each holding a
// character or U+FFFD where the set leaves the cell empty. The encodings
// write a cell differently (ISO-2022-JP as two bytes 0x21-0x7E, EUC-JP as two
// bytes 0xA1-0xFE, Shift_JIS two rows to a lead byte) but read the same
// characters from it, so that one text in any of them compares equal.
class JisCharacterSet {
public:
    static constexpr int kSize = 94;

    // JIS X 0208 with the mappings of the standard (row 1 cell 33 is U+301C
    // WAVE DASH, not Windows's U+FF5E; row 1 cell 29 is U+2015 HORIZONTAL
    // BAR); the rows that vendors filled (NEC's row 13, IBM's kanji in rows
    // 89-92) are empty.
    static const JisCharacterSet& X0208();
    // JIS X 0212, the supplementary kanji; IBM's additions in row 83 are
    // empty.
    static const JisCharacterSet& X0212();

    // `row` and `cell` run from 1 to 94.
    char16_t Cell(int row, int cell) const { return cells_[(row - 1) * kSize + (cell - 1)]; }

    // The set's bare bytes, as a paired-byte decoder reads them: each pair
    // of bytes 0x21-0x7E is one cell; bytes below 0x21 and 0x7F stand for
    // themselves, so that line ends still split lines. Bytes 0x21-0x7E are
    // only ever halves of a pair, so none is read again after an empty cell.
    static bool IsLead(unsigned char byte) { return byte >= 0x21 && byte <= 0x7E; }
    static bool IsTrail(unsigned char byte) { return IsLead(byte); }
    static bool RereadsTrail(unsigned char) { return false; }
    static char16_t Single(unsigned char byte) {
        return byte < 0x21 || byte == 0x7F ? char16_t(byte) : u'\uFFFD';
    }
    char16_t Pair(unsigned char first, unsigned char second) const {
        return Cell(first - 0x20, second - 0x20);
    }

private:
    // The set as ICU's `converter` decodes the bytes that `bytesOf` gives for
    // each cell; a cell whose bytes are empty stays empty.
    static JisCharacterSet Decoded(const char* converter,
                                   const std::function<QByteArray(int row, int cell)>& bytesOf);
    char16_t& At(int row, int cell) { return cells_[(row - 1) * kSize + (cell - 1)]; }

    std::array<char16_t, kSize * kSize> cells_{};
};

} // namespace platform
