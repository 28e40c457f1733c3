// The usage-help window: its text by its counts and a few exact lines, the
// window's design values, the text area that is read-only but selectable,
// its geometry as the window is resized, and hiding versus closing.

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include "AppTestMain.h"
#include "InfoWindowTestSupport.h"
#include "MenuBar1.h"
#include "DiffWin.h"
#include "HelpText.h"
#include "HelpWindow.h"

// Every test but the two text checks works on the one usage-help window that the comparison
// window's HelpHelp command opens, and they rely on running in the order declared:
// helpCommandOpensOneWindow is the first to open it, later tests reach it again through
// Instance(), and quittingCloses ends it. Tests that resize or scroll put the window back to its
// 400 by 400 design size, or leave the state that the next test checks. The text checks split
// HelpText() on carriage returns, so each line is compared as the window shows it.
class TestHelpWindow : public QObject {
    Q_OBJECT

private slots:
    void textCounts();
    void textLines_data();
    void textLines();
    void helpCommandOpensOneWindow();
    void designValues();
    void readOnlyButSelectable();
    void japaneseLinesBreakWhereTheyMay_data();
    void japaneseLinesBreakWhereTheyMay();
    void geometryFollowsWindow_data();
    void geometryFollowsWindow();
    void closeHidesKeepingScroll();
    void fileCloseHides();
    void quittingCloses();
};

void TestHelpWindow::textCounts() {
    const QString text = HelpText();
    // Counting both characters and UTF-8 bytes catches a changed character even when the length
    // stays the same, since the Japanese characters take three bytes each against one for ASCII.
    QCOMPARE(text.size(), 1140);
    QCOMPARE(text.toUtf8().size(), 3292);
    QCOMPARE(text.count(QChar(u'\r')), 28);
    QVERIFY(!text.contains(QChar(u'\n')));
    // Splitting on 28 separators always yields 29 pieces, and each one is checked for trailing
    // spaces.
    const QStringList lines = text.split(QChar(u'\r'));
    QCOMPARE(lines.size(), 29);
    for (const QString& line : lines)
        QVERIFY2(!line.endsWith(QLatin1Char(' ')), qPrintable(line));
}

void TestHelpWindow::textLines_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("first") << 1 << QStringLiteral("テキスト比較のためのユーティリティです。");
    QTest::newRow("empty") << 3 << QString();
    QTest::newRow("Next button")
        << 6
        << QStringLiteral(
               "◆長い文字列で次に左右で違う行がなかなか見つからない場合があるので、『Next』ボタン"
               "を用意しました。このボタンを押すと、次の位置をなるべく画面中央付近に表示するように"
               "しました。ついでに、直前の位置を探す『Prev』ボタン、先頭／末尾のためのボタンも用意"
               "しました。");
    QTest::newRow("two empty, 19") << 19 << QString();
    QTest::newRow("notes") << 25 << QStringLiteral("（注意）");
    QTest::newRow("last")
        << 29
        << QStringLiteral("4. "
                          "画像付のリッチテキスト（.rtfd形式）や、アプリケーションファイルなど、パ"
                          "ッケージとなっている物はドロップ対象となりません。これらは、フォルダと認"
                          "識するので、ドロップしても何も表示しません。");
}

void TestHelpWindow::textLines() {
    QFETCH(int, line);
    QFETCH(QString, text);
    QCOMPARE(HelpText().split(QChar(u'\r')).at(line - 1), text);
}

// Runs first: the command builds the window, a second one finds it again.
void TestHelpWindow::helpCommandOpensOneWindow() {
    DiffWin* diff = DiffWin::Instance();
    // A true result means the comparison window handled the command itself.
    QVERIFY(diff->HandleMenuCommand(QStringLiteral("HelpHelp")));
    HelpWindow* help = HelpWindow::Instance();
    QVERIFY(help->isVisible());
    // Not modal, so the comparison window, checked next, stays visible and usable beside it.
    QVERIFY(!help->isModal());
    QVERIFY(diff->isVisible());
    QVERIFY(diff->HandleMenuCommand(QStringLiteral("HelpHelp")));
    QCOMPARE(HelpWindow::Instance(), help);
}

void TestHelpWindow::designValues() {
    HelpWindow* help = HelpWindow::Instance();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->Title(), QStringLiteral("操作説明"));
    QCOMPARE(help->Width(), 400);
    QCOMPARE(help->Height(), 400);
    QCOMPARE(help->FrameKind(), int(platform::Window::DocumentFrame));
    QVERIFY(help->Resizable());
    QVERIFY(!help->HasMaximizeButton());
    QCOMPARE(help->WindowMenuBar(), MenuBar1::Instance());
    QCOMPARE(help->Controls().size(), std::size_t(1));

    const platform::TextArea* area = help->TextArea1();
    QCOMPARE(area->Name(), QStringLiteral("TextArea1"));
    // The area fills the window's width and stops 15 pixels short of its 400 height. With all four
    // sides locked, that 15-pixel margin follows any resize, as geometryFollowsWindow checks.
    QCOMPARE(bounds(area), QRect(0, 0, 400, 385));
    QCOMPARE(area->Locks(), unsigned(platform::LockLeft | platform::LockTop | platform::LockRight |
                                     platform::LockBottom));
    // The window shows the carriage-return separators as newlines, so the expected text is
    // converted the same way.
    QCOMPARE(area->Text(), HelpText().replace(QChar(u'\r'), QChar(u'\n')));
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(area->WrapsLines());
}

void TestHelpWindow::readOnlyButSelectable() {
    HelpWindow* help = HelpWindow::Instance();
    platform::TextArea* area = help->TextArea1();
    area->setFocus();
    // Typed letters, a backspace and a return must all leave the text exactly as it was.
    QTest::keyClicks(area, QStringLiteral("typed"));
    QTest::keyClick(area, Qt::Key_Backspace);
    QTest::keyClick(area, Qt::Key_Return);
    QCOMPARE(area->Text(), HelpText().replace(QChar(u'\r'), QChar(u'\n')));
    // No caret invites typing there, while the comparison window's panes show theirs.
    QCOMPARE(area->SendScintilla(QsciScintillaBase::SCI_GETCARETSTYLE),
             long(QsciScintillaBase::CARETSTYLE_INVISIBLE));
    QCOMPARE(DiffWin::Instance()->txtBox(0)->SendScintilla(QsciScintillaBase::SCI_GETCARETSTYLE),
             long(QsciScintillaBase::CARETSTYLE_LINE));

    QTest::keySequence(area, QKeySequence::SelectAll);
    QTest::keySequence(area, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), area->Text());
    // Clears the selection made above so later tests start with nothing selected.
    area->SetSelection(0, 0);
}

void TestHelpWindow::japaneseLinesBreakWhereTheyMay_data() {
    QTest::addColumn<int>("width");
    for (const int width : {400, 330, 250, 160})
        QTest::addRow("%d wide", width) << width;
}

void TestHelpWindow::japaneseLinesBreakWhereTheyMay() {
    QFETCH(int, width);
    HelpWindow* help = HelpWindow::Instance();
    // Resizing back to 400 by 400 afterwards means each width row, and the tests after them, start
    // from the design size.
    verifyRowsBreakWhereTheyMay(help, help->TextArea1(), width, 400, 29);
    resizeContent(help, 400, 400);
}

void TestHelpWindow::geometryFollowsWindow_data() {
    QTest::addColumn<QSize>("content");
    QTest::newRow("smallest") << QSize(64, 64);
    QTest::newRow("larger") << QSize(700, 620);
    QTest::newRow("design") << QSize(400, 400);
}

void TestHelpWindow::geometryFollowsWindow() {
    QFETCH(QSize, content);
    HelpWindow* help = HelpWindow::Instance();
    resizeContent(help, content.width(), content.height());
    // For the smallest row, a 64 by 64 content gives an area of 64 by 49.
    QCOMPARE(bounds(help->TextArea1()), QRect(0, 0, content.width(), content.height() - 15));
    QCOMPARE(help->TextArea1()->geometry(), QRect(0, 0, content.width(), content.height() - 15));
}

void TestHelpWindow::closeHidesKeepingScroll() {
    HelpWindow* help = HelpWindow::Instance();
    platform::TextArea* area = help->TextArea1();
    area->SetScrollPosition(10);
    // The position actually reached is kept rather than the 10 asked for. It must be above zero,
    // or the comparison after reopening would prove nothing.
    const int scroll = area->ScrollPosition();
    QVERIFY(scroll > 0);

    // close() returns false because the close is refused: the window is only hidden and stays
    // alive, so the same object with the same scroll comes back.
    QVERIFY(!help->close());
    QVERIFY(!help->isVisible());
    QVERIFY(!help->IsClosed());

    QVERIFY(DiffWin::Instance()->HandleMenuCommand(QStringLiteral("HelpHelp")));
    QCOMPARE(HelpWindow::Instance(), help);
    QVERIFY(help->isVisible());
    QCOMPARE(area->ScrollPosition(), scroll);
}

// File > Close (Ctrl+W) while the usage help is in front.
void TestHelpWindow::fileCloseHides() {
    HelpWindow* help = HelpWindow::Instance();
    help->Show();
    QVERIFY(QTest::qWaitForWindowActive(help));
    QCOMPARE(platform::Window::Front(), help);
    // Triggers the window's own File > Close item, as its shortcut would.
    help->MenuItemNamed(QStringLiteral("FileClose"))->Action()->trigger();
    QVERIFY(!help->isVisible());
    QVERIFY(!help->IsClosed());
    QVERIFY(DiffWin::Instance()->isVisible());
    QCOMPARE(HelpWindow::Instance(), help);
}

void TestHelpWindow::quittingCloses() {
    QPointer<HelpWindow> help = HelpWindow::Instance();
    QVERIFY(help->CloseForQuit());
    QVERIFY(help->IsClosed());
    // The window is removed by a deferred delete. Processing those events here lets the guarded
    // pointer show that it was really destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(help.isNull());
}

PARAVUE_APP_TEST_MAIN(TestHelpWindow)

#include "test_helpwindow.moc"
