// The text area that the panes are made of: one pane line per text line
// whatever the text holds, the text read back as it was set, line starts that
// follow every edit, UTF-16 offsets, the change event, scroll positions, the
// line and point offsets, and what screen readers are given.

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextBoundaryFinder>

#include "PaneTestWindow.h"
#include "TextArea.h"
#include "TextAreaAccessible.h"
#include "TextChunkSize.h"

using platform::TextArea;

namespace {

QString Lines(int count, const QString& prefix = QStringLiteral("line ")) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << prefix + QString::number(i);
    return lines.join(QLatin1Char('\n'));
}

// The pane's own count of lines.
int LineCount(const TextArea& pane) {
    // The component counts the empty line after a trailing LF, so "a\n" counts 2. This matches
    // what QString::split gives for the same text.
    return static_cast<int>(pane.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT));
}

// Every line of the pane starts where the text read back says, and the
// comparison's views hold the same lines.
void VerifyLinesMatchTheText(const TextArea& pane) {
    // Splitting the read-back text on LF gives one entry per pane line. The checks that follow
    // compare that split with the pane's count, its line starts and its UTF-8 line views.
    const QString text = pane.Text();
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(LineCount(pane), lines.size());
    const TextArea::LineViews views = pane.Lines();
    QCOMPARE(views.lines.size(), std::size_t(lines.size()));
    // Each start moves past the line's UTF-16 length plus one for its LF. For "ab\ncd" the starts
    // are 0 and 3.
    int start = 0;
    for (int k = 0; k < lines.size(); ++k) {
        QCOMPARE(pane.CharPosAtLineNum(k), start);
        const std::string_view view = views.lines[std::size_t(k)];
        // The views hold UTF-8 bytes, so each one is decoded before it is compared with the UTF-16
        // line.
        QCOMPARE(QString::fromUtf8(view.data(), qsizetype(view.size())), lines[k]);
        start += int(lines[k].size()) + 1;
    }
    QCOMPARE(pane.Length(), text.size());
    // Asking for the line one past the last gives the text's length, not an error or zero.
    QCOMPARE(pane.CharPosAtLineNum(int(lines.size())), text.size());
}

} // namespace

// Every slot shares one window and its pane. The init slot empties the text and zeroes the change
// count before each test, so tests do not depend on their order.
class TestTextArea : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void onlyLineEndsStartLines_data();
    void onlyLineEndsStartLines();
    void bytesDecodeStraightIntoThePane_data();
    void bytesDecodeStraightIntoThePane();
    void lineStartsFollowEdits_data();
    void lineStartsFollowEdits();
    void pastedTextKeepsItsCharactersAndLines();
    void copyAndUndoKeepTheOriginals();
    void offsetsCountUtf16CodeUnits();
    void settingTextRaisesOneChange();
    void changeIsToldBeforeAndAfter_data();
    void changeIsToldBeforeAndAfter();
    void scrollPositionIsClampedToTheText();
    void lineStartOffsets();
    void pointOffsetsFollowTheLinesOnScreen();
    void largeTextKeepsItsLines();
    void monospaceRequestStaysMonospace();
    void sidewaysRangeFollowsTheLinesAfterResizes();
    void screenReadersGetNameAndText();
    void lineBreakMarksFallBetweenTheRightBytes();
    void typingAtTheEndOfALongText_data();
    void typingAtTheEndOfALongText();
    void caretStaysOnInVeryLongLines();

private:
    // Both pointers are set once in initTestCase and stay null until then.
    PaneWindow* win_ = nullptr;
    TextArea* pane_ = nullptr;
};

void TestTextArea::initTestCase() {
    win_ = platform::Window::Implicit<PaneWindow>();
    pane_ = win_->pane;
    // Scroll, point and scrollbar checks need a laid-out, shown viewport, so the whole run waits
    // for the window to be exposed.
    QVERIFY(QTest::qWaitForWindowExposed(win_));
}

void TestTextArea::init() {
    pane_->SetText(QString());
    // SetText itself raises one change, so the count is zeroed after the text is emptied, not
    // before.
    win_->changes = 0;
}

void TestTextArea::onlyLineEndsStartLines_data() {
    // Each row gives the text that is set, the text Text() must read back, and the pane's line
    // count. Only CR, LF and CR LF end a line.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // Text() read back
    QTest::addColumn<int>("lines");
    const QString odd = QStringLiteral("a\u2028b\u2029c\fd\ve\u0085f\u00a0g\uFDD0h\uFDD1i\tj");
    // A lone CR reads back as LF. The trailing CR leaves an empty third line.
    QTest::newRow("CR") << QStringLiteral("a\rb\r") << QStringLiteral("a\nb\n") << 3;
    QTest::newRow("LF") << QStringLiteral("a\nb") << QStringLiteral("a\nb") << 2;
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n\r\nc") << QStringLiteral("a\nb\n\nc") << 4;
    // LF followed by CR is two line ends, not one pair. "a\n\rb" becomes "a\n\nb", which has 3
    // lines.
    QTest::newRow("LF CR is two") << QStringLiteral("a\n\rb") << QStringLiteral("a\n\nb") << 3;
    QTest::newRow("separators and controls stay in their line")
        << odd + QStringLiteral("\nz") << odd + QStringLiteral("\nz") << 2;
    // Empty text still has one, empty, line.
    QTest::newRow("empty") << QString() << QString() << 1;
    // Text set in code reaches the pane in pieces: a CR LF or a surrogate
    // pair split between two pieces stays one.
    const QString filler(platform::kTextChunkSize - 1, QLatin1Char('x'));
    // With kTextChunkSize - 1 filler characters, the CR is the last unit of the first piece and
    // the LF is the first unit of the next. In the row below, the high surrogate ends the first
    // piece in the same way.
    QTest::newRow("CR LF across pieces")
        << filler + QStringLiteral("\r\ny") << filler + QStringLiteral("\ny") << 2;
    QTest::newRow("surrogate pair across pieces")
        << filler + QStringLiteral("\U0001F600\n") << filler + QStringLiteral("\U0001F600\n") << 2;
}

void TestTextArea::onlyLineEndsStartLines() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, lines);
    pane_->SetText(text);
    QCOMPARE(pane_->Text(), expected);
    QCOMPARE(LineCount(*pane_), lines);
    VerifyLinesMatchTheText(*pane_);
}

// Bytes are decoded in chunks: characters and CR LF split between two chunks
// come out whole.
void TestTextArea::bytesDecodeStraightIntoThePane_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The encoding kind travels as an int and is cast back to TextEncoding::Kind in the test.
    QTest::addColumn<int>("encoding"); // TextEncoding::Kind
    QTest::addColumn<QString>("expected");
    const qsizetype chunk = platform::kTextChunkSize;
    // The filler is one byte short of a chunk. That puts the first byte of the multibyte
    // character, or the CR, at the end of the first chunk.
    const QByteArray filler(chunk - 1, 'a');
    const QString text(chunk - 1, QLatin1Char('a'));
    // A two-byte character is split across chunks, and the CR LF after it becomes a single LF.
    QTest::newRow("Shift_JIS character across chunks")
        << filler + QByteArray("\x82\xa0\r\nb") << int(platform::TextEncoding::Kind::ShiftJIS)
        << text + QStringLiteral("あ\nb");
    // Three UTF-8 bytes are split one and two across chunks. The lone CR that follows reads back
    // as LF.
    QTest::newRow("UTF-8 character across chunks")
        << filler + QByteArray("\xe3\x81\x82\rb") << int(platform::TextEncoding::Kind::UTF8)
        << text + QStringLiteral("あ\nb");
    // The CR ends the first chunk and its LF begins the next. The trailing CR gives an empty last
    // line.
    QTest::newRow("CR LF across chunks")
        << filler + QByteArray("\r\nb\r") << int(platform::TextEncoding::Kind::ASCII)
        << text + QStringLiteral("\nb\n");
    // A lone 0xff byte, and a sequence cut short by a CR, each become one U+FFFD. The line ends
    // around them survive.
    QTest::newRow("invalid UTF-8 between line ends")
        << QByteArray("a\r\xff\n\xe3\x81\r\n") << int(platform::TextEncoding::Kind::UTF8)
        << QStringLiteral("a\n\uFFFD\n\uFFFD\n");
    QTest::newRow("empty") << QByteArray() << int(platform::TextEncoding::Kind::UTF8) << QString();
}

void TestTextArea::bytesDecodeStraightIntoThePane() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QString, expected);
    pane_->SetText(bytes, platform::TextEncoding(platform::TextEncoding::Kind(encoding)));
    QCOMPARE(pane_->Text(), expected);
    // However many chunks the bytes take, setting them raises exactly one change.
    QCOMPARE(win_->changes, 1);
    VerifyLinesMatchTheText(*pane_);
}

void TestTextArea::lineStartsFollowEdits_data() {
    // Each row gives an offset into "ab\ncd\nef", the text pasted there, and the text expected
    // afterwards.
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    const QString text = QStringLiteral("ab\ncd\nef");
    QTest::newRow("start") << 0 << QStringLiteral("X\nY") << "X\nY" + text;
    QTest::newRow("middle") << 4 << QStringLiteral("X\nY") << QStringLiteral("ab\ncX\nYd\nef");
    QTest::newRow("end") << 8 << QStringLiteral("X\nY") << text + "X\nY";
    // In pasted text, CR LF and a lone CR both become LF.
    QTest::newRow("CR LF") << 4 << QStringLiteral("1\r\n2\r3")
                           << QStringLiteral("ab\nc1\n2\n3d\nef");
    // A pasted U+2028 stays inside its line and is not turned into LF.
    QTest::newRow("U+2028") << 4 << QStringLiteral("1\u20282")
                            << QStringLiteral("ab\nc1\u20282d\nef");
    // Offset 1 falls after "a", so the pasted pair and its LF split "ab" into two lines.
    QTest::newRow("outside the BMP")
        << 1 << QStringLiteral("\U0001F600\n") << QStringLiteral("a\U0001F600\nb\ncd\nef");
}

void TestTextArea::lineStartsFollowEdits() {
    QFETCH(int, at);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    const QString text = QStringLiteral("ab\ncd\nef");
    pane_->SetText(text);
    // An empty selection at the offset makes the paste insert without replacing anything.
    pane_->SetSelection(at, at);
    QApplication::clipboard()->setText(pasted);
    pane_->Paste();
    QCOMPARE(pane_->Text(), expected);
    VerifyLinesMatchTheText(*pane_);
    // Undo must bring back exactly the original text and its line starts, so that the Return key
    // below starts from the same state.
    pane_->Undo();
    QCOMPARE(pane_->Text(), text);
    VerifyLinesMatchTheText(*pane_);
    // Typed lines too.
    pane_->SetSelection(at, at);
    QTest::keyClick(pane_, Qt::Key_Return);
    // Return inserts one LF at the offset, so the expected text is built as left part + LF + rest.
    QCOMPARE(pane_->Text(), text.left(at) + QLatin1Char('\n') + text.mid(at));
    VerifyLinesMatchTheText(*pane_);
}

void TestTextArea::pastedTextKeepsItsCharactersAndLines() {
    pane_->SetText(QStringLiteral("start\nend"));
    pane_->SetSelection(5, 5);
    // SetText has already counted one change, so the count is zeroed before the paste, which must
    // count exactly one.
    win_->changes = 0;
    QApplication::clipboard()->setText(QStringLiteral("[x\u2028y\u2029z\r\nw]"));
    pane_->Paste();
    QCOMPARE(pane_->Text(), QStringLiteral("start[x\u2028y\u2029z\nw]\nend"));
    // Only the pasted CR LF ends a line, so the pane has 3 lines. The U+2028 and U+2029 stay
    // inside the first line.
    QCOMPARE(LineCount(*pane_), 3);
    QCOMPARE(win_->changes, 1);
    // Typing right after a stand-in types an ordinary character.
    pane_->SetSelection(8, 8); // after U+2028
    QTest::keyClicks(pane_, QStringLiteral("Q"));
    QCOMPARE(pane_->Text(), QStringLiteral("start[x\u2028Qy\u2029z\nw]\nend"));
}

void TestTextArea::copyAndUndoKeepTheOriginals() {
    // Copying must give U+2028 and U+2029 back unchanged. Deleting offsets 1 to 2 removes only the
    // U+2029, and undo restores it.
    pane_->SetText(QStringLiteral("a\u2029b\u2028c"));
    pane_->SelectAll();
    pane_->Copy();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\u2029b\u2028c"));
    pane_->SetSelection(1, 2);
    pane_->DeleteSelection();
    QCOMPARE(pane_->Text(), QStringLiteral("ab\u2028c"));
    pane_->Undo();
    QCOMPARE(pane_->Text(), QStringLiteral("a\u2029b\u2028c"));
}

void TestTextArea::offsetsCountUtf16CodeUnits() {
    // U+1F600 is two UTF-16 code units and four UTF-8 bytes; ア is one and three.
    const QString text = QStringLiteral("a\U0001F600b\n\U0001F600\nアc");
    pane_->SetText(text);
    QCOMPARE(pane_->CharPosAtLineNum(1), 5);
    QCOMPARE(pane_->CharPosAtLineNum(2), 8);
    QCOMPARE(pane_->Length(), 10);
    pane_->SetSelection(1, 3);
    QCOMPARE(pane_->SelectedText(), QStringLiteral("\U0001F600"));
    pane_->SetSelection(8, 10);
    QCOMPARE(pane_->SelectedText(), QStringLiteral("アc"));
    // An offset between the halves of a pair stands for the pair's start.
    pane_->SetSelection(0, 2);
    QCOMPARE(pane_->SelectedText(), QStringLiteral("a"));
    VerifyLinesMatchTheText(*pane_);
}

void TestTextArea::settingTextRaisesOneChange() {
    // Each SetText counts one change and each typed key counts one. The two font changes count
    // none, which brings the total to 4.
    pane_->SetText(Lines(50));
    QCOMPARE(win_->changes, 1);
    pane_->SetText(QStringLiteral("x\u2028y"));
    QCOMPARE(win_->changes, 2);
    QTest::keyClicks(pane_, QStringLiteral("ab"));
    QCOMPARE(win_->changes, 4);
    pane_->SetTextFont(QStringLiteral("Monaco"));
    pane_->SetTextFont(QStringLiteral("System"));
    QCOMPARE(win_->changes, 4);
    // The event has one handler: a second one is refused, and the first
    // keeps hearing it.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, pane_->TextChange.Set([] {}));
    pane_->SetText(QString());
    QCOMPARE(win_->changes, 5);
}

// TextChange is told before the text changes, TextChanged once it has,
// whatever changes it: a handler of the one never finds the new text, one of
// the other always does.
void TestTextArea::changeIsToldBeforeAndAfter_data() {
    QTest::addColumn<QString>("how");
    // Each row names how the text changes and the text that must be found afterwards.
    QTest::addColumn<QString>("changed");
    QTest::newRow("set") << QStringLiteral("set") << QStringLiteral("new");
    QTest::newRow("set from bytes") << QStringLiteral("bytes") << QStringLiteral("new");
    // The caret sits at offset 3, so typing "x" appends it.
    QTest::newRow("typed") << QStringLiteral("typed") << QStringLiteral("oldx");
    // The pasted CR LF reads back as LF.
    QTest::newRow("pasted") << QStringLiteral("pasted") << QStringLiteral("oldx\ny");
    // Deleting offsets 1 to 3 of "old" leaves "o".
    QTest::newRow("deleted") << QStringLiteral("deleted") << QStringLiteral("o");
    // Undo removes the "x" typed during setup, giving back "old".
    QTest::newRow("undone") << QStringLiteral("undone") << QStringLiteral("old");
}

void TestTextArea::changeIsToldBeforeAndAfter() {
    QFETCH(QString, how);
    QFETCH(QString, changed);
    pane_->SetText(QStringLiteral("old"));
    pane_->SetSelection(3, 3);
    // The undo case first types "x" so that there is an edit to undo. That makes "oldx" the text
    // before the change.
    if (how == QStringLiteral("undone"))
        QTest::keyClicks(pane_, QStringLiteral("x"));
    // Events queued by the setup are handled here, before noting starts, so none of them adds an
    // entry to textsFound.
    QCoreApplication::processEvents();
    const QString old = pane_->Text();
    win_->textsFound.clear();
    win_->noteTexts = true;
    if (how == QStringLiteral("set")) {
        pane_->SetText(QStringLiteral("new"));
    } else if (how == QStringLiteral("bytes")) {
        pane_->SetText(QByteArrayView("new"), platform::Encodings::UTF8());
    } else if (how == QStringLiteral("typed")) {
        QTest::keyClicks(pane_, QStringLiteral("x"));
    } else if (how == QStringLiteral("pasted")) {
        QApplication::clipboard()->setText(QStringLiteral("x\r\ny"));
        pane_->Paste();
    } else if (how == QStringLiteral("deleted")) {
        pane_->SetSelection(1, 3);
        pane_->DeleteSelection();
    } else {
        pane_->Undo();
    }
    // The comparison is retried until it matches or times out, so an after-note delivered later
    // through the event loop still counts.
    QTRY_COMPARE(win_->textsFound, (QStringList{QStringLiteral("before: ") + old,
                                                QStringLiteral("after: ") + changed}));
    // Noting is switched off so that later tests record nothing.
    win_->noteTexts = false;
}

void TestTextArea::scrollPositionIsClampedToTheText() {
    pane_->SetText(Lines(300));
    QCOMPARE(pane_->ScrollPosition(), 0);
    pane_->SetScrollPosition(120);
    QCOMPARE(pane_->ScrollPosition(), 120);
    QCOMPARE(pane_->CharPosAtXY(4, pane_->viewport()->y()), pane_->CharPosAtLineNum(120));
    // A negative position clamps to 0.
    pane_->SetScrollPosition(-5);
    QCOMPARE(pane_->ScrollPosition(), 0);
    // Length() as a line number is far past the 300 lines. It clamps to the scrollbar's maximum,
    // which is below 300 because a page of lines stays visible.
    pane_->SetScrollPosition(pane_->Length());
    const int last = pane_->ScrollPosition();
    QVERIFY(last > 250 && last < 300);
    QCOMPARE(last, pane_->verticalScrollBar()->maximum());
}

void TestTextArea::lineStartOffsets() {
    pane_->SetText(QStringLiteral("ab\n\ncde\n"));
    QCOMPARE(pane_->CharPosAtLineNum(-1), 0);
    QCOMPARE(pane_->CharPosAtLineNum(0), 0);
    QCOMPARE(pane_->CharPosAtLineNum(1), 3);
    QCOMPARE(pane_->CharPosAtLineNum(2), 4);
    QCOMPARE(pane_->CharPosAtLineNum(3), 8);
    QCOMPARE(pane_->CharPosAtLineNum(4), 8);
    QCOMPARE(pane_->CharPosAtLineNum(1000), 8);
}

void TestTextArea::pointOffsetsFollowTheLinesOnScreen() {
    // Lines of mixed scripts; each row must give the start of the line drawn
    // there, as the component itself places the line.
    QStringList lines;
    // Every third line holds Japanese text, so line heights and positions do not depend on one
    // script.
    for (int i = 0; i < 200; ++i)
        lines << (i % 3 == 0 ? QStringLiteral("テキスト%1").arg(i) : QString::number(i));
    pane_->SetText(lines.join(QLatin1Char('\n')));
    const int top = pane_->viewport()->y();
    // Lines of style 0 share one height, so every pixel row of a line can be walked.
    const int lineHeight = int(pane_->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0));
    for (int scroll : {0, 37, 180}) {
        pane_->SetScrollPosition(scroll);
        const int first = pane_->ScrollPosition();
        int previous = -1;
        // The walk goes one pixel at a time through the pane's height plus 50 pixels, then in
        // steps of 997 up to 100000. The offsets must never decrease.
        for (int y = 0; y < 100000; y += (y < pane_->height() + 50 ? 1 : 997)) {
            const int p = pane_->CharPosAtXY(4, y);
            QVERIFY2(p >= previous,
                     qPrintable(QStringLiteral("row %1 scroll %2").arg(y).arg(scroll)));
            previous = p;
        }
        QCOMPARE(pane_->CharPosAtXY(4, 0), pane_->CharPosAtLineNum(first));
        for (int line = first; line < 200; ++line) {
            const long start = pane_->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
            // The component's own line top, shifted by the viewport's y, locates each row. Every
            // row of the line must give that line's start.
            const int lineTop =
                top +
                int(pane_->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, start));
            // The walk stops at the first line whose top is at or below the viewport's bottom.
            if (lineTop >= pane_->viewport()->geometry().bottom())
                break;
            for (int y = lineTop; y < lineTop + lineHeight; ++y)
                QCOMPARE(pane_->CharPosAtXY(4, y), pane_->CharPosAtLineNum(line));
        }
        QCOMPARE(pane_->CharPosAtXY(4, 99999), pane_->Length());
    }
    // Below the last line of a short text: the end of the text.
    pane_->SetText(QStringLiteral("a\nb"));
    QCOMPARE(pane_->CharPosAtXY(4, 300), 3);
    QCOMPARE(pane_->CharPosAtXY(4, 100000), 3);
}

void TestTextArea::largeTextKeepsItsLines() {
    const QString text = Lines(200000, QStringLiteral("a fairly ordinary line of text number "));
    pane_->SetText(text);
    QCOMPARE(LineCount(*pane_), 200000);
    QCOMPARE(pane_->Length(), text.size());
    pane_->SetScrollPosition(100000);
    const int shown = pane_->ScrollPosition();
    QVERIFY(shown == 100000);
    QCOMPARE(pane_->CharPosAtXY(4, pane_->viewport()->y()), pane_->CharPosAtLineNum(shown));
    QCOMPARE(pane_->CharPosAtLineNum(shown),
             int(text.indexOf(QStringLiteral(" number 100000\n")) -
                 QStringLiteral("a fairly ordinary line of text").size()));
    QCOMPARE(pane_->Text(), text);
}

void TestTextArea::monospaceRequestStaysMonospace() {
    // A fixed-pitch face gives "iiii" and "WWWW" the same advance in Qt and in the component's
    // default style.
    pane_->SetTextFont(QStringLiteral("Monaco"));
    const QFontMetrics metrics(pane_->font());
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("iiii")),
             metrics.horizontalAdvance(QStringLiteral("WWWW")));
    QCOMPARE(pane_->TextFont(), QStringLiteral("Monaco"));
    // The component draws with the same fixed-pitch face.
    const auto width = [this](const char* s) {
        return pane_->SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH,
                                    std::uintptr_t(QsciScintillaBase::STYLE_DEFAULT), s);
    };
    QCOMPARE(width("iiii"), width("WWWW"));
    // "System" switches the pane to the application's font family, where "iiii" is narrower than
    // "WWWW".
    pane_->SetTextFont(QStringLiteral("System"));
    QCOMPARE(pane_->font().family(), QApplication::font().family());
    QVERIFY(width("iiii") < width("WWWW"));
}

void TestTextArea::sidewaysRangeFollowsTheLinesAfterResizes() {
    QScrollBar* bar = pane_->horizontalScrollBar();
    pane_->SetText(Lines(50, QStringLiteral("short ")));
    // For 50 short lines, no width from 150 to 600 pixels needs a sideways range. Repainting makes
    // the component draw the lines it measures.
    for (int width : {150, 600, 287}) {
        pane_->SetBounds(10, 9, width, 402);
        QCoreApplication::processEvents();
        pane_->viewport()->repaint();
        QCOMPARE(bar->maximum(), 0);
    }
    const QString longLine(400, QLatin1Char('m'));
    pane_->SetText(longLine + QStringLiteral("\nshort"));
    for (int width : {150, 287}) {
        pane_->SetBounds(10, 9, width, 402);
        QCoreApplication::processEvents();
        pane_->viewport()->repaint();
        const int lineWidth = int(pane_->SendScintilla(
            QsciScintillaBase::SCI_TEXTWIDTH, std::uintptr_t(QsciScintillaBase::STYLE_DEFAULT),
            longLine.toUtf8().constData()));
        const int viewport = pane_->viewport()->width();
        // The range widens shortly after the widest line has been drawn.
        QTRY_VERIFY2(bar->maximum() >= lineWidth - viewport &&
                         bar->maximum() <= lineWidth - viewport + 20,
                     qPrintable(QStringLiteral("%1 for a %2-pixel line in %3 pixels")
                                    .arg(bar->maximum())
                                    .arg(lineWidth)
                                    .arg(viewport)));
    }
}

void TestTextArea::screenReadersGetNameAndText() {
    pane_->SetText(QStringLiteral("first\nテキスト"));
    pane_->setAccessibleName(QStringLiteral("Text A"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(pane_);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Text A"));
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);
    // The accessible count and text use the same UTF-16 offsets as Length() and Text().
    QCOMPARE(text->characterCount(), pane_->Length());
    QCOMPARE(text->text(0, text->characterCount()), pane_->Text());
}

// A read-only wrapping text marks where a line may break by changing style
// there; characters of four bytes (a pair in UTF-16) move the later marks.
void TestTextArea::lineBreakMarksFallBetweenTheRightBytes() {
    using Sci = QsciScintillaBase;
    // The text starts with a character outside the BMP (two UTF-16 units, four UTF-8 bytes) and
    // also holds an emoji. That makes UTF-16 and byte offsets disagree.
    const QString text = QStringLiteral("\U00020BB7野さん、こんにちは。 ab \U0001F600 cd");
    // Turning on read-only and turning off the sideways scrollbar makes the pane wrap. Both are
    // restored once the style marks have been read.
    pane_->SetReadOnly(true);
    pane_->SetScrollbarHorizontal(false);
    pane_->SetText(text);
    QList<long> changes;
    // Collects every byte position whose style differs from the byte before it.
    for (long at = 1; at < pane_->SendScintilla(Sci::SCI_GETLENGTH); ++at)
        if (pane_->SendScintilla(Sci::SCI_GETSTYLEAT, at) !=
            pane_->SendScintilla(Sci::SCI_GETSTYLEAT, at - 1))
            changes.append(at);
    pane_->SetReadOnly(false);
    pane_->SetScrollbarHorizontal(true);

    QList<long> breaks;
    // Qt's line boundaries are UTF-16 offsets. Encoding the prefix before each one gives its byte
    // offset. Offset 0 and the text's end are skipped.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size();
         at = finder.toNextBoundary())
        breaks.append(long(text.left(at).toUtf8().size()));
    // Requiring more than five breaks keeps the comparison from passing on a text with almost no
    // marks.
    QVERIFY(breaks.size() > 5);
    QCOMPARE(changes, breaks);
}

void TestTextArea::typingAtTheEndOfALongText_data() {
    // The same typing is checked on 3 lines and on 200000 lines.
    QTest::addColumn<int>("lines");
    QTest::newRow("3 lines") << 3;
    QTest::newRow("200,000 lines") << 200000;
}

// Every key is heard as a change, and what screen readers see of the pane
// answers from the line index: the component's own accessible text counted
// every character before the caret at each key and paint.
void TestTextArea::typingAtTheEndOfALongText() {
    QFETCH(int, lines);
    QString text;
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral("line ") + QString::number(i) + QStringLiteral(" – ü\n");
    pane_->SetText(text);
    pane_->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(win_));
    // Ctrl+End moves the caret to the end of the text.
    QTest::keyClick(pane_, Qt::Key_End, Qt::ControlModifier);

    const int changes = win_->changes;
    QTest::keyClicks(pane_, QStringLiteral("ab"));
    QTest::keyClick(pane_, Qt::Key_Backspace);
    // "a", "b" and Backspace count three changes and leave one character more than the text.
    QCOMPARE(win_->changes, changes + 3);
    QCOMPARE(pane_->Length(), text.size() + 1);

    // The pane has had the focus, which makes its accessible text.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(pane_);
    // The accessible interface must be the pane's own TextAreaAccessible.
    QVERIFY(dynamic_cast<platform::TextAreaAccessible*>(accessible));
    QAccessibleTextInterface* textInterface = accessible->textInterface();
    QVERIFY(textInterface);
    QCOMPARE(textInterface->characterCount(), text.size() + 1);
    QCOMPARE(textInterface->cursorPosition(), text.size() + 1);
    // The 5 units " – ü\n" before the end, plus the typed "a", form the last 6 units.
    QCOMPARE(textInterface->text(text.size() - 5, text.size() + 1), QStringLiteral(" – ü\na"));
}

// A blinking caret would have the whole line drawn again at every blink.
void TestTextArea::caretStaysOnInVeryLongLines() {
    const auto blinks = [this] {
        // The caret blinks only while its period is above zero.
        return pane_->SendScintilla(QsciScintillaBase::SCI_GETCARETPERIOD) > 0;
    };
    const QString longLine(150000, QLatin1Char('x'));
    pane_->SetText(QStringLiteral("short\nlines"));
    QVERIFY(blinks());
    // A 150000-character line stops the blinking. Setting short text again restores it.
    pane_->SetText(QStringLiteral("short\n") + longLine + QStringLiteral("\nend"));
    QVERIFY(!blinks());
    pane_->SetText(QStringLiteral("short\nlines"));
    QVERIFY(blinks());
    pane_->SetSelection(0, 0);
    QApplication::clipboard()->setText(QStringLiteral("a\n") + longLine + QStringLiteral("\nb"));
    pane_->Paste();
    QVERIFY(!blinks());
    // A short insertion that ends inside a line joins its tail to that line.
    pane_->SetText(QString(90000, QLatin1Char('x')));
    QVERIFY(blinks());
    pane_->SetSelection(10000, 10000);
    QApplication::clipboard()->setText(QStringLiteral("\n") + QString(21000, QLatin1Char('y')));
    pane_->Paste();
    QVERIFY(!blinks());
}

// The pane needs a window and widgets, so the test runs with a full QApplication.
QTEST_MAIN(TestTextArea)
#include "test_textarea.moc"
