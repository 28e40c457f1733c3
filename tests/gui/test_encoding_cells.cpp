// Every cell of the two-byte JIS sets, read by each row that reads them and
// checked against ICU's EUC-JP converter: a converter that no decoder takes
// its tables from, reached through the cells' EUC-JP bytes whatever bytes the
// row reads. Where a row parts from the reference on purpose, the cells are
// listed here.

#include <QTest>
#include <unicode/ucnv.h>

#include <array>

#include "TextEncoding.h"

using platform::TextEncoding;
namespace Encodings = platform::Encodings;

namespace {

enum class Reading {
    Windows,       // as the reference, NEC's and IBM's cells included
    Standard,      // JIS X 0208 as the standard maps it
    Mac,           // the standard, with the Mac's own dash
    Supplementary, // JIS X 0212
};

struct CellRow {
    TextEncoding encoding;
    Reading reading;
    QByteArray (*bytesOf)(int row, int cell);
};

QByteArray twoBytes(int first, int second) {
    const char bytes[] = {char(first), char(second)};
    return QByteArray(bytes, sizeof bytes);
}
QByteArray jisBytes(int row, int cell) {
    return twoBytes(0x20 + row, 0x20 + cell);
}
QByteArray eucBytes(int row, int cell) {
    return twoBytes(0xA0 + row, 0xA0 + cell);
}
QByteArray eucSupplementaryBytes(int row, int cell) {
    return "\x8f" + eucBytes(row, cell);
}
QByteArray isoBytes(int row, int cell) {
    return "\x1b$B" + jisBytes(row, cell);
}
QByteArray isoRevisedBytes(int row, int cell) {
    return "\x1b&@\x1b$B" + jisBytes(row, cell);
}
QByteArray isoAnnouncedBytes(int row, int cell) {
    return "\x1b&@" + jisBytes(row, cell);
}
QByteArray isoSupplementaryBytes(int row, int cell) {
    return "\x1b$(D" + jisBytes(row, cell);
}
// Shift_JIS folds two rows of JIS bytes (j1, j2) into one lead byte: odd
// rows take the trail bytes 0x40-0x9E, skipping 0x7F, even rows 0x9F-0xFC.
QByteArray shiftJisBytes(int row, int cell) {
    const int j1 = 0x20 + row;
    const int j2 = 0x20 + cell;
    const int lead = (j1 + 1) / 2 + (j1 <= 0x5E ? 0x70 : 0xB0);
    const int trail = j1 % 2 == 1 ? j2 + (j2 <= 0x5F ? 0x1F : 0x20) : j2 + 0x7E;
    return twoBytes(lead, trail);
}

constexpr int kCells = 94;
constexpr char16_t kEmpty = u'\uFFFD';

// What ICU's EUC-JP converter reads from each cell of one set, U+FFFD for
// an empty cell.
std::array<char16_t, kCells * kCells> referenceCells(bool supplementary) {
    UErrorCode error = U_ZERO_ERROR;
    UConverter* converter = ucnv_open("euc-jp-2007", &error);
    if (U_FAILURE(error))
        qFatal("ICU has no EUC-JP converter: %s", u_errorName(error));
    std::array<char16_t, kCells * kCells> cells{};
    for (int row = 1; row <= kCells; ++row) {
        for (int cell = 1; cell <= kCells; ++cell) {
            const QByteArray bytes =
                supplementary ? eucSupplementaryBytes(row, cell) : eucBytes(row, cell);
            UChar text[4];
            error = U_ZERO_ERROR;
            const int32_t length =
                ucnv_toUChars(converter, text, 4, bytes.data(), int32_t(bytes.size()), &error);
            // ICU substitutes U+001A for some empty cells.
            const bool one = U_SUCCESS(error) && length == 1 && text[0] != 0x1A;
            cells[(row - 1) * kCells + (cell - 1)] = one ? char16_t(text[0]) : kEmpty;
        }
    }
    ucnv_close(converter);
    return cells;
}

QString codePoints(const QString& text) {
    QStringList points;
    for (const QChar character : text)
        points += QStringLiteral("U+%1").arg(character.unicode(), 4, 16, QLatin1Char('0'));
    return points.join(u' ');
}

// The rows that JIS X 0208 leaves empty and vendors filled (NEC's row 13,
// IBM's kanji in rows 89-92).
bool isVendorRow(int row) {
    return (row >= 9 && row <= 15) || row >= 85;
}

struct CellCharacter {
    int row;
    int cell;
    char16_t character;
};
// Where the standard's mapping parts from Windows's: the wave dash, the
// double vertical line, the minus, the cent, pound and not signs. (Both
// read the dash in row 1 cell 29 as U+2015 HORIZONTAL BAR.)
constexpr CellCharacter kStandardSigns[] = {
    {1, 33, u'\u301C'}, {1, 34, u'\u2016'}, {1, 61, u'\u2212'},
    {1, 81, u'\u00A2'}, {1, 82, u'\u00A3'}, {2, 44, u'\u00AC'},
};

// The character that a row reads from a cell that the reference reads as
// `reference`.
char16_t expectedCell(Reading reading, int row, int cell, char16_t reference) {
    switch (reading) {
    case Reading::Windows:
        return reference;
    case Reading::Supplementary:
        // The standard has the tilde where the reference reads the
        // fullwidth one; IBM's additions in row 83 are no part of the set.
        if (row == 83)
            return kEmpty;
        return row == 2 && cell == 23 ? u'~' : reference;
    case Reading::Standard:
    case Reading::Mac:
        if (isVendorRow(row))
            return kEmpty;
        if (reading == Reading::Mac && row == 1 && cell == 29)
            return u'\u2014';
        for (const CellCharacter& sign : kStandardSigns) {
            if (sign.row == row && sign.cell == cell)
                return sign.character;
        }
        return reference;
    }
    Q_UNREACHABLE();
}

} // namespace

Q_DECLARE_METATYPE(CellRow)

class TestEncodingCells : public QObject {
    Q_OBJECT

private slots:
    void everyCellReadsAsTheReference_data();
    void everyCellReadsAsTheReference();
};

void TestEncodingCells::everyCellReadsAsTheReference_data() {
    QTest::addColumn<CellRow>("cells");

    QTest::newRow("Shift_JIS") << CellRow{Encodings::ShiftJIS(), Reading::Standard, shiftJisBytes};
    QTest::newRow("Mac OS Japanese")
        << CellRow{Encodings::MacJapanese(), Reading::Mac, shiftJisBytes};
    QTest::newRow("EUC-JP") << CellRow{Encodings::EUCJapanese(), Reading::Standard, eucBytes};
    QTest::newRow("EUC-JP supplementary")
        << CellRow{Encodings::EUCJapanese(), Reading::Supplementary, eucSupplementaryBytes};
    QTest::newRow("JIS X 0212") << CellRow{Encodings::JISX0212(), Reading::Supplementary, jisBytes};
    QTest::newRow("ISO-2022-JP") << CellRow{Encodings::ISO2022JP(), Reading::Standard, isoBytes};
    QTest::newRow("ISO-2022-JP revised")
        << CellRow{Encodings::ISO2022JP(), Reading::Standard, isoRevisedBytes};
    QTest::newRow("ISO-2022-JP bare announcement")
        << CellRow{Encodings::ISO2022JP(), Reading::Standard, isoAnnouncedBytes};
    QTest::newRow("ISO-2022-JP supplementary")
        << CellRow{Encodings::ISO2022JP(), Reading::Supplementary, isoSupplementaryBytes};
    QTest::newRow("Windows-31J") << CellRow{Encodings::DOSJapanese(), Reading::Windows,
                                            shiftJisBytes};
}

void TestEncodingCells::everyCellReadsAsTheReference() {
    QFETCH(CellRow, cells);
    const auto reference = referenceCells(cells.reading == Reading::Supplementary);
    QStringList mismatches;
    for (int row = 1; row <= kCells; ++row) {
        for (int cell = 1; cell <= kCells; ++cell) {
            const char16_t expected =
                expectedCell(cells.reading, row, cell, reference[(row - 1) * kCells + (cell - 1)]);
            const QString text = cells.encoding.Decode(cells.bytesOf(row, cell));
            // Shift_JIS reads an ASCII trail byte of an empty cell again.
            const bool matches =
                expected == kEmpty ? text.startsWith(QChar(kEmpty)) : text == QChar(expected);
            if (!matches) {
                mismatches += QStringLiteral("%1-%2: %3 for %4")
                                  .arg(row)
                                  .arg(cell)
                                  .arg(codePoints(text), codePoints(QChar(expected)));
            }
        }
    }
    QVERIFY2(mismatches.isEmpty(), qPrintable(QStringLiteral("%1 cells read otherwise: %2")
                                                  .arg(mismatches.size())
                                                  .arg(mismatches.mid(0, 10).join(u", "))));
}

QTEST_GUILESS_MAIN(TestEncodingCells)
#include "test_encoding_cells.moc"
