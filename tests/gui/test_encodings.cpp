// The eight encodings a pane can show its bytes in: fixtures are encoded
// here with ICU, so that each row is checked against an independent encoder.

#include <QRandomGenerator>
#include <QTest>

#include "IcuEncode.h"
#include "OpenTextDecoder.h"
#include "TextDecoder.h"
#include "TextEncoding.h"
#include "Utf8Repair.h"

using platform::TextEncoding;
namespace Encodings = platform::Encodings;

// Lets TextEncoding be used as a QTest data column.
Q_DECLARE_METATYPE(platform::TextEncoding)

namespace {

// The two bytes of a character of the supplementary kanji set, as ICU's
// ISO-2022-JP-2 encoder writes them after the designation ESC $ ( D.
QByteArray jisX0212Pair(char16_t character) {
    // ICU's ISO-2022-JP-2 encoder writes the character after a switch to the supplementary set;
    // the code looks for that switch.
    const QByteArray encoded = IcuEncode("ISO-2022-JP-2", QString(QChar(character)));
    const qsizetype at = encoded.indexOf("\x1b$(D");
    // qFatal stops the whole test run, not just this row.
    if (at < 0)
        qFatal("U+%04X is not in the supplementary kanji set", unsigned(character));
    // Skips the four bytes of ESC $ ( D and keeps the pair that follows.
    return encoded.mid(at + 4, 2);
}

// Mixes CR LF, LF, an empty line, a tab, a tilde and a backslash with kana and kanji, so that line
// ends and the ASCII bytes that Japanese encodings read differently are covered.
const QString kJapanese =
    QStringLiteral("テキスト比較 (ver 1.0)\r\n漢字・かな「記号」\n\nend\t~\\");
// Halfwidth katakana is added only for the encodings that have it; the ISO-2022-JP row uses
// kJapanese alone.
const QString kHalfWidth = QStringLiteral("ｶﾀｶﾅ\n");
const QString kAscii = QStringLiteral("plain text\r\nline 2\n\t~\\ end");

// Joins the pieces RepairUtf8 hands to the callback, so the result can be compared byte for byte
// with the decoder's output turned back into UTF-8.
QByteArray RepairedUtf8(QByteArrayView bytes) {
    QByteArray repaired;
    platform::RepairUtf8(bytes, [&repaired](QByteArrayView piece) { repaired += piece; });
    return repaired;
}

} // namespace

class TestEncodings : public QObject {
    Q_OBJECT

private slots:
    void roundTripsTextEncodedByIcu_data();
    void roundTripsTextEncodedByIcu();
    void shiftJisFamilyPairs_data();
    void shiftJisFamilyPairs();
    void jisX0208CellsReadAlike_data();
    void jisX0208CellsReadAlike();
    void jisX0212CellsReadAlike_data();
    void jisX0212CellsReadAlike();
    void macJapaneseSingleBytes();
    void singleBytesAboveAscii_data();
    void singleBytesAboveAscii();
    void emptyPairsGiveBackAsciiTrailBytes_data();
    void emptyPairsGiveBackAsciiTrailBytes();
    void eucJp_data();
    void eucJp();
    void jisX0212Pairs();
    void iso2022Jp_data();
    void iso2022Jp();
    void invalidBytesBecomeReplacementCharacters_data();
    void invalidBytesBecomeReplacementCharacters();
    void asciiBytesStandForThemselves_data();
    void asciiBytesStandForThemselves();
    void charactersStraddleChunks_data();
    void charactersStraddleChunks();
    void utf8RepairMatchesTheDecoder_data();
    void utf8RepairMatchesTheDecoder();
    void utf8RepairMatchesTheDecoderOnRandomBytes();
    void failedDecoderIsNoEndOfText();
    void decodesLargeInput();
};

// Each row's bytes come from ICU encoding the row's text, and decoding them must give that text
// back.
void TestEncodings::roundTripsTextEncodedByIcu_data() {
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const QString withHalfWidth = kJapanese + kHalfWidth;
    // é and an emoji, which takes a surrogate pair in UTF-16, cover two-byte and four-byte UTF-8.
    const QString utf8Text = withHalfWidth + QStringLiteral("é 😀");
    QTest::newRow("UTF-8") << Encodings::UTF8() << IcuEncode("UTF-8", utf8Text) << utf8Text;
    QTest::newRow("Shift_JIS") << Encodings::ShiftJIS() << IcuEncode("Shift_JIS", withHalfWidth)
                               << withHalfWidth;
    QTest::newRow("EUC-JP") << Encodings::EUCJapanese() << IcuEncode("EUC-JP", withHalfWidth)
                            << withHalfWidth;
    QTest::newRow("ISO-2022-JP") << Encodings::ISO2022JP() << IcuEncode("ISO-2022-JP", kJapanese)
                                 << kJapanese;
    // A circled digit and a roman numeral are vendor characters, which the Windows encoding must
    // read.
    const QString windowsText = withHalfWidth + QStringLiteral("①Ⅱ");
    QTest::newRow("cp932") << Encodings::DOSJapanese() << IcuEncode("cp932", windowsText)
                           << windowsText;
    QTest::newRow("ASCII") << Encodings::ASCII() << IcuEncode("US-ASCII", kAscii) << kAscii;
}

void TestEncodings::roundTripsTextEncodedByIcu() {
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(encoding.Decode(bytes), text);
}

// One byte string is read by three encodings, so each row differs only in its expected text.
void TestEncodings::shiftJisFamilyPairs_data() {
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // The signs where the JIS X 0208 mappings and Windows-31J part, the
    // fullwidth signs that both share, kanji of the first and last rows, the
    // vendors' extensions (NEC's row 13, NEC's and IBM's kanji, a
    // user-defined character) and a halfwidth katakana.
    const QByteArray bytes("\x81\x5c\x81\x60\x81\x61\x81\x7c\x81\x91\x81\x92\x81\xca"
                           "\x81\x5f\x81\x50\x81\x8f"
                           "\x88\x9f\x93\xfa\x96\x7b\x8c\xea\xea\xa3\xea\xa4"
                           "\x87\x40\xed\x40\xfa\x40\xf0\x40"
                           "\xb1");
    // The vendor pairs each give U+FFFD followed by @: the pair stands for nothing here, and its
    // ASCII trail byte 0x40 is read again.
    const QString standard = QStringLiteral("\u2015\u301C\u2016\u2212\u00A2\u00A3\u00AC"
                                            "\uFF3C\uFFE3\uFFE5"
                                            "亜日本語凜熙"
                                            "\uFFFD@\uFFFD@\uFFFD@\uFFFD@"
                                            "ｱ");
    QTest::newRow("Shift_JIS") << Encodings::ShiftJIS() << bytes << standard;
    // The Mac reads the dash cell as an em dash.
    QTest::newRow("Mac OS Japanese")
        << Encodings::MacJapanese() << bytes << QString(standard).replace(u'\u2015', u'\u2014');
    // Windows reads every vendor pair as a character, the user-defined one as U+E000 in the
    // private use area.
    QTest::newRow("Windows-31J") << Encodings::DOSJapanese() << bytes
                                 << QStringLiteral("\u2015\uFF5E\u2225\uFF0D\uFFE0\uFFE1\uFFE2"
                                                   "\uFF3C\uFFE3\uFFE5"
                                                   "亜日本語凜熙"
                                                   "\u2460\u7E8A\u2170\uE000"
                                                   "ｱ");
}

void TestEncodings::shiftJisFamilyPairs() {
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(encoding.Decode(bytes), text);
}

// The same cells written three ways; every row must decode to the one string in the test function.
void TestEncodings::jisX0208CellsReadAlike_data() {
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");

    // The cells where the standard and Windows part (wave dash, double
    // vertical line, minus, cent, pound, not, dash), kanji of the first and
    // last rows, then NEC's row 13 and IBM's row 89.
    const QByteArray shiftJis("\x81\x60\x81\x61\x81\x7c\x81\x91\x81\x92\x81\xca"
                              "\x81\x5c\x88\x9f\x93\xfa\x96\x7b\x8c\xea\xea\xa4"
                              "\x87\x80\xed\x80");
    QTest::newRow("Shift_JIS") << Encodings::ShiftJIS() << shiftJis;
    QTest::newRow("EUC-JP") << Encodings::EUCJapanese()
                            << QByteArray("\xa1\xc1\xa1\xc2\xa1\xdd\xa1\xf1\xa1\xf2\xa2\xcc"
                                          "\xa1\xbd\xb0\xa1\xc6\xfc\xcb\xdc\xb8\xec\xf4\xa6"
                                          "\xad\xe0\xf9\xe0");
    QTest::newRow("ISO-2022-JP") << Encodings::ISO2022JP()
                                 << QByteArray("\x1b$B!A!B!]!q!r\"L!=0!F|K\\8lt&-`y`\x1b(B");
}

void TestEncodings::jisX0208CellsReadAlike() {
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encoding.Decode(bytes), QStringLiteral("\u301C\u2016\u2212\u00A2\u00A3\u00AC\u2015"
                                                    "亜日本語熙\uFFFD\uFFFD"));
}

void TestEncodings::jisX0212CellsReadAlike_data() {
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");

    // The tilde, a kanji, and IBM's roman numeral one in row 83.
    QTest::newRow("EUC-JP") << Encodings::EUCJapanese()
                            << QByteArray("\x8f\xa2\xb7\x8f\xb0\xa1\x8f\xf3\xf3");
    QTest::newRow("ISO-2022-JP") << Encodings::ISO2022JP() << QByteArray("\x1b$(D\"70!ss\x1b(B");
    // Bare pairs: this encoding needs no escape to reach the set.
    QTest::newRow("JIS X 0212") << Encodings::JISX0212() << QByteArray("\"70!ss");
}

void TestEncodings::jisX0212CellsReadAlike() {
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, bytes);
    // The row 83 cell is empty in the standard set, so it gives U+FFFD.
    QCOMPARE(encoding.Decode(bytes), QStringLiteral("~丂\uFFFD"));
}

void TestEncodings::macJapaneseSingleBytes() {
    // 0x83 0x5C is katakana "so": its 0x5C is a trail byte and no yen sign.
    const QByteArray bytes = IcuEncode("Shift_JIS", kJapanese) + "\x5c\x80\xa0\xfd\xfe\xff\x83\x5c";
    QString expected = kJapanese;
    // The Mac reads a lone 0x5C as the yen sign, so every backslash of kJapanese changes.
    expected.replace(u'\\', u'\u00A5');
    // The last six signs are the Mac's readings of the six single bytes, the same as in
    // singleBytesAboveAscii.
    expected += QStringLiteral("\u00A5\\\u00A0\u00A9\u2122\u2026ソ");
    QCOMPARE(Encodings::MacJapanese().Decode(bytes), expected);
}

void TestEncodings::singleBytesAboveAscii_data() {
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("text");

    // Shift_JIS itself leaves them empty; the Mac and Windows give them
    // characters of their own (Windows's in the private use area).
    QTest::newRow("Shift_JIS") << Encodings::ShiftJIS()
                               << QStringLiteral("\\\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
    QTest::newRow("Mac OS Japanese")
        << Encodings::MacJapanese() << QStringLiteral("\u00A5\\\u00A0\u00A9\u2122\u2026");
    QTest::newRow("Windows-31J") << Encodings::DOSJapanese()
                                 << QStringLiteral("\\\u0080\uF8F0\uF8F1\uF8F2\uF8F3");
}

void TestEncodings::singleBytesAboveAscii() {
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, text);
    // The same six bytes for every row: each expected text has one character per byte, and 0x5C
    // comes first.
    QCOMPARE(encoding.Decode("\x5c\x80\xa0\xfd\xfe\xff"), text);
}

void TestEncodings::emptyPairsGiveBackAsciiTrailBytes_data() {
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // A pair that stands for nothing becomes U+FFFD; a trail byte that is
    // ASCII is then read again on its own, so that it is not lost.
    QTest::newRow("Shift_JIS") << Encodings::ShiftJIS() << QByteArray("\x85\x41\x42\x43")
                               << QStringLiteral("\uFFFDABC");
    QTest::newRow("Shift_JIS user-defined row")
        << Encodings::ShiftJIS() << QByteArray("\xf0\x7e\xf0\x80\n")
        << QStringLiteral("\uFFFD~\uFFFD\n");
    QTest::newRow("Shift_JIS 8-bit trail byte")
        << Encodings::ShiftJIS() << QByteArray("\x85\x9f\x42") << QStringLiteral("\uFFFDB");
    QTest::newRow("Mac OS Japanese")
        << Encodings::MacJapanese() << QByteArray("\x85\x41\x42\x85\x5c")
        << QStringLiteral("\uFFFDAB\uFFFD\u00A5");
    QTest::newRow("Windows-31J") << Encodings::DOSJapanese() << QByteArray("\x85\x41\x42\x43")
                                 << QStringLiteral("\uFFFDABC");
    QTest::newRow("Windows-31J last row")
        << Encodings::DOSJapanese() << QByteArray("\xef\x5c\xef\xfc")
        << QStringLiteral("\uFFFD\\\uFFFD");
    // Bytes 0x21-0x7E are only ever halves of a pair there.
    QTest::newRow("JIS X 0212") << Encodings::JISX0212() << QByteArray("\x22\x21\x30\x21")
                                << QStringLiteral("\uFFFD丂");
}

void TestEncodings::emptyPairsGiveBackAsciiTrailBytes() {
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(encoding.Decode(bytes), text);
}

void TestEncodings::jisX0212Pairs() {
    // ICU pairs mixed with CR LF, a space and DEL: those bytes stand for themselves between pairs.
    const QByteArray bytes = jisX0212Pair(u'丂') + jisX0212Pair(u'丄') + "\r\n" +
                             jisX0212Pair(u'龥') + " \x7f" + jisX0212Pair(u'丅') + "\n";
    QCOMPARE(Encodings::JISX0212().Decode(bytes), QStringLiteral("丂丄\r\n龥 \x7f丅\n"));
}

void TestEncodings::eucJp_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("halfwidth katakana")
        << QByteArray("\x8e\xb1\x8e\xdf\x8e\xa1") << QStringLiteral("ｱﾟ｡");
    // IBM's cent, pound and not signs are no katakana.
    QTest::newRow("vendor's signs after 0x8E")
        << QByteArray("\x8e\xe0\x8e\xe1\x8e\xe2x") << QStringLiteral("\uFFFD\uFFFD\uFFFDx");
    // Lone C1 bytes read as the control code points of the same value.
    QTest::newRow("C1 controls") << QByteArray("\x85\x8d\x90\x9f")
                                 << QStringLiteral("\u0085\u008D\u0090\u009F");
    QTest::newRow("cut characters before line ends")
        << QByteArray("\xa4\n\x8e\r\n\x8f\xb0\nx") << QStringLiteral("\uFFFD\n\uFFFD\r\n\uFFFD\nx");
    QTest::newRow("cut by 0x8E or 0x8F")
        << QByteArray("\xa4\x8e\xb1\x8f\xb0\x8e\xb1\xa4\x8f\xb0\xa1")
        << QStringLiteral("\uFFFDｱ\uFFFDｱ\uFFFD丂");
    QTest::newRow("bytes that start nothing")
        << QByteArray("\xa0\xff\xa4\xa2") << QStringLiteral("\uFFFD\uFFFDあ");
}

void TestEncodings::eucJp() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(Encodings::EUCJapanese().Decode(bytes), text);
}

void TestEncodings::iso2022Jp_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("supplementary kanji")
        << QByteArray("a\x1b$(D0!0\"\x1b$B$3\x1b(Bb") << QStringLiteral("a丂丄こb");
    QTest::newRow("stray byte before line end")
        << QByteArray("\x1b$B$3$\nabc\n") << QStringLiteral("こ\uFFFD\nabc\n");
    QTest::newRow("stray byte before CR LF")
        << QByteArray("\x1b$B$3$\r\nabc") << QStringLiteral("こ\uFFFD\r\nabc");
    QTest::newRow("line end returns to ASCII")
        << QByteArray("\x1b$B$3\n$3") << QStringLiteral("こ\n$3");
    QTest::newRow("stray byte before escape")
        << QByteArray("\x1b$B$\x1b(Bab") << QStringLiteral("\uFFFDab");
    // An ESC that starts no known sequence is one U+FFFD; what follows it is
    // text of the set in force.
    QTest::newRow("unknown escape in ASCII") << QByteArray("abc\x1b[31mred\x1b[0m def")
                                             << QStringLiteral("abc\uFFFD[31mred\uFFFD[0m def");
    QTest::newRow("unknown designation in a two-byte set")
        << QByteArray("\x1b$B$3\x1b$(Q$3$3\x1b$B$3") << QStringLiteral("こ\uFFFDえ僂海\uFFFDこ");
    QTest::newRow("unknown escape in katakana")
        << QByteArray("\x1b(I1\x1b$A1\n1") << QStringLiteral("\uFF71\uFFFD\uFF64\uFF81\uFF71\n1");
    QTest::newRow("malformed escape")
        << QByteArray("\x1b$B$3\x1b$\xb0$3\n") << QStringLiteral("こ\uFFFD\uFFFD\uFFFDこ\n");
    QTest::newRow("escape cut by the end")
        << QByteArray("ab\x1b$(") << QStringLiteral("ab\uFFFD$(");
    QTest::newRow("pair cut by the end") << QByteArray("\x1b$B$3$") << QStringLiteral("こ\uFFFD");
    // ESC $ @ designates the 1978 set; !A reads as the wave dash.
    QTest::newRow("1978 designation") << QByteArray("\x1b$@!A$3\x1b(B") << QStringLiteral("〜こ");
    QTest::newRow("space and tab between pairs")
        << QByteArray("\x1b$B$3 $3\t$\t\x1b(B") << QStringLiteral("こ こ\t\uFFFD\t");
    QTest::newRow("8-bit bytes between pairs")
        << QByteArray("\x1b$B$3\xa4\xa2$3\x1b(B") << QStringLiteral("こ\uFFFD\uFFFDこ");
    // ESC & @ announces the revised JIS X 0208, which reads as the set does:
    // wave dash and dash as the standard maps them, NEC's and IBM's cells
    // empty.
    QTest::newRow("announced revision")
        << QByteArray("\x1b&@\x1b$B!A!=-!y!\x1b(Bx") << QStringLiteral("〜―\uFFFD\uFFFDx");
    QTest::newRow("bare announcement")
        << QByteArray("\x1b&@!A!=-!y!\x1b(Bx") << QStringLiteral("〜―\uFFFD\uFFFDx");
    // Nothing invokes a set designated to G1: SO and SI stay controls.
    QTest::newRow("SO and SI") << QByteArray("a\x0e"
                                             "b\x0f"
                                             "c")
                               << QStringLiteral("a\x0e"
                                                 "b\x0f"
                                                 "c");
    QTest::newRow("SO and SI between pairs")
        << QByteArray("\x1b$B$3\x0e$3\x0f$\x0e\x1b(B") << QStringLiteral("こ\x0eこ\x0f\uFFFD\x0e");
    // The G1 designation is dropped and abc stays ASCII, and SO is kept as a control.
    QTest::newRow("G1 designation") << QByteArray("\x1b$)Cabc\x0e"
                                                  "d")
                                    << QStringLiteral("abc\x0e"
                                                      "d");
    QTest::newRow("G1 designation in a two-byte set")
        << QByteArray("\x1b$B$3\x1b)I$3\x1b-A$3\x1b(B") << QStringLiteral("こここ");
    QTest::newRow("G2 and G3 designations")
        << QByteArray("\x1b.Aa\x1b$+Db\x1b*Bc") << QStringLiteral("abc");
}

void TestEncodings::iso2022Jp() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(Encodings::ISO2022JP().Decode(bytes), text);
}

void TestEncodings::invalidBytesBecomeReplacementCharacters_data() {
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("UTF-8 stray byte") << Encodings::UTF8()
                                      << QByteArray("a\xff"
                                                    "b")
                                      << QStringLiteral("a\uFFFDb");
    // Two bytes of a cut three-byte sequence give a single U+FFFD, and the newline is kept.
    QTest::newRow("UTF-8 cut sequence")
        << Encodings::UTF8() << QByteArray("a\xe3\x81\n") << QStringLiteral("a\uFFFD\n");
    // An encoded surrogate gives one U+FFFD per byte.
    QTest::newRow("UTF-8 surrogate")
        << Encodings::UTF8() << QByteArray("\xed\xa0\x80") << QStringLiteral("\uFFFD\uFFFD\uFFFD");
    QTest::newRow("Shift_JIS lead before line end")
        << Encodings::ShiftJIS() << QByteArray("\x82\nx\x82") << QStringLiteral("\uFFFD\nx\uFFFD");
    QTest::newRow("Mac Japanese lead before line end")
        << Encodings::MacJapanese() << QByteArray("\x82\n") << QStringLiteral("\uFFFD\n");
    QTest::newRow("EUC-JP") << Encodings::EUCJapanese() << QByteArray("\xa4\n\xff")
                            << QStringLiteral("\uFFFD\n\uFFFD");
    QTest::newRow("ISO-2022-JP 8-bit byte") << Encodings::ISO2022JP()
                                            << QByteArray("a\xff"
                                                          "b")
                                            << QStringLiteral("a\uFFFDb");
    QTest::newRow("cp932") << Encodings::DOSJapanese() << QByteArray("\x82\n\x82")
                           << QStringLiteral("\uFFFD\n\uFFFD");
    QTest::newRow("ASCII 8-bit bytes")
        << Encodings::ASCII() << QByteArray("a\x80\xff") << QStringLiteral("a\uFFFD\uFFFD");
    QTest::newRow("JIS X 0212 8-bit byte")
        << Encodings::JISX0212() << QByteArray("\xb0\xa1") << QStringLiteral("\uFFFD\uFFFD");
    QTest::newRow("JIS X 0212 half pair")
        << Encodings::JISX0212() << QByteArray("0\n0") << QStringLiteral("\uFFFD\n\uFFFD");
}

void TestEncodings::invalidBytesBecomeReplacementCharacters() {
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(encoding.Decode(bytes), text);
}

void TestEncodings::asciiBytesStandForThemselves_data() {
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QByteArray controls;
    QByteArray ascii;
    // All 128 byte values in order, so a byte's index in ascii equals its value; controls keeps
    // only 0x00-0x1F and 0x7F.
    for (int byte = 0; byte < 0x80; ++byte) {
        if (byte < 0x20 || byte == 0x7F)
            controls += char(byte);
        ascii += char(byte);
    }
    const QString asciiText = QString::fromLatin1(ascii);
    QTest::newRow("UTF-8") << Encodings::UTF8() << ascii << asciiText;
    QTest::newRow("Shift_JIS") << Encodings::ShiftJIS() << ascii << asciiText;
    QTest::newRow("EUC-JP") << Encodings::EUCJapanese() << ascii << asciiText;
    QTest::newRow("Windows-31J") << Encodings::DOSJapanese() << ascii << asciiText;
    QTest::newRow("ASCII") << Encodings::ASCII() << ascii << asciiText;
    QString macText = asciiText;
    macText[0x5C] = u'\u00A5';
    QTest::newRow("Mac OS Japanese") << Encodings::MacJapanese() << ascii << macText;
    // Bytes 0x21-0x7E are halves of characters there; ESC starts escape
    // sequences in ISO-2022-JP.
    QTest::newRow("JIS X 0212") << Encodings::JISX0212() << controls
                                << QString::fromLatin1(controls);
    QByteArray iso2022Bytes = ascii;
    // Removes ESC at index 0x1B, which is only right because index and byte value agree.
    iso2022Bytes.remove(0x1B, 1);
    QTest::newRow("ISO-2022-JP") << Encodings::ISO2022JP() << iso2022Bytes
                                 << QString::fromLatin1(iso2022Bytes);
}

void TestEncodings::asciiBytesStandForThemselves() {
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(encoding.Decode(bytes), text);
    // Empty input gives an empty string in every encoding.
    QCOMPARE(encoding.Decode(QByteArray()), QString());
}

void TestEncodings::charactersStraddleChunks_data() {
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const QString text = QStringLiteral("漢字・かな\r\nx\n");
    const QString withHalfWidth = text + QStringLiteral("ｶﾅ");
    const QString utf8Text = withHalfWidth + QStringLiteral("é😀");
    QTest::newRow("UTF-8") << Encodings::UTF8() << IcuEncode("UTF-8", utf8Text) << utf8Text;
    const QString shiftJisText = withHalfWidth + QStringLiteral("〜");
    // Ending on a lead byte, after an empty pair whose trail byte is read
    // again.
    const QByteArray shiftJis = IcuEncode("ibm-943_P130-1999", shiftJisText) + "\x85\x41\x82";
    QTest::newRow("Shift_JIS") << Encodings::ShiftJIS() << shiftJis
                               << shiftJisText + QStringLiteral("\uFFFDA\uFFFD");
    QTest::newRow("Mac OS Japanese")
        << Encodings::MacJapanese() << shiftJis << shiftJisText + QStringLiteral("\uFFFDA\uFFFD");
    // Ending on a supplementary kanji cut short.
    const QString eucText = withHalfWidth + QStringLiteral("丂");
    QTest::newRow("EUC-JP") << Encodings::EUCJapanese()
                            << IcuEncode("EUC-JP", eucText) + "\xa1\xc1\x8f\xb0"
                            << eucText + QStringLiteral("〜\uFFFD");
    // 0! and 0" are two kanji, and the lone 0 at the end gives U+FFFD.
    QTest::newRow("JIS X 0212") << Encodings::JISX0212() << QByteArray("0!\r\n0\"0")
                                << QStringLiteral("丂\r\n丄\uFFFD");
    // Escape sequences straddle the seams too.
    const QString isoText = text + QStringLiteral("丂a");
    QTest::newRow("ISO-2022-JP") << Encodings::ISO2022JP()
                                 << IcuEncode("ISO-2022-JP-1", isoText) +
                                        "\x1b&@\x1b$B!=\x1b)I\x1b(Bx\x0e"
                                 << isoText + QStringLiteral("―x\x0e");
    const QString windowsText = withHalfWidth + QStringLiteral("①");
    QTest::newRow("Windows-31J") << Encodings::DOSJapanese()
                                 << IcuEncode("windows-31j", windowsText) << windowsText;
}

// Every chunk size up to a few bytes puts a seam inside some character.
void TestEncodings::charactersStraddleChunks() {
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // Sizes 1 to 5 put a seam inside every character here, up to the four-byte ones.
    for (qsizetype chunkSize = 1; chunkSize <= 5; ++chunkSize) {
        // A new decoder for each size, so nothing is left over from the previous pass; the whole
        // buffer is then decoded in one go as well.
        const auto decoder = platform::OpenTextDecoder(encoding);
        QCOMPARE(platform::DecodeInChunks(*decoder, bytes, chunkSize), text);
    }
    QCOMPARE(encoding.Decode(bytes), text);
}

// UTF-8 reaches a pane without a detour through UTF-16; what it shows must be
// what the decoder makes of the same bytes, replacement for replacement.
void TestEncodings::utf8RepairMatchesTheDecoder_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Each row is just a name and its bytes; the expected result comes from the decoder itself.
    const auto row = [](const char* name, QByteArray bytes) { QTest::newRow(name) << bytes; };
    row("well-formed, all lengths", QByteArray("a\xc3\xa9\xe3\x81\x82\xf0\x9f\x98\x80z"));
    // The smallest and largest value of each length, and the values on either side of the
    // surrogate range.
    row("limits", QByteArray("\xc2\x80\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80"
                             "\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf"));
    row("byte order mark", QByteArray("\xef\xbb\xbfx"));
    row("NUL", QByteArray("a\0b", 3));
    row("stray trail bytes", QByteArray("\x80\xbf\x80x"));
    row("C0 and C1 leads", QByteArray("\xc0\x80\xc1\xbf"));
    row("overlong three bytes", QByteArray("\xe0\x80\x80\xe0\x9f\xbf"));
    row("overlong four bytes", QByteArray("\xf0\x80\x80\x80\xf0\x8f\xbf\xbf"));
    row("surrogates", QByteArray("\xed\xa0\x80\xed\xbf\xbf"));
    row("past U+10FFFF", QByteArray("\xf4\x90\x80\x80\xf5\x80\x80\x80"));
    row("five and six bytes", QByteArray("\xf8\x88\x80\x80\x80\xfc\x84\x80\x80\x80\x80"));
    row("FE and FF", QByteArray("\xfe\xff"));
    row("cut by ASCII", QByteArray("\xe3\x81"
                                   "a\xf0\x9f\x98"
                                   "b\xc3"
                                   "c"));
    row("cut by a lead", QByteArray("\xe3\xe3\x81\x82\xf0\x9f\xc3\xa9"));
    row("cut by a line end", QByteArray("\xe3\x81\r\n\xf0\n"));
    row("cut at the end, three of four", QByteArray("x\xf0\x9f\x98"));
    row("cut at the end, one of two", QByteArray("x\xc3"));
    row("lone lead at the end", QByteArray("\xe3"));
    // Each extra trail byte after a complete character is a fault on its own.
    row("too many trails", QByteArray("\xc3\xa9\xa9\xe3\x81\x82\x82"));
    row("empty", QByteArray());
    // Long ASCII runs go eight bytes at a time: faults just inside and
    // just after such a word.
    row("fault after a word", QByteArray("abcdefgh\xff"));
    row("fault inside a word", QByteArray("abcdefg\xff"
                                          "hijklmnop\xe3\x81\x82"
                                          "qrstuvw\x80"));
}

void TestEncodings::utf8RepairMatchesTheDecoder() {
    QFETCH(QByteArray, bytes);
    // Compared as UTF-8 bytes, so replacements must match in number and position.
    QCOMPARE(RepairedUtf8(bytes), Encodings::UTF8().Decode(bytes).toUtf8());
}

// Random bytes, most of them of the kinds that start, go on or break a
// sequence, so that every way a sequence can go wrong turns up.
void TestEncodings::utf8RepairMatchesTheDecoderOnRandomBytes() {
    // ASCII, a line end, the edges of the trail byte range, and leads of each length, including
    // ones that are never valid.
    static const unsigned char kinds[] = {'a',  '\n', 0x80, 0x8f, 0x90, 0x9f, 0xa0,
                                          0xbf, 0xc0, 0xc2, 0xdf, 0xe0, 0xe1, 0xed,
                                          0xef, 0xf0, 0xf1, 0xf4, 0xf5, 0xff};
    // A fixed seed makes every run draw the same inputs.
    QRandomGenerator random(18);
    for (int round = 0; round < 20000; ++round) {
        // Lengths 1 to 23, because the upper bound of bounded is exclusive; one byte in four is
        // fully random, the rest come from kinds.
        QByteArray bytes(random.bounded(1, 24), Qt::Uninitialized);
        for (char& byte : bytes)
            byte = char(random.bounded(4) == 0 ? random.bounded(256)
                                               : kinds[random.bounded(int(std::size(kinds)))]);
        const QByteArray expected = Encodings::UTF8().Decode(bytes).toUtf8();
        // The failing input is printed in hex so the case can be added as a fixed row.
        if (RepairedUtf8(bytes) != expected)
            QFAIL(qPrintable(
                QStringLiteral("differs for %1").arg(QString::fromLatin1(bytes.toHex(' ')))));
    }
}

// A decoder that fails on its second chunk.
class FailingDecoder : public platform::TextDecoder {
public:
    // Ignores the final-chunk flag and copies each chunk as Latin-1; on the second call it appends
    // nothing and fails.
    bool Decode(QByteArrayView chunk, bool, QString& text) override {
        if (++chunks_ == 2)
            return false;
        text += QString::fromLatin1(chunk);
        return true;
    }

private:
    // Counts calls to Decode, so the second call can be the one that fails.
    int chunks_ = 0;
};

void TestEncodings::failedDecoderIsNoEndOfText() {
    FailingDecoder decoder;
    // "abcdefgh" in chunks of 3 is abc, def and gh. The second chunk fails, so the result is abc
    // and one U+FFFD, and gh is never added.
    QCOMPARE(platform::DecodeInChunks(decoder, "abcdefgh", 3), QStringLiteral("abc\uFFFD"));
}

void TestEncodings::decodesLargeInput() {
    // One 10 MB line of three-byte characters, and the same in Shift_JIS.
    const QString line = QString(u'漢').repeated(10 * 1024 * 1024 / 3);
    QCOMPARE(Encodings::UTF8().Decode(line.toUtf8()), line);
    QCOMPARE(Encodings::ShiftJIS().Decode(IcuEncode("Shift_JIS", line)), line);
}

QTEST_GUILESS_MAIN(TestEncodings)
#include "test_encodings.moc"
