// The text area that the panes are made of: one pane line per text line
// whatever the text holds, the text read back as it was set, the change
// event, scroll positions, the cheap line and point offsets, and large texts
// that load without being laid out.

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "TextArea.h"
#include "Window.h"

using platform::TextArea;

namespace {

// The pane with the geometry that the checks compare against in reach.
class ProbeArea : public TextArea {
public:
    using QPlainTextEdit::blockBoundingGeometry;
    using QPlainTextEdit::blockBoundingRect;
    using QPlainTextEdit::contentOffset;
    using QPlainTextEdit::firstVisibleBlock;
    using TextArea::TextArea;
};

class PaneWindow : public platform::Window {
public:
    ProbeArea* pane = nullptr;
    int changes = 0;

protected:
    void Layout() override {
        SetTitle(QStringLiteral("pane"));
        SetContentSize(320, 420);
    }
    void CreateControls() override {
        pane = NewControl<ProbeArea>(QStringLiteral("pane"));
        pane->SetBounds(10, 9, 287, 402);
        pane->SetMultiline(true);
        pane->SetScrollbarHorizontal(true);
        pane->SetScrollbarVertical(true);
        pane->TextChange = [this] { ++changes; };
    }
};

QString Lines(int count, const QString& prefix = QStringLiteral("line ")) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << prefix + QString::number(i);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestTextArea : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void onlyLineEndsStartLines_data();
    void onlyLineEndsStartLines();
    void pastedTextKeepsItsCharactersAndLines();
    void copyAndUndoKeepTheOriginals();
    void settingTextRaisesOneChange();
    void scrollPositionIsClampedToTheText();
    void lineStartOffsets();
    void pointOffsetsFollowTheLinesOnScreen();
    void largeTextIsLaidOutOnlyWhereShown();
    void monospaceRequestStaysMonospace();
    void sidewaysRangeFollowsTheLinesAfterResizes();

private:
    PaneWindow* win_ = nullptr;
    ProbeArea* pane_ = nullptr;
};

void TestTextArea::initTestCase() {
    win_ = platform::Window::Implicit<PaneWindow>();
    pane_ = win_->pane;
    QVERIFY(QTest::qWaitForWindowExposed(win_));
}

void TestTextArea::init() {
    pane_->SetText(QString());
    win_->changes = 0;
}

void TestTextArea::onlyLineEndsStartLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");  // Text() read back
    QTest::addColumn<QStringList>("lines"); // the pane's lines
    const QString odd = QStringLiteral("a\u2028b\u2029c\fd\ve\u0085f\u00a0g\uFDD0h\uFDD1i\tj");
    QTest::newRow("CR") << QStringLiteral("a\rb\r") << QStringLiteral("a\nb\n")
                        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QString()};
    QTest::newRow("LF") << QStringLiteral("a\nb") << QStringLiteral("a\nb")
                        << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n\r\nc") << QStringLiteral("a\nb\n\nc")
                           << QStringList{QStringLiteral("a"), QStringLiteral("b"), QString(),
                                          QStringLiteral("c")};
    QTest::newRow("LF CR is two") << QStringLiteral("a\n\rb") << QStringLiteral("a\n\nb")
                                  << QStringList{QStringLiteral("a"), QString(),
                                                 QStringLiteral("b")};
    QTest::newRow("separators and controls stay in their line")
        << odd + QStringLiteral("\nz") << odd + QStringLiteral("\nz")
        << QStringList{QString(), QStringLiteral("z")};
    QTest::newRow("empty") << QString() << QString() << QStringList{QString()};
}

void TestTextArea::onlyLineEndsStartLines() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(QStringList, lines);
    pane_->SetText(text);
    QCOMPARE(pane_->Text(), expected);
    QCOMPARE(pane_->Length(), expected.size());
    QCOMPARE(pane_->document()->blockCount(), lines.size());
    QCOMPARE(expected.split(QLatin1Char('\n')).size(), lines.size());
    const QStringList textLines = expected.split(QLatin1Char('\n'));
    for (int k = 0; k < lines.size(); ++k) {
        const QTextBlock block = pane_->document()->findBlockByNumber(k);
        QCOMPARE(block.position(), pane_->CharPosAtLineNum(k));
        QCOMPARE(block.length() - 1, textLines[k].size());
        if (!lines[k].isEmpty())
            QCOMPARE(block.text(), lines[k]);
        // Laid out, the block is exactly one line of the pane.
        pane_->blockBoundingRect(block);
        QCOMPARE(block.layout()->lineCount(), 1);
    }
}

void TestTextArea::pastedTextKeepsItsCharactersAndLines() {
    pane_->SetText(QStringLiteral("start\nend"));
    QTextCursor cursor = pane_->textCursor();
    cursor.setPosition(5);
    pane_->setTextCursor(cursor);
    win_->changes = 0;
    QApplication::clipboard()->setText(QStringLiteral("[x\u2028y\u2029z\r\nw]"));
    pane_->paste();
    QCOMPARE(pane_->Text(), QStringLiteral("start[x\u2028y\u2029z\nw]\nend"));
    QCOMPARE(pane_->document()->blockCount(), 3);
    QCOMPARE(win_->changes, 1);
    // Typing right after a stand-in types an ordinary character.
    cursor = pane_->textCursor();
    cursor.setPosition(8); // after the U+2028 stand-in
    pane_->setTextCursor(cursor);
    QTest::keyClicks(pane_, QStringLiteral("Q"));
    QCOMPARE(pane_->Text(), QStringLiteral("start[x\u2028Qy\u2029z\nw]\nend"));
}

void TestTextArea::copyAndUndoKeepTheOriginals() {
    pane_->SetText(QStringLiteral("a\u2029b\u2028c"));
    pane_->selectAll();
    pane_->copy();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\u2029b\u2028c"));
    QTextCursor cursor = pane_->textCursor();
    cursor.setPosition(1);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    QCOMPARE(pane_->Text(), QStringLiteral("ab\u2028c"));
    pane_->undo();
    QCOMPARE(pane_->Text(), QStringLiteral("a\u2029b\u2028c"));
}

void TestTextArea::settingTextRaisesOneChange() {
    pane_->SetText(Lines(50));
    QCOMPARE(win_->changes, 1);
    pane_->SetText(QStringLiteral("x\u2028y"));
    QCOMPARE(win_->changes, 2);
    QTest::keyClicks(pane_, QStringLiteral("ab"));
    QCOMPARE(win_->changes, 4);
    pane_->SetTextFont(QStringLiteral("Monaco"));
    pane_->SetTextFont(QStringLiteral("System"));
    QCOMPARE(win_->changes, 4);
}

void TestTextArea::scrollPositionIsClampedToTheText() {
    pane_->SetText(Lines(300));
    QCOMPARE(pane_->ScrollPosition(), 0);
    pane_->SetScrollPosition(120);
    QCOMPARE(pane_->ScrollPosition(), 120);
    QCOMPARE(pane_->firstVisibleBlock().blockNumber(), 120);
    pane_->SetScrollPosition(-5);
    QCOMPARE(pane_->ScrollPosition(), 0);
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
    // Lines of mixed scripts may differ in height; each row must give the
    // start of the line drawn there.
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << (i % 3 == 0 ? QStringLiteral("テキスト%1").arg(i) : QString::number(i));
    pane_->SetText(lines.join(QLatin1Char('\n')));
    for (int scroll : {0, 37, 180}) {
        pane_->SetScrollPosition(scroll);
        const int first = pane_->ScrollPosition();
        const int top = pane_->viewport()->y();
        int previous = -1;
        for (int y = 0; y < 100000; y += (y < pane_->height() + 50 ? 1 : 997)) {
            const int p = pane_->CharPosAtXY(4, y);
            QVERIFY2(p >= previous,
                     qPrintable(QStringLiteral("row %1 scroll %2").arg(y).arg(scroll)));
            previous = p;
        }
        QCOMPARE(pane_->CharPosAtXY(4, 0), pane_->CharPosAtLineNum(first));
        for (QTextBlock b = pane_->firstVisibleBlock(); b.isValid(); b = b.next()) {
            const QRectF r = pane_->blockBoundingGeometry(b).translated(pane_->contentOffset());
            if (r.top() >= pane_->viewport()->height())
                break;
            for (int y = int(std::ceil(r.top())); y < int(r.bottom()); ++y)
                QCOMPARE(pane_->CharPosAtXY(4, top + y), b.position());
        }
        QCOMPARE(pane_->CharPosAtXY(4, 99999), pane_->Length());
    }
    // Below the last line of a short text: the end of the text.
    pane_->SetText(QStringLiteral("a\nb"));
    QCOMPARE(pane_->CharPosAtXY(4, 300), 3);
    QCOMPARE(pane_->CharPosAtXY(4, 100000), 3);
}

void TestTextArea::largeTextIsLaidOutOnlyWhereShown() {
    const QString text = Lines(200000, QStringLiteral("a fairly ordinary line of text number "));
    pane_->SetText(text);
    QCOMPARE(pane_->document()->blockCount(), 200000);
    QCOMPARE(pane_->Length(), text.size());
    pane_->SetScrollPosition(100000);
    const int p = pane_->CharPosAtXY(4, 100);
    const QTextBlock shown = pane_->document()->findBlock(p);
    QCOMPARE(shown.position(), p);
    QVERIFY(shown.blockNumber() > 100000 && shown.blockNumber() < 100030);
    QCoreApplication::processEvents();
    int laidOut = 0;
    for (QTextBlock b = pane_->document()->begin(); b.isValid(); b = b.next())
        if (b.layout() && b.layout()->lineCount() > 0)
            ++laidOut;
    QVERIFY2(laidOut < 200, qPrintable(QString::number(laidOut)));
    QCOMPARE(pane_->Text(), text);
}

void TestTextArea::monospaceRequestStaysMonospace() {
    pane_->SetTextFont(QStringLiteral("Monaco"));
    const QFontMetrics metrics(pane_->font());
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("iiii")),
             metrics.horizontalAdvance(QStringLiteral("WWWW")));
    QCOMPARE(pane_->TextFont(), QStringLiteral("Monaco"));
    pane_->SetTextFont(QStringLiteral("System"));
    QCOMPARE(pane_->font().family(), QApplication::font().family());
}

void TestTextArea::sidewaysRangeFollowsTheLinesAfterResizes() {
    // The pane keeps its line layout when only its width changes; the
    // sideways scroll range must still fit the lines and the new width.
    QScrollBar* bar = pane_->horizontalScrollBar();
    pane_->SetText(Lines(50, QStringLiteral("short ")));
    for (int width : {150, 600, 287}) {
        pane_->SetBounds(10, 9, width, 402);
        QCoreApplication::processEvents();
        QCOMPARE(bar->maximum(), 0);
    }
    const QString longLine(400, QLatin1Char('m'));
    pane_->SetText(longLine + QStringLiteral("\nshort"));
    QCoreApplication::processEvents();
    const int lineWidth = QFontMetrics(pane_->font()).horizontalAdvance(longLine);
    for (int width : {150, 287}) {
        pane_->SetBounds(10, 9, width, 402);
        QCoreApplication::processEvents();
        const int viewport = pane_->viewport()->width();
        QVERIFY2(bar->maximum() >= lineWidth - viewport &&
                     bar->maximum() <= lineWidth - viewport + 20,
                 qPrintable(QStringLiteral("%1 for a %2-pixel line in %3 pixels")
                                .arg(bar->maximum())
                                .arg(lineWidth)
                                .arg(viewport)));
    }
}

QTEST_MAIN(TestTextArea)
#include "test_textarea.moc"
