// Typing far down a long text: every key is heard as a change, and what
// screen readers see of the pane answers from the text's line index, not
// from a count of every character before the caret (which the editor
// component's own accessible text made at every key and paint).

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QTest>

#include "TextArea.h"
#include "TextAreaAccessible.h"
#include "Window.h"

using platform::TextArea;

namespace {

class PaneWindow : public platform::Window {
public:
    TextArea* pane = nullptr;
    int changes = 0;

protected:
    void Layout() override {
        SetTitle(QStringLiteral("pane"));
        SetContentSize(320, 420);
    }
    void CreateControls() override {
        pane = NewControl<TextArea>(QStringLiteral("pane"));
        pane->SetBounds(10, 9, 287, 402);
        pane->TextChange = [this] { ++changes; };
    }
};

} // namespace

class TestTextAreaTyping : public QObject {
    Q_OBJECT

private slots:
    void typedKeysAtTheEndOfALongText_data();
    void typedKeysAtTheEndOfALongText();
};

void TestTextAreaTyping::typedKeysAtTheEndOfALongText_data() {
    QTest::addColumn<int>("lines");
    QTest::newRow("3 lines") << 3;
    QTest::newRow("200,000 lines") << 200000;
}

void TestTextAreaTyping::typedKeysAtTheEndOfALongText() {
    QFETCH(int, lines);
    PaneWindow& window = *platform::Window::Implicit<PaneWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TextArea* pane = window.pane;
    QString text;
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral("line ") + QString::number(i) + QStringLiteral(" – ü\n");
    pane->SetText(text);
    pane->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);

    const int changes = window.changes;
    QTest::keyClicks(pane, QStringLiteral("ab"));
    QTest::keyClick(pane, Qt::Key_Backspace);
    QCOMPARE(window.changes, changes + 3);
    QCOMPARE(pane->Length(), text.size() + 1);

    // The pane has had the focus, which makes its accessible text.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(pane);
    QVERIFY(dynamic_cast<platform::TextAreaAccessible*>(accessible));
    QAccessibleTextInterface* textInterface = accessible->textInterface();
    QVERIFY(textInterface);
    QCOMPARE(textInterface->characterCount(), text.size() + 1);
    QCOMPARE(textInterface->cursorPosition(), text.size() + 1);
    QCOMPARE(textInterface->text(text.size() - 5, text.size() + 1), QStringLiteral(" – ü\na"));
}

QTEST_MAIN(TestTextAreaTyping)
#include "test_textarea_typing.moc"
