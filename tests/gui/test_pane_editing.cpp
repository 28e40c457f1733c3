// What edits a pane in the comparison window, and only that: the keys of a
// text field (none of the editor component's own), drags between and within
// the panes, the selection kept in sight while a menu is open, the Edit
// menu's commands as the right-click menu, and text still being composed in
// an input method kept out of the comparison.

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include "AppTestMain.h"
#include "ComparisonTestSupport.h"
#include "MenuBar1.h"

using comparison_test::Blocks;
using comparison_test::ShowTexts;
using platform::TextArea;

namespace {

// The pane's selection as the user would see it: start and end offsets.
std::pair<int, int> Selection(const TextArea& pane) {
    using Sci = QsciScintillaBase;
    const auto start = pane.SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const auto end = pane.SendScintilla(Sci::SCI_GETSELECTIONEND);
    return {int(pane.SendScintilla(Sci::SCI_COUNTCHARACTERS, 0, start)),
            int(pane.SendScintilla(Sci::SCI_COUNTCHARACTERS, 0, end))};
}

// Presses the keys of a sequence such as "Ctrl+Shift+Z, X" on the pane as the
// user would: the window's shortcuts see each press first.
void Press(TextArea* pane, const QString& keys) {
    const QKeySequence sequence(keys);
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination chord = sequence[i];
        QTest::keyClick(pane, chord.key(), chord.keyboardModifiers());
    }
}

// Whether the pane shows a selection: some pixel has the selection's colour.
bool ShowsSelection(TextArea* pane) {
    const QColor highlight = pane->palette().color(QPalette::Active, QPalette::Highlight);
    const QImage image = pane->viewport()->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == highlight)
                return true;
    return false;
}

platform::MenuItem* EditMenu() {
    return MenuBar1::Instance()->Lookup(QStringLiteral("EditMenu"));
}

struct ShownItem {
    QString text;
    QKeySequence shortcut;
    bool enabled;
    bool operator==(const ShownItem&) const = default;
};

char* toString(const ShownItem& item) {
    return QTest::toString(QStringLiteral("%1 [%2]%3").arg(item.text, item.shortcut.toString(),
                                                        item.enabled ? QString() : " disabled"));
}

// The items of the menu that a right click on the text brings up, read while
// it is open; then the menu is closed.
QList<ShownItem> ContextMenuItems(TextArea* text) {
    QList<ShownItem> items;
    bool shown = false;
    QTimer::singleShot(0, text, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shown = true;
            for (const QAction* action : menu->actions())
                items.append({action->text(), action->shortcut(), action->isEnabled()});
            menu->close();
        }
    });
    const QPoint at(20, 5);
    QTest::mouseClick(text->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, text->viewport()->mapToGlobal(at));
    QApplication::sendEvent(text->viewport(), &event);
    if (!QTest::qWaitFor([&] { return shown; }, 2000))
        qWarning("no menu came up");
    return items;
}

// The Edit menu's items, enabled as it would be now.
QList<ShownItem> EditMenuItems() {
    MenuBar1::Instance()->UpdateEnabled();
    QList<ShownItem> items;
    for (const QAction* action : EditMenu()->Menu()->actions())
        items.append({action->text(), action->shortcut(), action->isEnabled()});
    return items;
}

} // namespace

class PaneEditingTest : public QObject {
    Q_OBJECT

private:
    DiffWin* win_ = nullptr;
    TextArea* left_ = nullptr;

private slots:
    void initTestCase() {
        win_ = DiffWin::Instance();
        left_ = win_->txtBox(0);
        QVERIFY(QTest::qWaitForWindowExposed(win_));
        win_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(win_));
    }

    void init() {
        ShowTexts(*win_, QString(), QString());
        left_->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("clip"));
    }

    // Each row: a text with a selection, keys pressed, the text after them
    // and the selection after them. A key that edits nothing leaves the text
    // as it was.
    void keysEditAsInATextField_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret"); // selection end afterwards; -1: not looked at

        const QString two = QStringLiteral("one two\nthree");
        // The component's own edits: none of them may change the text.
        QTest::newRow("Ctrl+D duplicates nothing") << two << 2 << 2 << "Ctrl+D" << two << 2;
        QTest::newRow("Ctrl+L cuts no line") << two << 2 << 2 << "Ctrl+L" << two << 2;
        QTest::newRow("Ctrl+Shift+L deletes no line") << two << 2 << 2 << "Ctrl+Shift+L" << two << 2;
        QTest::newRow("Ctrl+T swaps no lines") << two << 9 << 9 << "Ctrl+T" << two << 9;
        QTest::newRow("Ctrl+U changes no case") << two << 0 << 3 << "Ctrl+U" << two << 3;
        QTest::newRow("Ctrl+Shift+U changes no case") << two << 0 << 3 << "Ctrl+Shift+U" << two << 3;
        QTest::newRow("Ctrl+Shift+Backspace keeps the line start")
            << two << 4 << 4 << "Ctrl+Shift+Backspace" << two << 4;
        QTest::newRow("Ctrl+Shift+Delete keeps the line end")
            << two << 4 << 4 << "Ctrl+Shift+Del" << two << 4;
        QTest::newRow("Alt+Backspace undoes nothing") << two << 0 << 0 << "Alt+Backspace" << two << 0;
        QTest::newRow("Insert leaves no overtype") << two << 0 << 0 << "Ins, X" << "x" + two << 1;
        QTest::newRow("Ctrl+plus neither zooms nor types")
            << two << 0 << 0 << "Ctrl++, Ctrl+-, Ctrl+=" << two << 0;
        QTest::newRow("Ctrl+letter types nothing") << two << 0 << 0 << "Ctrl+G, Ctrl+K" << two << 0;
        QTest::newRow("Ctrl+Alt+letter types its text, as AltGr may come as Ctrl+Alt")
            << two << 3 << 3 << "Ctrl+Alt+Q" << "oneq two\nthree" << 4;
        QTest::newRow("Tab is not typed") << two << 0 << 0 << "Ctrl+Tab" << two << 0;

        // What a text field does.
        QTest::newRow("typing") << two << 3 << 3 << "X, Y" << "onexy two\nthree" << 5;
        QTest::newRow("typing replaces the selection") << two << 0 << 3 << "X" << "x two\nthree" << 1;
        QTest::newRow("Backspace") << two << 3 << 3 << "Backspace" << "on two\nthree" << 2;
        QTest::newRow("Delete") << two << 0 << 0 << "Del" << "ne two\nthree" << 0;
        QTest::newRow("Delete removes the selection") << two << 0 << 4 << "Del" << "two\nthree" << 0;
        QTest::newRow("Ctrl+Backspace deletes a word")
            << two << 7 << 7 << "Ctrl+Backspace" << "one \nthree" << 4;
        QTest::newRow("Ctrl+Delete deletes a word") << two << 0 << 0 << "Ctrl+Del" << "two\nthree" << 0;
        QTest::newRow("Return") << two << 3 << 3 << "Return" << "one\n two\nthree" << 4;
        QTest::newRow("Home goes to the line start, blanks or not")
            << "  ab" << 4 << 4 << "Home, X" << "x  ab" << 1;
        QTest::newRow("End") << two << 0 << 0 << "End, X" << "one twox\nthree" << 8;
        QTest::newRow("Shift+Home selects to the line start")
            << two << 11 << 11 << "Shift+Home, Del" << "one two\nee" << 8;
        QTest::newRow("Ctrl+Right moves by word") << two << 0 << 0 << "Ctrl+Right, X" << "one xtwo\nthree" << 5;
        QTest::newRow("Ctrl+Shift+Left selects a word")
            << two << 7 << 7 << "Ctrl+Shift+Left, X" << "one x\nthree" << 5;
        QTest::newRow("Ctrl+End goes to the end") << two << 0 << 0 << "Ctrl+End, X" << two + "x" << 14;
        QTest::newRow("Down") << two << 3 << 3 << "Home, Right, Down, X" << "one two\ntxhree" << 10;
        QTest::newRow("Ctrl+Z undoes") << two << 3 << 3 << "X, Ctrl+Z" << two << 3;
        QTest::newRow("Ctrl+Y redoes") << two << 3 << 3 << "X, Ctrl+Z, Ctrl+Y" << "onex two\nthree" << 4;
        QTest::newRow("Ctrl+Shift+Z redoes")
            << two << 3 << 3 << "X, Ctrl+Z, Ctrl+Shift+Z" << "onex two\nthree" << 4;
        QTest::newRow("Ctrl+X cuts, Ctrl+V pastes")
            << two << 0 << 4 << "Ctrl+X, End, Ctrl+V" << "twoone \nthree" << 7;
        QTest::newRow("Ctrl+C copies") << two << 0 << 4 << "Ctrl+C, Ctrl+End, Ctrl+V" << two + "one " << 17;
        QTest::newRow("Shift+Delete cuts, Shift+Insert pastes")
            << two << 0 << 4 << "Shift+Del, End, Shift+Ins" << "twoone \nthree" << 7;
        QTest::newRow("Ctrl+Insert copies") << two << 0 << 3 << "Ctrl+Ins, Ctrl+Home, Shift+Ins"
                                            << "one" + two << 3;
        QTest::newRow("Ctrl+A selects all") << two << 0 << 0 << "Ctrl+A, X" << "x" << 1;
        QTest::newRow("Ctrl+A leaves the caret at the end")
            << two << 0 << 0 << "Ctrl+A, Shift+Left, X"
            << "xe" << 1;
    }

    void keysEditAsInATextField() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QFETCH(int, caret);
        left_->SetText(text);
        left_->SetSelection(start, end);
        Press(left_, keys);
        QCOMPARE(left_->Text(), expected);
        if (caret >= 0)
            QCOMPARE(Selection(*left_).second, caret);
    }

    // While a menu is open over the text, the selection that its commands
    // act on stays in sight; it goes when another control takes the focus.
    void selectionStaysInSightWhileAMenuIsOpen() {
        left_->SetText(QStringLiteral("one two"));
        left_->SetSelection(0, 3);
        QVERIFY(ShowsSelection(left_));
        QMenu* edit = EditMenu()->Menu();
        edit->popup(left_->mapToGlobal(QPoint(10, 10)));
        QTRY_COMPARE(QApplication::activePopupWidget(), edit);
        QVERIFY(ShowsSelection(left_));
        edit->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(ShowsSelection(left_));
        win_->txtBox(1)->setFocus();
        QTRY_VERIFY(!left_->hasFocus());
        QVERIFY(!ShowsSelection(left_));
    }

    // A right click brings up the Edit menu's commands, with their labels,
    // shortcuts and enabling, on the panes and on the read-only texts.
    void rightClickOffersTheEditCommands() {
        const QList<QString> labels = {QStringLiteral("&Undo"), QString(), QStringLiteral("Cu&t"),
                                       QStringLiteral("&Copy"), QStringLiteral("&Paste"),
                                       QStringLiteral("&Delete"), QString(),
                                       QStringLiteral("Select &All"), QString()};
        left_->SetText(QStringLiteral("one two"));
        left_->SetSelection(0, 3);
        QList<ShownItem> expected = EditMenuItems();
        QList<ShownItem> items = ContextMenuItems(left_);
        QCOMPARE(items, expected);
        QList<QString> shownLabels;
        for (const ShownItem& item : items)
            shownLabels.append(item.text);
        QCOMPARE(shownLabels, labels);
        QVERIFY(items[2].enabled); // Cut: there is a selection
        QCOMPARE(items[2].shortcut, QKeySequence(QStringLiteral("Ctrl+X")));

        win_->activateWindow(); // the offscreen platform does not give it back
        QVERIFY(QTest::qWaitForWindowActive(win_));
        TextArea* title = win_->titleBox(0);
        title->setFocus();
        title->SelectAll();
        expected = EditMenuItems();
        items = ContextMenuItems(title);
        QCOMPARE(items, expected);
        QVERIFY(!items[0].enabled && !items[2].enabled && !items[4].enabled && !items[5].enabled);
        QVERIFY(items[3].enabled && items[7].enabled); // Copy, Select All
    }

    // Paste is offered only while the clipboard holds text.
    void pasteNeedsTextOnTheClipboard() {
        win_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(win_));
        left_->setFocus();
        left_->SetText(QStringLiteral("one"));
        QApplication::clipboard()->clear();
        QTRY_VERIFY(QApplication::clipboard()->text().isEmpty());
        QVERIFY(!EditMenuItems()[4].enabled);
        QApplication::clipboard()->setText(QStringLiteral("clip"));
        QVERIFY(EditMenuItems()[4].enabled);
    }

    // Text dragged from one pane and dropped on the other is copied there:
    // the pane it came from keeps it.
    void dropFromTheOtherPaneCopies() {
        TextArea* right = win_->txtBox(1);
        right->SetText(QStringLiteral("right"));
        QMimeData dragged;
        dragged.setText(QStringLiteral("left "));
        const QPoint at(2, 2);
        // The component's drags propose a move, as Shift does here.
        const Qt::DropActions offered = Qt::MoveAction | Qt::CopyAction;
        const Qt::KeyboardModifiers held = Qt::ShiftModifier;
        QDragEnterEvent enter(at, offered, &dragged, Qt::LeftButton, held);
        QApplication::sendEvent(right->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
        QDragMoveEvent move(at, offered, &dragged, Qt::LeftButton, held);
        QApplication::sendEvent(right->viewport(), &move);
        QCOMPARE(move.dropAction(), Qt::CopyAction);
        QDropEvent drop(at, offered, &dragged, Qt::LeftButton, held);
        QApplication::sendEvent(right->viewport(), &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::CopyAction); // the source deletes nothing
        QCOMPARE(right->Text(), QStringLiteral("left right"));
    }

    // Text that an input method is still composing is shown in the pane but
    // is no part of its text until it is committed: nothing is compared.
    void composedTextReachesTheComparisonOnlyWhenCommitted() {
        ShowTexts(*win_, QStringLiteral("ab\ncd"), QStringLiteral("ab\ncd"));
        left_->SetSelection(2, 2);
        const auto compose = [this](const QString& preedit, const QString& commit) {
            QInputMethodEvent event(preedit, {});
            event.setCommitString(commit);
            QApplication::sendEvent(left_, &event);
        };
        compose(QStringLiteral("か"), QString());
        compose(QStringLiteral("かな"), QString());
        QVERIFY(left_->SendScintilla(QsciScintillaBase::SCI_GETLENGTH) > 5); // shown in place
        QVERIFY(!DiffWinInspector::dirty(*win_));
        QCOMPARE(left_->Text(), QStringLiteral("ab\ncd"));
        QVERIFY(left_->SameText(*win_->txtBox(1)));
        const TextArea::LineViews lines = left_->Lines();
        QCOMPARE(lines.lines, (std::vector<std::string_view>{"ab", "cd"}));
        win_->Timer1()->RaiseAction();
        QVERIFY(Blocks(*win_).empty());

        compose(QString(), QStringLiteral("仮名"));
        QCOMPARE(left_->Text(), QStringLiteral("ab仮名\ncd"));
        QVERIFY(DiffWinInspector::dirty(*win_));
        win_->Timer2()->RaiseAction();
        win_->Timer1()->RaiseAction();
        QCOMPARE(Blocks(*win_), (std::vector<comparison_test::Block>{{0, 0, 0, 0}}));
    }
};

PARAVUE_APP_TEST_MAIN(PaneEditingTest)

#include "test_pane_editing.moc"
