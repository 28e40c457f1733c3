// Files handed over by the desktop: one group fills the left pane, then the
// right one, and further files are ignored, until the 5-second hand-over
// timer runs out or the window is left.

#include <QDir>
#include <QThread>

#include "AppTestMain.h"
#include "FilesTestSupport.h"

using namespace files_test;

class TestDocumentHandOver : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fillsLeftThenRightThenIgnores();
    void everyHandOverRestartsTheTimer();
    void nextGroupAfterTheTimerRunsOut();
    void longLoadKeepsTheGroup();
    void nextGroupAfterTheWindowIsLeft();
    void folderUsesUpItsTurn();

private:
    void handOver(const char* name) {
        App::Instance()->Event_OpenDocument(Item(dir_.filePath(QString::fromLatin1(name))));
    }
    QString shown(int pane) const { return window_->titleBox(pane)->Text(); }

    QTemporaryDir dir_;
    DiffWin* window_ = nullptr;
};

void TestDocumentHandOver::initTestCase() {
    QVERIFY(dir_.isValid());
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        WriteFile(dir_, QString::fromLatin1(name), name);
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
}

void TestDocumentHandOver::init() {
    window_ = FreshWindow();
}

void TestDocumentHandOver::fillsLeftThenRightThenIgnores() {
    handOver("a.txt");
    QCOMPARE(shown(0), QStringLiteral("a.txt"));
    QCOMPARE(shown(1), QStringLiteral("Text B"));
    handOver("b.txt");
    handOver("c.txt");
    QCOMPARE(shown(0), QStringLiteral("a.txt"));
    QCOMPARE(window_->txtBox(0)->Text(), QStringLiteral("a.txt"));
    QCOMPARE(shown(1), QStringLiteral("b.txt"));
    QCOMPARE(window_->txtBox(1)->Text(), QStringLiteral("b.txt"));
    QCOMPARE(fCount, 2);
    QCOMPARE(window_->Timer3()->Mode(), int(platform::Timer::ModeSingle));
    QCOMPARE(window_->Timer3()->Period(), 5000);
    QVERIFY(window_->Timer3()->IsCounting());
}

void TestDocumentHandOver::everyHandOverRestartsTheTimer() {
    QVERIFY(!window_->Timer3()->IsCounting());
    handOver("a.txt");
    handOver("b.txt");
    window_->Timer3()->SetMode(platform::Timer::ModeOff);
    // An ignored file still starts the countdown again.
    handOver("c.txt");
    QVERIFY(window_->Timer3()->IsCounting());
    QCOMPARE(fCount, 2);
}

void TestDocumentHandOver::nextGroupAfterTheTimerRunsOut() {
    handOver("a.txt");
    handOver("b.txt");
    handOver("c.txt");
    window_->Timer3()->RaiseAction(); // what the timer does when its 5 seconds have run out
    QCOMPARE(fCount, 0);
    QVERIFY(!window_->Timer3()->IsCounting());
    handOver("d.txt");
    QCOMPARE(shown(0), QStringLiteral("d.txt"));
    QCOMPARE(shown(1), QStringLiteral("b.txt"));
}

void TestDocumentHandOver::longLoadKeepsTheGroup() {
    // A load that lasts longer than the countdown: the next file of the
    // group waits in the event loop behind it, beside the timer.
    window_->Timer3()->SetPeriod(200);
    platform::TextArea* pane = window_->txtBox(0);
    const std::function<void()> textChange = pane->TextChange;
    pane->TextChange = [textChange] {
        QThread::msleep(400);
        textChange();
    };
    handOver("a.txt");
    pane->TextChange = textChange;
    QCoreApplication::processEvents();
    handOver("b.txt");
    window_->Timer3()->SetPeriod(5000);
    QCOMPARE(shown(0), QStringLiteral("a.txt"));
    QCOMPARE(shown(1), QStringLiteral("b.txt"));
}

void TestDocumentHandOver::nextGroupAfterTheWindowIsLeft() {
    QWidget other;
    other.show();
    window_->activateWindow();
    QTRY_VERIFY(window_->isActiveWindow());
    handOver("a.txt");
    handOver("b.txt");
    other.activateWindow();
    QTRY_VERIFY(!window_->isActiveWindow());
    QCOMPARE(fCount, 0);
    handOver("c.txt");
    QCOMPARE(shown(0), QStringLiteral("c.txt"));
    QCOMPARE(shown(1), QStringLiteral("b.txt"));
}

void TestDocumentHandOver::folderUsesUpItsTurn() {
    handOver("folder");
    QCOMPARE(shown(0), QStringLiteral("Text A"));
    QCOMPARE(fCount, 1);
    handOver("a.txt");
    QCOMPARE(shown(0), QStringLiteral("Text A"));
    QCOMPARE(shown(1), QStringLiteral("a.txt"));
}

PARAVUE_APP_TEST_MAIN(TestDocumentHandOver)
#include "test_files_handover.moc"
