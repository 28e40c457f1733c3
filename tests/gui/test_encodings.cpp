// The eight encodings a pane can show its bytes in: fixtures are encoded
// here with ICU, so that each row is checked against an independent encoder.

#include <QTest>

#include "IcuEncode.h"
#include "TextEncoding.h"

using platform::TextEncoding;
namespace Encodings = platform::Encodings;

Q_DECLARE_METATYPE(platform::TextEncoding)

namespace {

// The two bytes of a character of the supplementary kanji set, as ICU's
// ISO-2022-JP-2 encoder writes them after the designation ESC $ ( D.
QByteArray jisX0212Pair(char16_t character) {
    const QByteArray encoded = IcuEncode("ISO-2022-JP-2", QString(QChar(character)));
    const qsizetype at = encoded.indexOf("\x1b$(D");
    if (at < 0)
        qFatal("U+%04X is not in the supplementary kanji set", unsigned(character));
    return encoded.mid(at + 4, 2);
}

const QString kJapanese =
    QStringLiteral("テキスト比較 (ver 1.0)\r\n漢字・かな「記号」\n\nend\t~\\");
const QString kHalfWidth = QStringLiteral("ｶﾀｶﾅ\n");
const QString kAscii = QStringLiteral("plain text\r\nline 2\n\t~\\ end");

} // namespace

class TestEncodings : public QObject {
    Q_OBJECT

private slots:
    void roundTripsTextEncodedByIcu_data();
    void roundTripsTextEncodedByIcu();
    void macJapaneseSingleBytes();
    void jisX0212Pairs();
    void invalidBytesBecomeReplacementCharacters_data();
    void invalidBytesBecomeReplacementCharacters();
    void keepsNulBytesAndLineEnds_data();
    void keepsNulBytesAndLineEnds();
    void decodesLargeInput();
};

void TestEncodings::roundTripsTextEncodedByIcu_data() {
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const QString withHalfWidth = kJapanese + kHalfWidth;
    const QString utf8Text = withHalfWidth + QStringLiteral("é 😀");
    QTest::newRow("UTF-8") << Encodings::UTF8() << IcuEncode("UTF-8", utf8Text) << utf8Text;
    QTest::newRow("Shift_JIS") << Encodings::ShiftJIS() << IcuEncode("Shift_JIS", withHalfWidth)
                               << withHalfWidth;
    QTest::newRow("EUC-JP") << Encodings::EUCJapanese() << IcuEncode("EUC-JP", withHalfWidth)
                            << withHalfWidth;
    QTest::newRow("ISO-2022-JP") << Encodings::ISO2022JP() << IcuEncode("ISO-2022-JP", kJapanese)
                                 << kJapanese;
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

void TestEncodings::macJapaneseSingleBytes() {
    // 0x83 0x5C is katakana "so": its 0x5C is a trail byte and no yen sign.
    const QByteArray bytes = IcuEncode("Shift_JIS", kJapanese) + "\x5c\x80\xa0\xfd\xfe\xff\x83\x5c";
    QString expected = kJapanese;
    expected.replace(u'\\', u'\u00A5');
    expected += QStringLiteral("\u00A5\\\u00A0\u00A9\u2122\u2026ソ");
    QCOMPARE(Encodings::MacJapanese().Decode(bytes), expected);
    // Shift_JIS itself knows none of the Mac single bytes.
    QCOMPARE(Encodings::ShiftJIS().Decode("\x5c\x80\xa0\xfd\xfe\xff"),
             QStringLiteral("\\\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"));
}

void TestEncodings::jisX0212Pairs() {
    const QByteArray bytes = jisX0212Pair(u'丂') + jisX0212Pair(u'丄') + "\r\n" +
                             jisX0212Pair(u'龥') + " \x7f" + jisX0212Pair(u'丅') + "\n";
    QCOMPARE(Encodings::JISX0212().Decode(bytes), QStringLiteral("丂丄\r\n龥 \x7f丅\n"));
}

void TestEncodings::invalidBytesBecomeReplacementCharacters_data() {
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("UTF-8 stray byte") << Encodings::UTF8()
                                      << QByteArray("a\xff"
                                                    "b")
                                      << QStringLiteral("a\uFFFDb");
    QTest::newRow("UTF-8 cut sequence")
        << Encodings::UTF8() << QByteArray("a\xe3\x81\n") << QStringLiteral("a\uFFFD\n");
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
    QTest::newRow("cp932") << Encodings::DOSJapanese() << QByteArray("\xfd\x82")
                           << QStringLiteral("\uFFFD\uFFFD");
    QTest::newRow("ASCII 8-bit bytes")
        << Encodings::ASCII() << QByteArray("a\x80\xff") << QStringLiteral("a\uFFFD\uFFFD");
    QTest::newRow("JIS X 0212 8-bit byte")
        << Encodings::JISX0212() << QByteArray("\xb0\xa1") << QStringLiteral("\uFFFD\uFFFD");
    QTest::newRow("JIS X 0212 half pair")
        << Encodings::JISX0212() << QByteArray("0\n0") << QStringLiteral("\uFFFD\n\uFFFD");
    QTest::newRow("JIS X 0212 unassigned pair")
        << Encodings::JISX0212() << QByteArray("\x22\x21") << QStringLiteral("\uFFFD");
}

void TestEncodings::invalidBytesBecomeReplacementCharacters() {
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(encoding.Decode(bytes), text);
}

void TestEncodings::keepsNulBytesAndLineEnds_data() {
    QTest::addColumn<TextEncoding>("encoding");
    for (TextEncoding encoding :
         {Encodings::UTF8(), Encodings::ShiftJIS(), Encodings::MacJapanese(),
          Encodings::EUCJapanese(), Encodings::JISX0212(), Encodings::ISO2022JP(),
          Encodings::DOSJapanese(), Encodings::ASCII()})
        QTest::addRow("row %d", int(encoding.GetKind())) << encoding;
}

void TestEncodings::keepsNulBytesAndLineEnds() {
    QFETCH(TextEncoding, encoding);
    const QByteArray bytes("\0\r\n\0\r\n\t", 7);
    QCOMPARE(encoding.Decode(bytes), QString::fromLatin1(bytes));
    QCOMPARE(encoding.Decode(QByteArray()), QString());
}

void TestEncodings::decodesLargeInput() {
    // One 10 MB line of three-byte characters, and the same in Shift_JIS.
    const QString line = QString(u'漢').repeated(10 * 1024 * 1024 / 3);
    QCOMPARE(Encodings::UTF8().Decode(line.toUtf8()), line);
    QCOMPARE(Encodings::ShiftJIS().Decode(IcuEncode("Shift_JIS", line)), line);
}

QTEST_GUILESS_MAIN(TestEncodings)
#include "test_encodings.moc"
