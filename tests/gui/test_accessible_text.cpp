// What assistive technologies see of a text area: every offset clamped to the
// text (the end of the text used to crash the program), a rectangle of its
// own for every character, the offset at a point, caret and selection in
// UTF-16 code units, and the events that tell of edits and caret moves.

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QKeySequence>
#include <algorithm>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "PaneTestWindow.h"
#include "TextArea.h"

using platform::TextArea;

namespace {

// The events that reach assistive technologies, as type and offsets.
struct Told {
    QAccessible::Event type;
    int position; // of the change, or the caret
    QString text; // inserted or removed
};
QList<Told> told;

void Record(QAccessibleEvent* event) {
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        told.append({event->type(), e->changePosition(), e->textInserted()});
        break;
    }
    case QAccessible::TextRemoved: {
        auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        told.append({event->type(), e->changePosition(), e->textRemoved()});
        break;
    }
    case QAccessible::TextUpdated: {
        auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        told.append({event->type(), e->changePosition(), e->textInserted()});
        break;
    }
    case QAccessible::TextCaretMoved: {
        auto* e = static_cast<QAccessibleTextCursorEvent*>(event);
        told.append({event->type(), e->cursorPosition(), QString()});
        break;
    }
    default:
        break;
    }
}

bool WasTold(QAccessible::Event type, int position, const QString& text = QString()) {
    for (const Told& t : told)
        if (t.type == type && t.position == position && t.text == text)
            return true;
    return false;
}

// Where the last such event stands among those told; -1: none.
qsizetype LastTold(QAccessible::Event type, int position, const QString& text = QString()) {
    for (qsizetype k = told.size() - 1; k >= 0; --k)
        if (told[k].type == type && told[k].position == position && told[k].text == text)
            return k;
    return -1;
}

QString Describe() {
    QStringList lines;
    for (const Told& t : told)
        lines << QStringLiteral("%1 at %2 \"%3\"").arg(int(t.type)).arg(t.position).arg(t.text);
    return lines.join(QStringLiteral("; "));
}

} // namespace

class TestAccessibleText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void offsetsAreClampedToTheText_data();
    void offsetsAreClampedToTheText();
    void everyCharacterHasItsOwnRectangle();
    void wrappedRowsEndWithAWholeCharacter();
    void offsetAtPointFindsTheCharacter();
    void caretAndSelectionCountCodeUnits();
    void unitsAroundAnOffset_data();
    void unitsAroundAnOffset();
    void queriesInsideAPairLeaveLaterOnesRight();
    void editsAndCaretMovesAreTold();
    void caretMovesAreToldAfterTheirEdits_data();
    void caretMovesAreToldAfterTheirEdits();

private:
    QAccessibleTextInterface* Text() const {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(pane_);
        return accessible ? accessible->textInterface() : nullptr;
    }

    PaneWindow* win_ = nullptr;
    TextArea* pane_ = nullptr;
};

void TestAccessibleText::initTestCase() {
    // As when a screen reader is running.
    QAccessible::installUpdateHandler(Record);
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
    win_ = platform::Window::Implicit<PaneWindow>();
    pane_ = win_->pane;
    QVERIFY(QTest::qWaitForWindowExposed(win_));
}

void TestAccessibleText::init() {
    pane_->SetText(QString());
    told.clear();
}

// "😀" counts two code units.
const QString kMixed = QStringLiteral("first line\nテキスト\n\U0001F600 end");

// A character of two code units at 8-9, "e" and a combining accent at 12-13,
// a man and a woman joined into one sign at 15-19, a NUL at 24.
const QString kMarks =
    QStringLiteral("abc 日本語\n\U0001F600x e\u0301 \U0001F468\u200D\U0001F469\nnul") + QChar(0) +
    QStringLiteral("end\n");
// kMarks as assistive technologies get it: their bus carries no NUL.
const QString kMarksTold = QString(kMarks).replace(QChar(0), QChar(0x2400));

void TestAccessibleText::offsetsAreClampedToTheText_data() {
    QTest::addColumn<QString>("all");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("expected");
    const int n = int(kMixed.size());
    QTest::newRow("across the end") << kMixed << n - 3 << n + 5 << kMixed.right(3);
    QTest::newRow("at the end") << kMixed << n << n + 1 << QString();
    QTest::newRow("before the start") << kMixed << -4 << 5 << kMixed.left(5);
    QTest::newRow("far out") << kMixed << n + 100 << n + 200 << QString();
    QTest::newRow("reversed") << kMixed << 5 << 2 << QString();
    QTest::newRow("supplementary character") << kMixed << 16 << 18 << QStringLiteral("\U0001F600");
    QTest::newRow("whole") << kMixed << 0 << n << kMixed;
    // An offset between the halves of a pair stands for the pair's start:
    // nothing past the range asked for is read.
    QTest::newRow("up to the middle of a pair") << kMarks << 8 << 9 << QString();
    QTest::newRow("from the middle of a pair")
        << kMarks << 9 << 11 << QStringLiteral("\U0001F600x");
    QTest::newRow("combining mark") << kMarks << 12 << 13 << QStringLiteral("e");
    QTest::newRow("NUL and after") << kMarks << 21 << 27 << QStringLiteral("nul\u2400en");
    QTest::newRow("whole, with NUL") << kMarks << 0 << int(kMarks.size()) << kMarksTold;
}

void TestAccessibleText::offsetsAreClampedToTheText() {
    QFETCH(QString, all);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, expected);
    pane_->SetText(all);
    QAccessibleTextInterface* text = Text();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), int(all.size()));
    QCOMPARE(text->text(start, end), expected);
    // Rectangles at and past the ends are those of the nearest end.
    for (const int offset : {start, end}) {
        const int clamped = std::clamp(offset, 0, text->characterCount());
        QCOMPARE(text->characterRect(offset), text->characterRect(clamped));
    }
}

void TestAccessibleText::everyCharacterHasItsOwnRectangle() {
    pane_->SetText(kMixed);
    QAccessibleTextInterface* text = Text();
    QVERIFY(text);
    const int lineHeight =
        int(pane_->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0));
    const QRect viewport(pane_->viewport()->mapToGlobal(QPoint(0, 0)), pane_->viewport()->size());
    // The starts of the three lines, one line height apart.
    const QRect first = text->characterRect(0);
    QVERIFY(viewport.contains(first.topLeft()));
    QCOMPARE(first.height(), lineHeight);
    for (int line = 1; line < 3; ++line) {
        const QRect start = text->characterRect(pane_->CharPosAtLineNum(line));
        QCOMPARE(start.top(), first.top() + line * lineHeight);
        QCOMPARE(start.left(), first.left());
    }
    // Along a line the rectangles follow each other without overlapping.
    for (int k = 1; k < 10; ++k) {
        const QRect previous = text->characterRect(k - 1);
        const QRect current = text->characterRect(k);
        QCOMPARE(current.top(), first.top());
        QCOMPARE(current.left(), previous.right() + 1);
    }
    // The end of the text lies after its last character, on the last line.
    const int n = text->characterCount();
    const QRect last = text->characterRect(n - 1);
    const QRect end = text->characterRect(n);
    QCOMPARE(end.top(), first.top() + 2 * lineHeight);
    QCOMPARE(end.left(), last.right() + 1);
}

// Where lines wrap (the help texts), the last character of a row is as wide
// as its glyph, not as a line end.
void TestAccessibleText::wrappedRowsEndWithAWholeCharacter() {
    pane_->SetScrollbarHorizontal(false);
    pane_->SetText(QString(120, QChar(0x672C))); // 本
    QAccessibleTextInterface* text = Text();
    QVERIFY(text);
    QTRY_VERIFY(text->characterRect(119).top() > text->characterRect(0).top()); // it wraps
    const QRect first = text->characterRect(0);
    for (int k = 1; k < 120; ++k)
        QCOMPARE(text->characterRect(k).width(), first.width());
    pane_->SetScrollbarHorizontal(true);
}

void TestAccessibleText::offsetAtPointFindsTheCharacter() {
    pane_->SetText(kMixed);
    QAccessibleTextInterface* text = Text();
    QVERIFY(text);
    for (const int offset : {0, 4, 11, 13, 16, 18, 21}) {
        const QRect rect = text->characterRect(offset);
        QCOMPARE(text->offsetAtPoint(rect.center()), offset);
    }
    QCOMPARE(text->offsetAtPoint(pane_->mapToGlobal(QPoint(-5, -5))), -1);
}

void TestAccessibleText::caretAndSelectionCountCodeUnits() {
    pane_->SetText(kMixed);
    QAccessibleTextInterface* text = Text();
    QVERIFY(text);
    text->setSelection(0, 11, 18);
    QCOMPARE(pane_->SelectedText(), kMixed.mid(11, 7));
    QCOMPARE(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 11);
    QCOMPARE(end, 18);
    QCOMPARE(text->cursorPosition(), 18);
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    text->setCursorPosition(19);
    QCOMPARE(text->cursorPosition(), 19);
    text->setCursorPosition(1000);
    QCOMPARE(text->cursorPosition(), int(kMixed.size()));
}

void TestAccessibleText::unitsAroundAnOffset_data() {
    QTest::addColumn<QString>("all");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("after");
    const int n = int(kMixed.size());
    QTest::newRow("character") << kMixed << 16 << int(QAccessible::CharBoundary)
                               << QStringLiteral("\n") << QStringLiteral("\U0001F600")
                               << QStringLiteral(" ");
    QTest::newRow("character at the end") << kMixed << n << int(QAccessible::CharBoundary)
                                          << QStringLiteral("d") << QString() << QString();
    QTest::newRow("word") << kMixed << 7 << int(QAccessible::WordBoundary) << QStringLiteral(" ")
                          << QStringLiteral("line") << QStringLiteral("\n");
    QTest::newRow("line") << kMixed << 13 << int(QAccessible::LineBoundary)
                          << QStringLiteral("first line\n") << QStringLiteral("テキスト\n")
                          << QStringLiteral("\U0001F600 end");
    QTest::newRow("last line at the end")
        << kMixed << n << int(QAccessible::LineBoundary) << QStringLiteral("テキスト\n")
        << QStringLiteral("\U0001F600 end") << QString();
    QTest::newRow("everything") << kMixed << 5 << int(QAccessible::NoBoundary) << QString()
                                << kMixed << QString();
    // A character is what the user sees as one: a pair, a letter with its
    // accent, joined signs; an offset inside one stands for all of it.
    const auto charRow = [](const char* name, int offset, const QString& before, const QString& at,
                            const QString& after) {
        QTest::newRow(name) << kMarks << offset << int(QAccessible::CharBoundary) << before << at
                            << after;
    };
    const QString emoji = QStringLiteral("\U0001F600");
    charRow("inside a pair", 9, QStringLiteral("\n"), emoji, QStringLiteral("x"));
    charRow("after a pair", 10, emoji, QStringLiteral("x"), QStringLiteral(" "));
    charRow("letter and accent", 13, QStringLiteral(" "), QStringLiteral("e\u0301"),
            QStringLiteral(" "));
    charRow("joined signs", 17, QStringLiteral(" "), QStringLiteral("\U0001F468\u200D\U0001F469"),
            QStringLiteral("\n"));
    charRow("NUL", 24, QStringLiteral("l"), QStringLiteral("\u2400"), QStringLiteral("e"));
    QTest::newRow("word after a pair") << kMarks << 10 << int(QAccessible::WordBoundary) << emoji
                                       << QStringLiteral("x") << QStringLiteral(" ");
    QTest::newRow("line inside a pair")
        << kMarks << 9 << int(QAccessible::LineBoundary) << QStringLiteral("abc 日本語\n")
        << kMarksTold.mid(8, 13) << kMarksTold.mid(21);
}

void TestAccessibleText::unitsAroundAnOffset() {
    QFETCH(QString, all);
    QFETCH(int, offset);
    QFETCH(int, boundary);
    QFETCH(QString, before);
    QFETCH(QString, at);
    QFETCH(QString, after);
    pane_->SetText(all);
    QAccessibleTextInterface* text = Text();
    QVERIFY(text);
    const auto type = QAccessible::TextBoundaryType(boundary);
    int start = -1;
    int end = -1;
    QCOMPARE(text->textBeforeOffset(offset, type, &start, &end), before);
    QCOMPARE(text->text(start, end), before);
    QCOMPARE(text->textAtOffset(offset, type, &start, &end), at);
    QCOMPARE(text->text(start, end), at);
    QCOMPARE(text->textAfterOffset(offset, type, &start, &end), after);
    QCOMPARE(text->text(start, end), after);
}

// A query inside a pair leaves nothing behind that later ones would take
// for the truth.
void TestAccessibleText::queriesInsideAPairLeaveLaterOnesRight() {
    pane_->SetText(kMarks);
    QAccessibleTextInterface* text = Text();
    QVERIFY(text);
    const QRect x = text->characterRect(10);
    QCOMPARE(text->text(8, 9), QString());
    QCOMPARE(text->text(10, 11), QStringLiteral("x"));
    QCOMPARE(text->characterRect(10), x);
    text->setCursorPosition(9);
    QCOMPARE(text->cursorPosition(), 8);
    text->setSelection(0, 2, 9);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(2, 8));
    QCOMPARE(pane_->SelectedText(), kMarks.mid(2, 6));
}

void TestAccessibleText::editsAndCaretMovesAreTold() {
    win_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(win_));
    pane_->setFocus();
    pane_->SetText(kMixed);
    QVERIFY2(WasTold(QAccessible::TextUpdated, 0, kMixed), qPrintable(Describe()));

    // Typing after "😀" counts it as two code units.
    told.clear();
    pane_->SetSelection(18, 18);
    QTest::keyClicks(pane_, QStringLiteral("x"));
    QTRY_VERIFY2(WasTold(QAccessible::TextCaretMoved, 19), qPrintable(Describe()));
    QVERIFY2(WasTold(QAccessible::TextInserted, 18, QStringLiteral("x")), qPrintable(Describe()));

    told.clear();
    QTest::keyClick(pane_, Qt::Key_Backspace);
    QTest::keyClick(pane_, Qt::Key_Backspace);
    QTRY_VERIFY2(WasTold(QAccessible::TextCaretMoved, 16), qPrintable(Describe()));
    QVERIFY2(WasTold(QAccessible::TextRemoved, 18, QStringLiteral("x")), qPrintable(Describe()));
    QVERIFY2(WasTold(QAccessible::TextRemoved, 16, QStringLiteral("\U0001F600")),
             qPrintable(Describe()));
    QCOMPARE(Text()->characterCount(), int(kMixed.size()) - 2);

    told.clear();
    QTest::keyClick(pane_, Qt::Key_End);
    QTRY_VERIFY2(WasTold(QAccessible::TextCaretMoved, 20), qPrintable(Describe()));
}

// A screen reader says where the caret went after every key, as in a text
// field of the desktop; an edit that moves the caret is told first.
void TestAccessibleText::caretMovesAreToldAfterTheirEdits_data() {
    QTest::addColumn<QString>("all");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("inserted"); // where the last insertion is told; -1: none
    QTest::addColumn<QString>("insertedText");
    QTest::addColumn<int>("caret");

    const QString two = QStringLiteral("日本 two");
    QTest::newRow("typing at the end") << two << 6 << "X" << 6 << "x" << 7;
    QTest::newRow("typing, then Left") << two << 6 << "X, Left" << 6 << "x" << 6;
    QTest::newRow("Backspace") << two << 6 << "Backspace" << -1 << "" << 5;
    QTest::newRow("Backspace, then Left") << two << 6 << "Backspace, Left" << -1 << "" << 4;
    QTest::newRow("back along a line") << two << 6 << "Left, Left, Left" << -1 << "" << 3;
    QTest::newRow("Return") << two << 2 << "Return" << 2 << "\n" << 3;
    QTest::newRow("undo") << two << 6 << "X, Ctrl+Z" << 6 << "x" << 6;
    QTest::newRow("redo") << two << 6 << "X, Ctrl+Z, Ctrl+Y" << 6 << "x" << 7;
}

void TestAccessibleText::caretMovesAreToldAfterTheirEdits() {
    QFETCH(QString, all);
    QFETCH(int, from);
    QFETCH(QString, keys);
    QFETCH(int, inserted);
    QFETCH(QString, insertedText);
    QFETCH(int, caret);
    win_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(win_));
    pane_->setFocus();
    pane_->SetText(all);
    pane_->SetSelection(from, from);
    QTRY_VERIFY2(WasTold(QAccessible::TextCaretMoved, from), qPrintable(Describe()));

    told.clear();
    const QKeySequence sequence(keys);
    for (int i = 0; i < sequence.count(); ++i) {
        const qsizetype before = told.size();
        QTest::keyClick(pane_, sequence[i].key(), sequence[i].keyboardModifiers());
        QTRY_VERIFY2(
            std::any_of(told.cbegin() + before, told.cend(),
                        [](const Told& t) { return t.type == QAccessible::TextCaretMoved; }),
            qPrintable(QKeySequence(sequence[i]).toString() + QStringLiteral(": ") + Describe()));
    }
    // Whatever an edit tells comes before the caret move.
    QTRY_COMPARE(told.last().type, QAccessible::TextCaretMoved);
    QCOMPARE(told.last().position, caret);
    if (inserted >= 0)
        QVERIFY2(LastTold(QAccessible::TextInserted, inserted, insertedText) >= 0,
                 qPrintable(Describe()));
}

QTEST_MAIN(TestAccessibleText)
#include "test_accessible_text.moc"
