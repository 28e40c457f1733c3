// The comparison window's frame: design values, the 27 controls with their
// geometry, locks, parents and tab order, the re-layout on resize, the edge
// locks, the default texts, the timers and the selection shown only with
// the focus.

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "AppTestMain.h"
#include "MenuBar1.h"
#include "DiffWin.h"
#include "DiffWinDefaultTexts.h"

using platform::Control;

namespace {

// Texts of the two panes as designed: lines ended by CR, four more CRs.
const char kTextA[] = "テキスト比較のためのソフトです。\r"
                      "\r"
                      "左右のテキストボックスは、テキストの\r"
                      "ドロップの場合は、元のテキストに追加\r"
                      "の形となります。\r"
                      "これらのテキストボックスは、ファイル\r"
                      "ドロップも受け付けます。この場合は、\r"
                      "内容が置き換わります。\r"
                      "\r"
                      "テキストボックス以外のウィンドウの部\r"
                      "分はファイルドロップを受け付けます。\r"
                      "複数ファイルをドロップすると１番目の\r"
                      "ファイルの内容が左に、２番目のファイ\r"
                      "ルの内容が右に表示されます。\r"
                      "\r"
                      "テキストボックスも複数ファイルを受け\r"
                      "付けます。\r"
                      "左のボックスへのドロップの場合は、\r"
                      "１番目のファイルの内容が左に、\r"
                      "２番目のファイルの内容が右に表示され\r"
                      "ます。\r"
                      "\r\r\r\r";
// The right pane's text as designed. defaultTextsByteForByte compares DefaultTextB() with it after
// UTF-8 encoding, so every character counts, the four closing CRs included; it holds 23 CRs
// against kTextA's 25.
const char kTextB[] = "右のテキストボックスも、テキストの\r"
                      "ドロップの場合は、元のテキストに追加\r"
                      "の形となります。\r"
                      "このテキストボックスは、ファイル\r"
                      "ドロップも受け付けます。この場合は、\r"
                      "内容が置き換わります。\r"
                      "\r"
                      "テキストボックス以外のウィンドウの部\r"
                      "分はファイルドロップを受け付けます。\r"
                      "複数ファイルをドロップすると１番目の\r"
                      "ファイルの内容が左に、２番目のファイ\r"
                      "ルの内容が右に表示されます。\r"
                      "\r"
                      "テキストボックスも複数ファイルを受け\r"
                      "付けます。\r"
                      "右のボックスへのドロップの場合は、\r"
                      "１番目のファイルの内容が右に、\r"
                      "２番目のファイルの内容が左に表示され\r"
                      "ます。\r"
                      "\r\r\r\r";

// Turns a lock string from kDesign into the platform's lock bit mask. Each of the letters L, T, R
// and B anywhere in the string adds its edge, and any other character, such as the '-'
// placeholders, adds nothing. So "---B" gives LockBottom alone, "LT-B" gives every edge but the
// right one, and "----" gives LockNone.
unsigned LocksFrom(const char* text) {
    unsigned locks = platform::LockNone;
    const QString s = QString::fromLatin1(text);
    if (s.contains(QLatin1Char('L')))
        locks |= platform::LockLeft;
    if (s.contains(QLatin1Char('T')))
        locks |= platform::LockTop;
    if (s.contains(QLatin1Char('R')))
        locks |= platform::LockRight;
    if (s.contains(QLatin1Char('B')))
        locks |= platform::LockBottom;
    return locks;
}

// Names a control for failure messages and parent checks. A null control stands for the window
// itself, a control outside an array (index below zero) gives its bare name, and an array member
// gives name(index), e.g. "titleBack(0)". That is the same spelling the parent column of kDesign
// uses, so the two can be compared as strings.
QString Describe(const Control* c) {
    if (!c)
        return QStringLiteral("window");
    return c->Index() < 0 ? c->Name() : QStringLiteral("%1(%2)").arg(c->Name()).arg(c->Index());
}

// One designed control: name and array index, geometry in content coordinates, lock letters for
// LocksFrom, parent as Describe spells it, and the tab index within that parent.
struct Row {
    const char* name;
    // -1 marks a control that is not part of an array; Describe and controlArraysCarryTheirIndex
    // depend on that value.
    int index;
    int left, top, width, height;
    const char* locks;
    const char* parent;
    // Counted from 0 within each parent, not across the window: WinBack's children run 0 to 8, and
    // BtnsBack's run 0 to 3.
    int tab;
};

// The controls in creation order, as designed.
const Row kDesign[] = {
    {"WinBack", -1, 2, 2, 668, 496, "LTRB", "window", 0},
    {"txtBox", 0, 20, 59, 287, 402, "LT-B", "WinBack", 0},
    {"txtBox", 1, 365, 59, 287, 402, "LTRB", "WinBack", 1},
    {"diffCanvas", -1, 306, 59, 60, 402, "-T-B", "WinBack", 2},
    {"BtnsBack", -1, 274, 469, 124, 22, "---B", "WinBack", 3},
    {"NextBtn", -1, 335, 471, 30, 18, "---B", "BtnsBack", 0},
    {"PrevBtn", -1, 306, 471, 30, 18, "---B", "BtnsBack", 1},
    {"TopBtn", -1, 277, 471, 30, 18, "---B", "BtnsBack", 2},
    {"BtmBtn", -1, 364, 471, 30, 18, "---B", "BtnsBack", 3},
    {"titleBack", 0, 20, 12, 287, 45, "----", "WinBack", 4},
    {"titleBox", 0, 21, 12, 285, 22, "----", "titleBack(0)", 0},
    {"TEBmenu", 0, 121, 34, 185, 22, "----", "titleBack(0)", 1},
    {"TEBack", 0, 21, 34, 100, 22, "----", "titleBack(0)", 2},
    {"Label3", -1, 21, 39, 100, 16, "----", "TEBack(0)", 0},
    {"SameColSample", -1, 20, 469, 60, 22, "---B", "WinBack", 5},
    {"Label1", -1, 25, 475, 50, 16, "---B", "SameColSample", 0},
    {"DiffColSample", -1, 592, 469, 60, 22, "--RB", "WinBack", 6},
    {"Label2", -1, 597, 475, 50, 16, "--RB", "DiffColSample", 0},
    {"titleBack", 1, 365, 12, 287, 45, "----", "WinBack", 7},
    {"titleBox", 1, 366, 12, 285, 22, "----", "titleBack(1)", 0},
    {"TEBmenu", 1, 466, 34, 185, 22, "----", "titleBack(1)", 1},
    {"TEBack", 1, 366, 34, 100, 22, "----", "titleBack(1)", 2},
    {"Label4", -1, 366, 39, 100, 16, "----", "TEBack(1)", 0},
    {"SameFilm", -1, 273, 468, 126, 24, "---B", "WinBack", 8},
};

// Checks the control's own Left, Top, Width and Height against the given figures. Only when the
// box is at least one pixel each way does it also check that the widget's geometry matches; for an
// empty box only the control's figures are checked. A failing check returns from this helper only,
// so the calling test goes on and the failure is still recorded.
void CompareGeometry(const Control* c, int left, int top, int width, int height) {
    QVERIFY2(c, "no such control");
    QCOMPARE(c->Left(), left);
    QCOMPARE(c->Top(), top);
    QCOMPARE(c->Width(), width);
    QCOMPARE(c->Height(), height);
    if (width >= 1 && height >= 1)
        QCOMPARE(c->Widget()->geometry(), QRect(left, top, width, height));
}

// Resizes so that the content area, not the outer widget, gets the size asked for. The widget's
// height minus Height() is the strip above the content, and it is added back to the requested
// height: with a 24-pixel strip, content 500 asks for 524. QTRY_COMPARE waits until the window
// reports the new content size, and processEvents lets the re-layout reach the widgets before any
// geometry is read.
void ResizeContent(DiffWin* w, int width, int height) {
    w->resize(width, w->height() - w->Height() + height);
    QTRY_COMPARE(w->Width(), width);
    QTRY_COMPARE(w->Height(), height);
    QCoreApplication::processEvents();
}

} // namespace

// The slots run in declaration order against one shared DiffWin, so each test sees what the
// earlier ones left. reLayoutOnResize ends at the minimum width, and growingFollowsTheEdgeLocks
// therefore begins by resizing back to 672 by 500.
class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void designValues();
    void controlsAsDesigned();
    void controlArraysCarryTheirIndex();
    void timersAsDesigned();
    void defaultTextsByteForByte();
    void panesShowTheDefaultTextsAsLines();
    void panesAreNamedByTheirTitles();
    void titleBoxesShowAFocusRing_data();
    void titleBoxesShowAFocusRing();
    void selectionShowsOnlyWhileTheTextHasTheFocus_data();
    void selectionShowsOnlyWhileTheTextHasTheFocus();
    void reLayoutOnResize_data();
    void reLayoutOnResize();
    void growingFollowsTheEdgeLocks();

private:
    // Set once in initTestCase and read by every test; the tests never create or delete the window
    // themselves.
    DiffWin* win_ = nullptr;
};

// Instance() must hand back the same window on a second call. Waiting for exposure makes sure the
// window has been shown and laid out before any geometry or focus test runs.
void TestLayout::initTestCase() {
    win_ = DiffWin::Instance();
    QVERIFY(win_);
    QCOMPARE(DiffWin::Instance(), win_);
    QVERIFY(QTest::qWaitForWindowExposed(win_));
}

void TestLayout::designValues() {
    QCOMPARE(win_->Title(), QStringLiteral("テキスト比較"));
    QCOMPARE(win_->Width(), 672);
    QCOMPARE(win_->Height(), 500);
    QVERIFY(win_->isVisible());
    QVERIFY(win_->Resizable());
    QCOMPARE(win_->FrameKind(), int(platform::Window::DocumentFrame));
    QVERIFY(win_->HasCloseButton() && win_->HasMinimizeButton() && win_->HasMaximizeButton());
    // bar is the height above the content. The minimum and maximum sizes apply to the whole
    // widget, so both add bar back onto a content limit of 300 by 150 and 32000 by 32000.
    const int bar = win_->height() - win_->Height();
    QCOMPARE(win_->minimumSize(), QSize(300, 150 + bar));
    QCOMPARE(win_->maximumSize(), QSize(32000, 32000 + bar));
    QCOMPARE(win_->WindowMenuBar(), MenuBar1::Instance());
}

void TestLayout::controlsAsDesigned() {
    const auto& controls = win_->Controls();
    // Controls() must list exactly the kDesign rows in the same order. Each row is matched by
    // position, so adding or reordering a control breaks this loop even when the names are right.
    QCOMPARE(controls.size(), std::size(kDesign));
    for (size_t i = 0; i < std::size(kDesign); ++i) {
        const Row& row = kDesign[i];
        const Control* c = controls[i];
        // Used as the failure message for the lock and tab checks, which compare plain values and
        // would otherwise not say which control failed.
        const QByteArray where = Describe(c).toUtf8();
        QCOMPARE(c->Name(), QString::fromLatin1(row.name));
        QCOMPARE(c->Index(), row.index);
        CompareGeometry(c, row.left, row.top, row.width, row.height);
        QVERIFY2(c->Locks() == LocksFrom(row.locks), where.constData());
        QCOMPARE(Describe(c->ParentControl()), QString::fromLatin1(row.parent));
        QVERIFY2(c->TabIndex() == row.tab, where.constData());
    }
    // The banner starts hidden, both as a control and as a widget.
    QVERIFY(!win_->SameFilm()->Visible());
    QVERIFY(!win_->SameFilm()->Widget()->isVisible());
    // Later controls lie above earlier ones: the banner covers the buttons.
    const QPoint inButton = win_->NextBtn()->Widget()->geometry().center();
    // Shown only for the hit test and hidden again, so later tests find the starting state.
    // childAt returns the topmost child at the button's centre, which proves that SameFilm,
    // created last, lies above NextBtn.
    win_->SameFilm()->SetVisible(true);
    QCOMPARE(win_->Content()->childAt(inButton), win_->SameFilm()->Widget());
    win_->SameFilm()->SetVisible(false);

    // The title boxes start out showing the pane names; panesAreNamedByTheirTitles relies on these
    // texts.
    QCOMPARE(win_->titleBox(0)->Text(), QStringLiteral("Text A"));
    QCOMPARE(win_->titleBox(1)->Text(), QStringLiteral("Text B"));
    QVERIFY(win_->titleBox(0)->ReadOnly());
    QVERIFY(!win_->titleBox(0)->Multiline());
    QVERIFY(!win_->txtBox(0)->ReadOnly());
    QVERIFY(win_->txtBox(1)->Multiline());
    QCOMPARE(win_->NextBtn()->Caption(), QStringLiteral("Next"));
    QCOMPARE(win_->PrevBtn()->Caption(), QStringLiteral("Prev"));
    QCOMPARE(win_->TopBtn()->Caption(), QStringLiteral("Top"));
    QCOMPARE(win_->BtmBtn()->Caption(), QStringLiteral("Btm"));
    QCOMPARE(win_->NextBtn()->HelpTag(), QStringLiteral("次の差分へ"));
    QCOMPARE(win_->PrevBtn()->HelpTag(), QStringLiteral("前の差分へ"));
    QCOMPARE(win_->TopBtn()->HelpTag(), QStringLiteral("先頭へ"));
    QCOMPARE(win_->BtmBtn()->HelpTag(), QStringLiteral("末尾へ"));
    QCOMPARE(win_->NextBtn()->font().pixelSize(), 10);
    QCOMPARE(win_->SameFilm()->Caption(), QStringLiteral("All lines same !!"));
    QCOMPARE(win_->Label1()->Text(), QStringLiteral("Same"));
    QCOMPARE(win_->Label2()->Text(), QStringLiteral("Different"));
    QCOMPARE(win_->Label1()->font().pixelSize(), 10);
    QCOMPARE(win_->Label3()->Text(), QStringLiteral("Text encoding:"));
    QCOMPARE(win_->Label4()->Text(), QStringLiteral("Text encoding:"));
    // HasMenu returns an int, so it is compared with the enum values converted to int.
    QCOMPARE(win_->TEBmenu(0)->HasMenu(), int(platform::BevelButton::PopupMenu));
    QCOMPARE(win_->NextBtn()->HasMenu(), int(platform::BevelButton::NoMenu));
    QCOMPARE(win_->WinBack()->FillColor(), QColor(0xE8, 0xE8, 0xE8));
    QCOMPARE(win_->SameColSample()->FillColor(), QColor(0x99, 0xCC, 0xFF));
    QCOMPARE(win_->DiffColSample()->FillColor(), QColor(0xFF, 0xCC, 0x00));
    QCOMPARE(win_->TEBack(1)->BorderColor(), QColor(0x99, 0x99, 0x99));
}

void TestLayout::controlArraysCarryTheirIndex() {
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(win_->txtBox(i)->Index(), i);
        QCOMPARE(win_->titleBack(i)->Index(), i);
        QCOMPARE(win_->titleBox(i)->Index(), i);
        QCOMPARE(win_->TEBmenu(i)->Index(), i);
        QCOMPARE(win_->TEBack(i)->Index(), i);
        // Looking a control up by name and index must give the same object as the typed accessor
        // for that array member.
        QCOMPARE(win_->ControlByName(QStringLiteral("txtBox"), i), win_->txtBox(i));
    }
    QCOMPARE(win_->WinBack()->Index(), -1);
}

void TestLayout::timersAsDesigned() {
    QCOMPARE(win_->Timer1()->Mode(), int(platform::Timer::ModeMultiple));
    QCOMPARE(win_->Timer1()->Period(), 100);
    // Timer1 repeats every 100 ms and is already running once the window is built.
    QVERIFY(win_->Timer1()->IsCounting());
    QCOMPARE(win_->Timer2()->Period(), 500);
    QCOMPARE(win_->Timer3()->Period(), 5000);
    // The other parts may have armed these by now; as built they are off.
    QVERIFY(win_->Timer2()->Mode() != int(platform::Timer::ModeMultiple));
    QVERIFY(win_->Timer3()->Mode() != int(platform::Timer::ModeMultiple));
}

// The comparison goes through UTF-8, so any wrong or missing character in the Japanese text shows
// up as a byte mismatch. The CR counts and the absence of LF pin down that lines end with CR
// alone.
void TestLayout::defaultTextsByteForByte() {
    QCOMPARE(DefaultTextA().toUtf8(), QByteArray(kTextA));
    QCOMPARE(DefaultTextB().toUtf8(), QByteArray(kTextB));
    QCOMPARE(DefaultTextA().count(QLatin1Char('\r')), 25);
    QCOMPARE(DefaultTextB().count(QLatin1Char('\r')), 23);
    QVERIFY(!DefaultTextA().contains(QLatin1Char('\n')));
    QVERIFY(!DefaultTextB().contains(QLatin1Char('\n')));
}

void TestLayout::panesShowTheDefaultTextsAsLines() {
    const QString designed[2] = {DefaultTextA(), DefaultTextB()};
    for (int i = 0; i < 2; ++i) {
        platform::TextArea* pane = win_->txtBox(i);
        const QString text = QString(designed[i]).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QCOMPARE(pane->Text(), text);
        const QStringList lines = text.split(QLatin1Char('\n'));
        int start = 0;
        for (int k = 0; k < lines.size(); ++k) {
            QCOMPARE(pane->CharPosAtLineNum(k), start);
            start += int(lines[k].size()) + 1;
        }
    }
}

// Screen readers name each pane and its title box by what the title box shows.
void TestLayout::panesAreNamedByTheirTitles() {
    // Returns, for index i, the accessible names of the pane and of its title box, in that order.
    const auto names = [this](int i) {
        return QStringList{
            QAccessible::queryAccessibleInterface(win_->txtBox(i))->text(QAccessible::Name),
            QAccessible::queryAccessibleInterface(win_->titleBox(i))->text(QAccessible::Name)};
    };
    QCOMPARE(names(0), QStringList(2, QStringLiteral("Text A")));
    QCOMPARE(names(1), QStringList(2, QStringLiteral("Text B")));
    // Only the right title changes; its pane must follow it and the left pair must not. The title
    // is set back afterwards, because later tests and the row names expect "Text B".
    win_->titleBox(1)->SetText(QStringLiteral("some file.txt"));
    QCOMPARE(names(1), QStringList(2, QStringLiteral("some file.txt")));
    QCOMPARE(names(0), QStringList(2, QStringLiteral("Text A")));
    win_->titleBox(1)->SetText(QStringLiteral("Text B"));
}

// A title box shows a ring in the highlight colour round its edge while it
// has the focus, and only then; the panes show none.
void TestLayout::titleBoxesShowAFocusRing_data() {
    QTest::addColumn<int>("box"); // 0, 1: the title boxes; 2: the left pane
    QTest::addColumn<bool>("ring");
    QTest::newRow("left title") << 0 << true;
    QTest::newRow("right title") << 1 << true;
    QTest::newRow("left pane") << 2 << false;
}

void TestLayout::titleBoxesShowAFocusRing() {
    QFETCH(int, box);
    QFETCH(bool, ring);
    // Box 2 selects the left pane, which must never get a ring.
    platform::TextArea* text = box < 2 ? win_->titleBox(box) : win_->txtBox(0);
    // The right pane takes the focus away. It differs from each box under test, including the
    // right title box.
    platform::TextArea* other = win_->txtBox(1);
    QApplication::setActiveWindow(win_);
    QVERIFY(QTest::qWaitForWindowActive(win_));
    const QColor highlight = text->palette().color(QPalette::Active, QPalette::Highlight);
    // Samples the middle of each of the four edges of a grab of the control. It reports a ring
    // only when all four pixels are exactly the active highlight colour.
    const auto edgeIsHighlighted = [&] {
        const QImage image = text->grab().toImage();
        const QList<QPoint> edge = {{image.width() / 2, 0},
                                    {0, image.height() / 2},
                                    {image.width() - 1, image.height() / 2},
                                    {image.width() / 2, image.height() - 1}};
        for (const QPoint& p : edge)
            if (image.pixelColor(p) != highlight)
                return false;
        return true;
    };
    // The focus first goes elsewhere, so the control starts unfocused and the check that follows
    // must find no ring.
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QVERIFY(!edgeIsHighlighted());
    text->setFocus();
    QTRY_VERIFY(text->hasFocus());
    QCOMPARE(edgeIsHighlighted(), ring);
    other->setFocus();
    QTRY_VERIFY(!text->hasFocus());
    QVERIFY(!edgeIsHighlighted());
}

void TestLayout::selectionShowsOnlyWhileTheTextHasTheFocus_data() {
    QTest::addColumn<int>("box"); // 0, 1: the panes; 2: the left title box
    QTest::newRow("left pane") << 0;
    QTest::newRow("right pane") << 1;
    QTest::newRow("left title") << 2;
}

void TestLayout::selectionShowsOnlyWhileTheTextHasTheFocus() {
    QFETCH(int, box);
    platform::TextArea* text = box < 2 ? win_->txtBox(box) : win_->titleBox(box - 2);
    // The other pane: the right one for the left pane, otherwise the left one, which also serves
    // the left title box (box 2).
    platform::TextArea* other = win_->txtBox(box == 0 ? 1 : 0);
    QApplication::setActiveWindow(win_);
    QVERIFY(QTest::qWaitForWindowActive(win_));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    // The reference picture, taken while another control has the focus and nothing is selected.
    const QImage unselected = text->viewport()->grab().toImage();

    text->setFocus();
    QTRY_VERIFY(text->hasFocus());
    text->SetSelection(0, text->CharPosAtLineNum(1) > 0 ? text->CharPosAtLineNum(1) - 1
                                                        : text->Length());
    QVERIFY(text->viewport()->grab().toImage() != unselected);

    other->setFocus();
    QTRY_VERIFY(!text->hasFocus());
    // After the focus leaves, the viewport must look exactly as it did before the selection, while
    // HasSelection shows the selection is still kept. SetSelection(0, 0) then clears it for the
    // next row.
    QCOMPARE(text->viewport()->grab().toImage(), unselected);
    QVERIFY(text->HasSelection());
    text->SetSelection(0, 0);
}

// Each row follows one rule: w = (width - 100) / 2 rounded down, strip = 20 + w, right = strip +
// 60, btnsBack = (width - 124) / 2 rounded down. For 800 that gives w 350, strip 370, right 430
// and btnsBack 338.
void TestLayout::reLayoutOnResize_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("w"); // pane and title frame width
    QTest::addColumn<int>("strip");
    QTest::addColumn<int>("right"); // right pane and title frame left
    QTest::addColumn<int>("btnsBack");
    // Rows run in order: growing first, then back to the design width (which
    // now lays out as computed, one pixel narrower), then to the minimum.
    QTest::newRow("800") << 800 << 350 << 370 << 430 << 338;
    QTest::newRow("672 after a resize") << 672 << 286 << 306 << 366 << 274;
    QTest::newRow("701 (odd: half a pixel dropped)") << 701 << 300 << 320 << 380 << 288;
    // At the minimum, the encoding buttons are 100 - 102 = -2 wide, which is the case where they
    // must be hidden.
    QTest::newRow("300 (minimum)") << 300 << 100 << 120 << 180 << 88;
}

void TestLayout::reLayoutOnResize() {
    QFETCH(int, width);
    QFETCH(int, w);
    QFETCH(int, strip);
    QFETCH(int, right);
    QFETCH(int, btnsBack);
    // The content height stays at 500, so only horizontal placement changes and every top stays at
    // its design value.
    ResizeContent(win_, width, 500);

    CompareGeometry(win_->txtBox(0), 20, 59, w, 402);
    CompareGeometry(win_->titleBack(0), 20, 12, w, 45);
    // The title box sits 1 pixel inside its frame on each side, hence w - 2 wide at left + 1.
    CompareGeometry(win_->titleBox(0), 21, 12, w - 2, 22);
    // The encoding button fills what TEBack's 100 pixels and the two 1-pixel insets leave: 286 -
    // 102 = 184 at 672 wide.
    QCOMPARE(win_->TEBmenu(0)->Width(), w - 102);
    CompareGeometry(win_->diffCanvas(), strip, 59, 60, 402);
    CompareGeometry(win_->txtBox(1), right, 59, w, 402);
    CompareGeometry(win_->titleBack(1), right, 12, w, 45);
    CompareGeometry(win_->titleBox(1), right + 1, 12, w - 2, 22);
    QCOMPARE(win_->TEBmenu(1)->Left(), right + 101);
    QCOMPARE(win_->TEBmenu(1)->Width(), w - 102);
    CompareGeometry(win_->TEBack(1), right + 1, 34, 100, 22);
    CompareGeometry(win_->Label4(), right + 1, 39, 100, 16);
    // The button frame is centred: (800 - 124) / 2 = 338.
    CompareGeometry(win_->BtnsBack(), btnsBack, 469, 124, 22);
    QCOMPARE(win_->SameFilm()->Left(), btnsBack - 1);
    // From left to right the buttons go Top, Prev, Next, Btm, starting 3 pixels in and 29 pixels
    // apart, so each 30-pixel button overlaps the next by one pixel.
    CompareGeometry(win_->TopBtn(), btnsBack + 3, 471, 30, 18);
    CompareGeometry(win_->PrevBtn(), btnsBack + 32, 471, 30, 18);
    CompareGeometry(win_->NextBtn(), btnsBack + 61, 471, 30, 18);
    CompareGeometry(win_->BtmBtn(), btnsBack + 90, 471, 30, 18);
    // The left pane, the strip and the right pane follow each other without a gap.
    QCOMPARE(win_->diffCanvas()->Left(), 20 + win_->txtBox(0)->Width());
    QCOMPARE(win_->txtBox(1)->Left(), win_->diffCanvas()->Left() + 60);
    // An encoding button of no width is hidden; it shows again once wide.
    QCOMPARE(win_->TEBmenu(0)->Widget()->isVisible(), w - 102 >= 1);
    QCOMPARE(win_->TEBmenu(1)->Widget()->isVisible(), w - 102 >= 1);
}

void TestLayout::growingFollowsTheEdgeLocks() {
    // Starting from the design size makes right1 the right pane's left edge at 672 wide.
    ResizeContent(win_, 672, 500);
    const int right1 = win_->txtBox(1)->Left();
    // This grows the content by 228 across and 200 down.
    ResizeContent(win_, 900, 700);
    // WinBack is locked on all four sides: 668 + 228 = 896 and 496 + 200 = 696.
    CompareGeometry(win_->WinBack(), 2, 2, 896, 696);
    // The panes and the strip are locked top and bottom, so they take the whole 200 extra: 402 +
    // 200.
    QCOMPARE(win_->txtBox(0)->Height(), 602);
    QCOMPARE(win_->txtBox(1)->Height(), 602);
    QCOMPARE(win_->diffCanvas()->Height(), 602);
    QCOMPARE(win_->txtBox(0)->Top(), 59);
    // Bottom-locked: the buttons with their frame and the colour keys.
    QCOMPARE(win_->BtnsBack()->Top(), 669);
    QCOMPARE(win_->NextBtn()->Top(), 671);
    QCOMPARE(win_->NextBtn()->Left(), win_->BtnsBack()->Left() + 61);
    CompareGeometry(win_->SameColSample(), 20, 669, 60, 22);
    CompareGeometry(win_->Label1(), 25, 675, 50, 16);
    QCOMPARE(win_->SameFilm()->Top(), 668);
    // Right- and bottom-locked: the "Different" key keeps its corner distance.
    CompareGeometry(win_->DiffColSample(), 820, 669, 60, 22);
    CompareGeometry(win_->Label2(), 825, 675, 50, 16);
    // Unlocked: the title groups stay at the top; the right one moved with
    // the re-layout, its inner controls with it.
    QVERIFY(win_->titleBack(1)->Left() > right1);
    QCOMPARE(win_->titleBack(1)->Top(), 12);
    QCOMPARE(win_->titleBox(1)->Left(), win_->titleBack(1)->Left() + 1);
    QCOMPARE(win_->TEBmenu(1)->Left(), win_->titleBack(1)->Left() + 101);
    QCOMPARE(win_->Label4()->Left(), win_->titleBack(1)->Left() + 1);
    // The pane's right edge keeps its 20-pixel margin (even width minus strip).
    QCOMPARE(win_->txtBox(1)->Left() + win_->txtBox(1)->Width(), 900 - 20);
    ResizeContent(win_, 672, 500);
    // Back at the design size, the locked controls return to their design figures.
    CompareGeometry(win_->WinBack(), 2, 2, 668, 496);
    CompareGeometry(win_->DiffColSample(), 592, 469, 60, 22);
}

PARAVUE_APP_TEST_MAIN(TestLayout)
#include "test_layout.moc"
