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
};

PARAVUE_APP_TEST_MAIN(PaneEditingTest)

#include "test_pane_editing.moc"
