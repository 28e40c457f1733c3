// The platform's other controls and window mechanics: timers restarting
// their period, bevel button menus, geometry with parents and hidden widths,
// short labels showing whole lines, wheel turns in lines, drops falling through to the control
// beneath, modal display, and refusing a close.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

#include "BevelButton.h"
#include "Canvas.h"
#include "DragItem.h"
#include "FileType.h"
#include "Label.h"
#include "LabelRendering.h"
#include "Rectangle.h"
#include "TextArea.h"
#include "Timer.h"
#include "Window.h"

namespace {

// Window under test: its handlers append short strings to events, so a test can compare the exact
// order of callbacks. Its controls are public so the tests can reach them directly.
class ProbeWindow : public platform::Window {
public:
    // Fills the whole 400 by 300 content and is locked to all four sides. It is the only control
    // here that accepts file drops, and it is the parent of frame.
    platform::Rectangle* back = nullptr;
    platform::Rectangle* frame = nullptr;
    // A child of frame whose bounds are in window coordinates: 15,20 lies 5,10 inside frame at
    // 10,10. The label tests borrow it and put back these bounds when they finish.
    platform::Label* inner = nullptr;
    platform::TextArea* title = nullptr;
    platform::Canvas* canvas = nullptr;
    platform::BevelButton* button = nullptr;
    // Log of handler calls in the order they ran; tests clear it before the part they check.
    QStringList events;
    // Returned from Event_CancelClose: true keeps the window open when a close is asked for.
    bool refuseClose = false;
    // One entry per dragged item, in drag order: the item's absolute path, or "<not a file>" when
    // it has no folder item.
    std::vector<QByteArray> dropped;

protected:
    // 400 by 300 here matches the bounds given to back in CreateControls.
    void Layout() override {
        SetTitle(QStringLiteral("probe"));
        SetContentSize(400, 300);
    }
    void CreateControls() override {
        back = NewControl<platform::Rectangle>(QStringLiteral("back"));
        back->SetBounds(0, 0, 400, 300);
        back->SetLocks(platform::LockLeft | platform::LockTop | platform::LockRight |
                       platform::LockBottom);
        back->AcceptFileDrop(QStringLiteral("probe-any"));
        // The do/while records the current item before calling NextItem, so a drop of one item
        // still gives one entry; the loop ends when NextItem returns false.
        back->DropObject.Set([this](platform::DragItem& item, int) {
            do
                dropped.push_back(item.FolderItemAvailable() ? item.FolderItem().AbsolutePath()
                                                             : QByteArray("<not a file>"));
            while (item.NextItem());
        });
        frame = NewControl<platform::Rectangle>(QStringLiteral("frame"));
        frame->SetBounds(10, 10, 100, 40);
        frame->SetParentControl(back);
        inner = NewControl<platform::Label>(QStringLiteral("inner"));
        inner->SetBounds(15, 20, 50, 16);
        inner->SetParentControl(frame);
        // Read-only and single-line; the drop test expects it not to accept drops, so a drop over
        // it must reach back.
        title = NewControl<platform::TextArea>(QStringLiteral("title"));
        title->SetBounds(150, 10, 200, 22);
        title->SetMultiline(false);
        title->SetReadOnly(true);
        canvas = NewControl<platform::Canvas>(QStringLiteral("canvas"));
        canvas->SetBounds(150, 60, 60, 200);
        // Logs deltaY as the control reports it; the wheel test expects it in lines, not in raw
        // wheel angles.
        canvas->MouseWheel.Set([this](int, int, int, int deltaY) {
            events << QStringLiteral("wheel %1").arg(deltaY);
            return false;
        });
        button = NewControl<platform::BevelButton>(QStringLiteral("button"));
        button->SetBounds(250, 60, 120, 22);
        button->Open.Set([this] { events << QStringLiteral("button open"); });
        // Reads MenuValue while the action runs, so the log shows the row value that holds after a
        // pick.
        button->Action.Set(
            [this] { events << QStringLiteral("action %1").arg(button->MenuValue()); });
    }
    void Event_Open() override { events << QStringLiteral("window open"); }
    void Event_Resizing() override { events << QStringLiteral("resizing"); }
    // A bool passed to arg prints as 0 or 1, which gives "cancel close 0" for a plain close and
    // "cancel close 1" when quitting.
    bool Event_CancelClose(bool quitting) override {
        events << QStringLiteral("cancel close %1").arg(quitting);
        return refuseClose;
    }
    void Event_Close() override { events << QStringLiteral("close"); }
};

} // namespace

// All slots share the one window in win_ and run in declaration order. Each test puts back what it
// changes, and the close test comes last because it closes the window.
class TestControls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void opensWithoutResizeEvents();
    void timerModes();
    void settingTheModeRestartsThePeriod();
    void bevelButtonMenu();
    void childrenMoveWithTheirParent();
    void widthBelowOneHides();
    void shortLabelShowsWholeLinesOnly_data();
    void shortLabelShowsWholeLinesOnly();
    void labelTextStandsAsHighInAJapaneseFace_data();
    void labelTextStandsAsHighInAJapaneseFace();
    void wheelTurnsInLines();
    void dropsFallThroughToTheControlBeneath();
    void showModalReturnsWhenHidden();
    void cancelCloseKeepsTheWindow();

private:
    // Created once in initTestCase and used by every slot.
    ProbeWindow* win_ = nullptr;
};

void TestControls::initTestCase() {
    win_ = platform::Window::Implicit<ProbeWindow>();
    // Waiting for exposure means the later geometry and visibility checks see a window that is
    // really shown.
    QVERIFY(QTest::qWaitForWindowExposed(win_));
}

void TestControls::opensWithoutResizeEvents() {
    // Delivers posted events first. The expected log has no "resizing", so SetContentSize in
    // Layout must not raise Event_Resizing, and the button's Open comes before the window's.
    QCoreApplication::processEvents();
    QCOMPARE(win_->events,
             (QStringList{QStringLiteral("button open"), QStringLiteral("window open")}));
    win_->events.clear();
}

void TestControls::timerModes() {
    // The timer has no parent window and lives only in this test.
    platform::Timer timer(nullptr, QStringLiteral("t"));
    int fired = 0;
    timer.Action.Set([&] { ++fired; });
    timer.SetPeriod(10);
    // A new timer starts off, even with a period set.
    QCOMPARE(timer.Mode(), int(platform::Timer::ModeOff));
    timer.SetMode(platform::Timer::ModeSingle);
    QTRY_COMPARE(fired, 1);
    // A single shot turns the mode back to off after it fires.
    QCOMPARE(timer.Mode(), int(platform::Timer::ModeOff));
    // 50 ms is five periods of 10 ms, so a second shot would have shown up by now.
    QTest::qWait(50);
    QCOMPARE(fired, 1);
    timer.SetMode(platform::Timer::ModeMultiple);
    QTRY_VERIFY(fired >= 4);
    timer.SetMode(platform::Timer::ModeOff);
    const int stopped = fired;
    QTest::qWait(50);
    QCOMPARE(fired, stopped);
    // Tests may raise the action themselves.
    timer.RaiseAction();
    // RaiseAction runs the action even while the timer is off, exactly once.
    QCOMPARE(fired, stopped + 1);
}

void TestControls::settingTheModeRestartsThePeriod() {
    platform::Timer timer(nullptr, QStringLiteral("t"));
    int fired = 0;
    timer.Action.Set([&] { ++fired; });
    // The period is 300 ms, and the loop re-arms every 100 ms for 600 ms. Without a restart, the
    // first shot at about 300 ms would make fired 1 before the loop ends.
    timer.SetPeriod(300);
    timer.SetMode(platform::Timer::ModeSingle);
    QElapsedTimer clock;
    clock.start();
    // Re-arming before the period ends starts it again each time.
    while (clock.elapsed() < 600) {
        QTest::qWait(100);
        timer.SetMode(platform::Timer::ModeSingle);
    }
    QCOMPARE(fired, 0);
    // The one shot lands about 300 ms after the last re-arm, well inside the QTRY default timeout.
    QTRY_COMPARE(fired, 1);
}

void TestControls::bevelButtonMenu() {
    platform::BevelButton* button = win_->button;
    // The buttons's rows stay on it after this test; later tests only change its width and
    // visibility.
    button->SetHasMenu(platform::BevelButton::PopupMenu);
    for (const char* row : {"zero", "one", "two"})
        button->AddRow(QString::fromLatin1(row));
    QCOMPARE(button->ListCount(), 3);
    QCOMPARE(button->List(2), QStringLiteral("two"));
    // An index past the last of the three rows gives a null QString rather than failing.
    QCOMPARE(button->List(3), QString());
    win_->events.clear();
    button->SetMenuValue(1);
    QCOMPARE(button->MenuValue(), 1);
    // Setting the value from code raises no Action.
    QVERIFY(win_->events.isEmpty());
    // The user picks a row.
    button->menu()->actions().at(2)->trigger();
    // Triggering the third menu action makes its index the value and raises Action exactly once.
    QCOMPARE(button->MenuValue(), 2);
    QCOMPARE(win_->events, QStringList{QStringLiteral("action 2")});
}

void TestControls::childrenMoveWithTheirParent() {
    // Frame moves from 10 to 40, so inner moves by the same 30, from 15 to 45.
    win_->frame->SetLeft(40);
    QCOMPARE(win_->inner->Left(), 45);
    // Back moves from 0 to 5, so frame goes from 10 to 15 and inner from 20 to 25: a move passes
    // down through both levels of children.
    win_->back->SetTop(5);
    QCOMPARE(win_->frame->Top(), 15);
    QCOMPARE(win_->inner->Top(), 25);
    // The widget's own geometry agrees with Left and Top.
    QCOMPARE(win_->inner->Widget()->geometry(), QRect(45, 25, 50, 16));
    // Moving back again restores inner's original 15,20.
    win_->back->SetTop(0);
    win_->frame->SetLeft(10);
    QCOMPARE(win_->inner->Widget()->geometry(), QRect(15, 20, 50, 16));
    // Changing a width leaves the children where they are.
    win_->frame->SetWidth(20);
    // Frame shrinks from 100 to 20 and inner stays at 15; width 100 is restored next.
    QCOMPARE(win_->inner->Left(), 15);
    win_->frame->SetWidth(100);
}

void TestControls::widthBelowOneHides() {
    platform::BevelButton* button = win_->button;
    button->SetWidth(-2);
    // Width keeps the stored negative value even though the control is hidden.
    QCOMPARE(button->Width(), -2);
    QVERIFY(!button->isVisible());
    button->SetWidth(0);
    QVERIFY(!button->isVisible());
    // A width of 1 is the smallest that shows the control.
    button->SetWidth(1);
    QVERIFY(button->isVisible());
    // Hidden by SetVisible: a positive width does not show it again; only SetVisible(true) does.
    button->SetVisible(false);
    button->SetWidth(120);
    QVERIFY(!button->isVisible());
    button->SetVisible(true);
    QVERIFY(button->isVisible());
}

void TestControls::shortLabelShowsWholeLinesOnly_data() {
    // Four rows: text sizes 10 and 12, each with room for one or for two lines.
    QTest::addColumn<int>("textSize");
    QTest::addColumn<int>("linesWithRoom");
    for (int size : {10, 12})
        for (int lines : {1, 2})
            QTest::addRow("%d px, room for %d", size, lines) << size << lines;
}

// Three lines in a label with room for the first one or two and half a line
// more: those lines show exactly as they do with room for all three, their
// descenders included, and nothing of the next line shows.
void TestControls::shortLabelShowsWholeLinesOnly() {
    QFETCH(int, textSize);
    QFETCH(int, linesWithRoom);
    platform::Label* label = win_->inner;
    label->SetTextSize(textSize);
    label->SetMultiline(true);
    label->SetTextAlign(platform::Label::AlignLeft);
    const QStringList lines{QStringLiteral("Wg"), QStringLiteral("Wjy"), QStringLiteral("Wg")};
    // Lines are joined with a carriage return, which the multiline label breaks on.
    label->SetText(lines.mid(0, linesWithRoom).join(QChar(u'\r')));
    const QImage whole = shotWithRoom(label);
    const int inkBottom = lastInkRow(whole);
    QVERIFY(inkBottom > 0);

    label->SetText(lines.join(QChar(u'\r')));
    // Room for the reference ink plus half a line. For example, inkBottom 20 and lineSpacing 14
    // give a height of 28, cutting the third line through its middle.
    label->SetHeight(inkBottom + 1 + label->fontMetrics().lineSpacing() / 2);
    const QImage shown = shot(label);
    // Only the top rows of the reference, as many as the short label has, are compared, so
    // anything drawn from the next line would make them differ.
    QCOMPARE(shown, whole.copy(0, 0, whole.width(), shown.height()));

    // Puts back the label's size, mode, text and bounds so later tests see it as created.
    label->SetTextSize(0);
    label->SetMultiline(false);
    label->SetText(QString());
    label->SetBounds(15, 20, 50, 16);
}

void TestControls::labelTextStandsAsHighInAJapaneseFace_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("textSize");
    QTest::newRow("Same, 10 px") << QStringLiteral("Same") << 10;
    QTest::newRow("Text encoding:, 12 px") << QStringLiteral("Text encoding:") << 12;
}

// A Japanese face declares much more room above its baseline than a Latin
// one, for marks above its tallest glyphs; a one-line label's text must not
// sink to the label's bottom in it.
void TestControls::labelTextStandsAsHighInAJapaneseFace() {
    QFETCH(QString, text);
    QFETCH(int, textSize);
    // Both faces must be installed; without one of them the test is skipped rather than failed.
    const QString latin = QStringLiteral("DejaVu Sans");
    const QString japanese = QStringLiteral("Noto Sans CJK JP");
    for (const QString& face : {latin, japanese})
        if (!QFontDatabase::hasFamily(face))
            QSKIP(qPrintable(face + QStringLiteral(" is not installed")));
    platform::Label* label = win_->inner;
    label->SetTextSize(textSize);
    label->SetText(text);
    label->SetTextFont(latin);
    const int latinTop = firstInkRow(shot(label));
    label->SetTextFont(japanese);
    const int japaneseTop = firstInkRow(shot(label));
    // The label is restored before the checks, because a failing QVERIFY returns from the function
    // and would skip any later restoring.
    label->SetTextFont(QStringLiteral("System"));
    label->SetTextSize(0);
    label->SetText(QString());
    QVERIFY(latinTop >= 0);
    // One pixel of slack allowed between the two faces.
    QVERIFY2(japaneseTop <= latinTop + 1,
             qPrintable(QStringLiteral("ink from row %1 in the Japanese face, %2 in the Latin one")
                            .arg(japaneseTop)
                            .arg(latinTop)));
}

void TestControls::wheelTurnsInLines() {
    win_->events.clear();
    const QPoint at(10, 10);
    // The user's setting for lines per notch, which the expected deltas are built from.
    const int lines = QApplication::wheelScrollLines();
    // One notch is 120 eighths of a degree. sendEvent delivers each turn at once, without moving
    // the real pointer.
    auto turn = [&](int angle) {
        QWheelEvent event(at, win_->canvas->mapToGlobal(at), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(win_->canvas, &event);
    };
    turn(-120); // one notch down
    turn(120);  // one notch up
    turn(-60);  // half a notch: nothing yet when a notch is one line
    turn(-60);
    // A notch down, meaning a negative angle, comes out as a positive line count. The two halves
    // split the lines between them: with 3 lines per notch they give 1 and then 2, which add up to
    // one notch.
    QStringList expected{QStringLiteral("wheel %1").arg(lines),
                         QStringLiteral("wheel %1").arg(-lines)};
    expected << QStringLiteral("wheel %1").arg(lines / 2)
             << QStringLiteral("wheel %1").arg(lines - lines / 2);
    QCOMPARE(win_->events, expected);
}

void TestControls::dropsFallThroughToTheControlBeneath() {
    // The type is named "probe-any", the same name back accepts drops for; the ToString result is
    // not used.
    platform::FileType type;
    type.SetName(QStringLiteral("probe-any"));
    type.SetMacType(QStringLiteral("????"));
    type.ToString();
    win_->dropped.clear();
    QMimeData data;
    // Two local files around a web address; the address has no folder item, so it becomes the
    // middle "<not a file>" entry.
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/one.txt")),
                  QUrl(QStringLiteral("https://example.org/")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/two"))});
    // Over the read-only title, which takes no files: the drop goes to "back".
    QVERIFY(!win_->title->acceptDrops());
    // The centre of title in content coordinates. Every drag event is sent to the content widget
    // at that point.
    const QPoint onTitle = win_->title->geometry().center();
    QDragEnterEvent enter(onTitle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(win_->Content(), &enter);
    // Accepted even though title takes no drops: the control beneath, back, takes it.
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(onTitle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(win_->Content(), &move);
    QVERIFY(move.isAccepted());
    QDropEvent drop(onTitle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(win_->Content(), &drop);
    QCOMPARE(win_->dropped, (std::vector<QByteArray>{"/tmp/one.txt", "<not a file>", "/tmp/two"}));
    // Text alone is no file drop.
    QMimeData text;
    text.setText(QStringLiteral("words"));
    QDragMoveEvent textMove(onTitle, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(win_->Content(), &textMove);
    // A drag carrying only text is refused over the same point.
    QVERIFY(!textMove.isAccepted());
    // A DragItem made from text has no folder item and no next item.
    platform::DragItem textItem(text);
    QVERIFY(!textItem.FolderItemAvailable());
    QVERIFY(!textItem.NextItem());
}

void TestControls::showModalReturnsWhenHidden() {
    // Runs inside ShowModal's own event loop; hiding the window is what lets ShowModal return.
    QTimer::singleShot(50, win_, [this] {
        QVERIFY(win_->isModal());
        win_->Hide();
    });
    win_->ShowModal();
    QVERIFY(!win_->isVisible());
    // Hidden is not closed, so Show brings the window back for the close test.
    QVERIFY(!win_->IsClosed());
    win_->Show();
}

void TestControls::cancelCloseKeepsTheWindow() {
    win_->events.clear();
    win_->refuseClose = true;
    // Refused: the window stays open, and no "close" event is logged.
    win_->Close();
    QVERIFY(!win_->IsClosed());
    QVERIFY(win_->isVisible());
    win_->refuseClose = false;
    // CloseForQuit passes quitting as true and returns true once the window has closed.
    QVERIFY(win_->CloseForQuit());
    QVERIFY(win_->IsClosed());
    QCOMPARE(win_->events,
             (QStringList{QStringLiteral("cancel close 0"), QStringLiteral("cancel close 1"),
                          QStringLiteral("close")}));
}

QTEST_MAIN(TestControls)
#include "test_controls.moc"
