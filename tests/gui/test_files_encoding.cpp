// The encoding menu of each pane: its eight rows, each showing the pane's
// kept bytes decoded again (edits made since replaced), the font of the ASCII
// row, and the banner that tells equal texts after loads and encoding
// choices but not after edits.

#include "AppTestMain.h"
#include "FilesTestSupport.h"
#include "IcuEncode.h"

using namespace files_test;

namespace {

// Row captions of the encoding menu, in menu order. A row's index is the number passed to
// ChooseEncoding and the value encodingMode reports, so any change to the menu's order must be
// made here too.
const QStringList kRows = {
    QStringLiteral("UTF-8"),
    QStringLiteral("日本語 ShiftJIS"),
    QStringLiteral("日本語 MacOS"),
    QStringLiteral("日本語 EUC"),
    QStringLiteral("日本語 ShiftJIS-X0212"),
    QStringLiteral("日本語 ISO 2022-JP"),
    QStringLiteral("日本語 Windows(DOS)"),
    QStringLiteral("ASCII"),
};

// Two lines ending in a newline. IcuEncode turns them into each row's encoding, and each row must
// decode them back to this same string. Some rows append their own extras.
const QString kJapanese = QStringLiteral("日本語のテキスト\n二行目：漢字とかな\n");

} // namespace

// Every slot gets a new window from init. All slots share one temporary folder for the files they
// write.
class TestEncodingMenus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void opensWithUtf8Rows();
    void eachRowShowsTheKeptBytes_data();
    void eachRowShowsTheKeptBytes();
    void choosingAgainReplacesEdits();
    void defaultTextIsReadAgain();
    void bannerFollowsLoadsAndEncodingsOnly();
    void shiftJisRowsMatchUtf8_data();
    void shiftJisRowsMatchUtf8();
    void jisRowsMatchShiftJis_data();
    void jisRowsMatchShiftJis();

private:
    // Loads through setTextBox with the pane's own title box, which is the call a real load makes.
    void load(const QString& path, int pane) {
        window_->setTextBox(Item(path), pane, window_->titleBox(pane));
    }

    QTemporaryDir dir_;
    DiffWin* window_ = nullptr;
};

// Checks the folder was made, because every WriteFile call below writes into it.
void TestEncodingMenus::initTestCase() {
    QVERIFY(dir_.isValid());
}

// A new window per slot, so no chosen row, kept bytes or banner state carries over from the slot
// before.
void TestEncodingMenus::init() {
    window_ = FreshWindow();
}

void TestEncodingMenus::opensWithUtf8Rows() {
    for (int pane = 0; pane < 2; ++pane) {
        platform::BevelButton* menu = window_->TEBmenu(pane);
        // Eight rows, one for each entry of kRows.
        QCOMPARE(menu->ListCount(), 8);
        for (int row = 0; row < 8; ++row)
            QCOMPARE(menu->List(row), kRows.at(row));
        QCOMPARE(menu->MenuValue(), 0);
        QCOMPARE(menu->Caption(), QStringLiteral("UTF-8"));
        // The System font is the font of every row except ASCII (row 7).
        QCOMPARE(window_->txtBox(pane)->TextFont(), QStringLiteral("System"));
        // The default text's UTF-8 bytes are the pane's kept bytes.
        QCOMPARE(DiffWinInspector::textClone(*window_, pane),
                 window_->txtBox(pane)->Text().toUtf8());
        // The help tag is compared character for character, with "\r" between its three parts, so
        // any change to the window's tag must be copied here.
        QCOMPARE(
            window_->txtBox(pane)->HelpTag(),
            QStringLiteral(
                "ここへファイルをドロップすると、この領域の内容がファイルの内容に置き換わります。\r"
                "（複数ファイルドロップ可能）\r（ウィンドウ内はどこへでもドロップ可能）"));
    }
    // A new window starts with the banner hidden.
    QVERIFY(!window_->SameFilm()->Visible());
}

// For each row: the bytes written to the file, and the text that row must show after it is chosen.
void TestEncodingMenus::eachRowShowsTheKeptBytes_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // Appended for rows 1 and 2 only. Its backslash is where they part: row 1 shows it back as
    // written, and row 2 must show "¥" instead, and also "©" for the trailing 0xfd byte.
    const QString ascii = QStringLiteral("plain ASCII\n~\\\n");
    QTest::newRow("UTF-8") << 0 << kJapanese.toUtf8() << kJapanese;
    QTest::newRow("Shift_JIS") << 1 << IcuEncode("Shift_JIS", kJapanese + ascii)
                               << kJapanese + ascii;
    QTest::newRow("Mac OS Japanese") << 2 << IcuEncode("Shift_JIS", kJapanese + ascii) + "\xfd"
                                     << kJapanese + QStringLiteral("plain ASCII\n~¥\n©");
    QTest::newRow("EUC-JP") << 3 << IcuEncode("EUC-JP", kJapanese) << kJapanese;
    // These bytes are written literally rather than through IcuEncode, and the row must show
    // exactly the two characters given.
    QTest::newRow("JIS X 0212") << 4 << QByteArray("0!0\"\n") << QStringLiteral("丂丄\n");
    QTest::newRow("ISO-2022-JP") << 5 << IcuEncode("ISO-2022-JP", kJapanese) << kJapanese;
    // "①" is added so the cp932 row has to read a character beyond kJapanese.
    QTest::newRow("cp932") << 6 << IcuEncode("cp932", kJapanese + QStringLiteral("①\n"))
                           << kJapanese + QStringLiteral("①\n");
    // Each of the three bytes that are not ASCII becomes its own U+FFFD, so three replacement
    // characters stand before the newline.
    QTest::newRow("ASCII") << 7 << QByteArray("ascii \xe6\x97\xa5\n")
                           << QStringLiteral("ascii \uFFFD\uFFFD\uFFFD\n");
}

void TestEncodingMenus::eachRowShowsTheKeptBytes() {
    QFETCH(int, row);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    load(WriteFile(dir_, QStringLiteral("encoded.txt"), bytes), 1);

    // The row is chosen after the load, so this proves that choosing a row decodes bytes already
    // kept, not only files read later.
    ChooseEncoding(window_, 1, row);
    QCOMPARE(window_->txtBox(1)->Text(), text);
    QCOMPARE(window_->TEBmenu(1)->Caption(), kRows.at(row));
    QCOMPARE(DiffWinInspector::encodingMode(*window_, 1), row);
    // Only row 7 switches the font to Monaco.
    QCOMPARE(window_->txtBox(1)->TextFont(),
             row == 7 ? QStringLiteral("Monaco") : QStringLiteral("System"));
    // Choosing a row never rewrites the kept bytes; they stay exactly as they were in the file.
    QCOMPARE(DiffWinInspector::textClone(*window_, 1), bytes);
    // The other pane keeps its row.
    QCOMPARE(window_->TEBmenu(0)->Caption(), QStringLiteral("UTF-8"));
    QCOMPARE(DiffWinInspector::encodingMode(*window_, 0), 0);

    // A file loaded later is shown in the chosen row too.
    load(WriteFile(dir_, QStringLiteral("again.txt"), bytes), 1);
    // The second file is decoded with the row still chosen, giving the same text as the first.
    QCOMPARE(window_->txtBox(1)->Text(), text);
}

void TestEncodingMenus::choosingAgainReplacesEdits() {
    const QByteArray bytes = IcuEncode("Shift_JIS", kJapanese);
    load(WriteFile(dir_, QStringLiteral("sjis.txt"), bytes), 0);
    // Shift_JIS bytes read as UTF-8 contain U+FFFD. This text is kept as the reference for the
    // later return to row 0.
    const QString asUtf8 = window_->txtBox(0)->Text();
    QVERIFY(asUtf8.contains(QChar(0xFFFD)));

    ChooseEncoding(window_, 0, 1);
    QCOMPARE(window_->txtBox(0)->Text(), kJapanese);
    window_->txtBox(0)->setFocus();
    QTest::keyClicks(window_->txtBox(0), QStringLiteral("typed"));
    QVERIFY(window_->txtBox(0)->Text().contains(QStringLiteral("typed")));

    // Row 0 gives back exactly asUtf8, without "typed": the text is rebuilt from the kept bytes,
    // so the edit is dropped.
    ChooseEncoding(window_, 0, 0);
    QCOMPARE(window_->txtBox(0)->Text(), asUtf8);
    // Choosing row 1 a second time gives kJapanese again, also without the edit.
    ChooseEncoding(window_, 0, 1);
    QCOMPARE(window_->txtBox(0)->Text(), kJapanese);
    QCOMPARE(window_->txtBox(0)->TextFont(), QStringLiteral("System"));
}

// The default text has kept bytes as well (its UTF-8, as opensWithUtf8Rows checks), so rows decode
// it again too.
void TestEncodingMenus::defaultTextIsReadAgain() {
    const QString original = window_->txtBox(0)->Text();
    ChooseEncoding(window_, 0, 7);
    QCOMPARE(window_->txtBox(0)->TextFont(), QStringLiteral("Monaco"));
    const QString asAscii = window_->txtBox(0)->Text();
    QVERIFY(asAscii.contains(QChar(0xFFFD)));
    // The ASCII row replaces characters but keeps every newline, so the line count stays the same.
    QCOMPARE(asAscii.count(QLatin1Char('\n')), original.count(QLatin1Char('\n')));
    ChooseEncoding(window_, 0, 0);
    QCOMPARE(window_->txtBox(0)->Text(), original);
    QCOMPARE(window_->txtBox(0)->TextFont(), QStringLiteral("System"));
}

void TestEncodingMenus::bannerFollowsLoadsAndEncodingsOnly() {
    const QString same = WriteFile(dir_, QStringLiteral("same.txt"), kJapanese.toUtf8());
    // After one load the other pane still holds its default text, so the banner stays hidden.
    // Loading the same file into both panes shows it.
    load(same, 0);
    QVERIFY(!window_->SameFilm()->Visible());
    load(same, 1);
    QVERIFY(window_->SameFilm()->Visible());

    // Edits leave the banner as it is, whatever they do to the texts.
    window_->txtBox(1)->SetText(QStringLiteral("edited"));
    QVERIFY(window_->SameFilm()->Visible());

    // Choosing a row shows the kept bytes again: the texts are equal once more.
    ChooseEncoding(window_, 1, 0);
    QVERIFY(window_->SameFilm()->Visible());
    // Pane 1 decodes kJapanese as ASCII and gets U+FFFD while pane 0 stays UTF-8, so the texts
    // differ and the banner hides.
    ChooseEncoding(window_, 1, 7);
    QVERIFY(!window_->SameFilm()->Visible());
    // Making the texts equal by an edit leaves the banner hidden.
    window_->txtBox(1)->SetText(window_->txtBox(0)->Text());
    QVERIFY(!window_->SameFilm()->Visible());
    // Pane 1 is rebuilt from the same bytes as pane 0 in the same row, so the banner shows again.
    ChooseEncoding(window_, 1, 0);
    QVERIFY(window_->SameFilm()->Visible());
    ChooseEncoding(window_, 0, 7);
    QVERIFY(!window_->SameFilm()->Visible());
    // Both panes decode the same bytes as ASCII, so their texts are equal and the banner shows.
    ChooseEncoding(window_, 1, 7);
    QVERIFY(window_->SameFilm()->Visible());

    // Texts of equal length that differ.
    load(WriteFile(dir_, QStringLiteral("left.txt"), "abc\n"), 0);
    load(WriteFile(dir_, QStringLiteral("right.txt"), "abd\n"), 1);
    // The texts have equal length but differ in one byte, and the banner must hide; equal lengths
    // alone do not make it show.
    QVERIFY(!window_->SameFilm()->Visible());
}

void TestEncodingMenus::shiftJisRowsMatchUtf8_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("utf8Text");

    // What a Shift_JIS file with a wave dash, a minus sign and a horizontal
    // bar says, written in UTF-8 by a program that follows JIS X 0208, the
    // Mac or Windows.
    QTest::newRow("Shift_JIS") << 1 << kJapanese + QStringLiteral("〜−―\n");
    QTest::newRow("Mac OS Japanese") << 2 << kJapanese + QStringLiteral("〜−—\n");
    QTest::newRow("Windows(DOS)") << 6 << kJapanese + QStringLiteral("～－―\n");
}

// Pane 0 gets Shift_JIS bytes plus the three characters named in the data comment, and pane 1 gets
// the row's UTF-8 text. The banner must then show across the two encodings, so it compares decoded
// texts, not bytes.
void TestEncodingMenus::shiftJisRowsMatchUtf8() {
    QFETCH(int, row);
    QFETCH(QString, utf8Text);
    load(WriteFile(dir_, QStringLiteral("sjis.txt"),
                   IcuEncode("Shift_JIS", kJapanese) + "\x81\x60\x81\x7c\x81\x5c\n"),
         0);
    load(WriteFile(dir_, QStringLiteral("utf8.txt"), utf8Text.toUtf8()), 1);
    ChooseEncoding(window_, 0, row);
    QCOMPARE(window_->txtBox(0)->Text(), utf8Text);
    QVERIFY(window_->SameFilm()->Visible());
}

// Each row's bytes add the five characters named below, in that row's encoding. Each row must read
// them as the same code points that the Shift_JIS row (row 1) gives pane 0.
void TestEncodingMenus::jisRowsMatchShiftJis_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("bytes");

    // The wave dash, the double vertical line, the minus, the cent sign and
    // the horizontal bar, which Windows or the Mac read otherwise.
    QTest::newRow("EUC-JP") << 3
                            << IcuEncode("EUC-JP", kJapanese) +
                                   "\xa1\xc1\xa1\xc2\xa1\xdd\xa1\xf1\xa1\xbd\n";
    QTest::newRow("ISO-2022-JP") << 5
                                 << IcuEncode("ISO-2022-JP", kJapanese) +
                                        "\x1b$B!A!B!]!q!=\x1b(B\n";
}

void TestEncodingMenus::jisRowsMatchShiftJis() {
    QFETCH(int, row);
    QFETCH(QByteArray, bytes);
    load(
        WriteFile(dir_, QStringLiteral("sjis.txt"),
                  IcuEncode("Shift_JIS", kJapanese) + "\x81\x60\x81\x61\x81\x7c\x81\x91\x81\x5c\n"),
        0);
    load(WriteFile(dir_, QStringLiteral("other.txt"), bytes), 1);
    ChooseEncoding(window_, 0, 1);
    // Pane 0 is read in row 1 and pane 1 in the tested row. Both must give the same text, so the
    // banner shows with its full caption.
    ChooseEncoding(window_, 1, row);
    QCOMPARE(window_->txtBox(1)->Text(), kJapanese + QStringLiteral("〜‖−¢―\n"));
    QVERIFY(window_->SameFilm()->Visible());
    QCOMPARE(window_->SameFilm()->Caption(), QStringLiteral("All lines same !!"));
}

PARAVUE_APP_TEST_MAIN(TestEncodingMenus)
#include "test_files_encoding.moc"
