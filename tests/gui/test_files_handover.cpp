// Files handed over by the desktop: one group fills the left pane, then the
// right one, and further files are ignored, until the 5-second hand-over
// timer runs out or the window is left. A file that cannot be read uses up
// its turn, and a message names it.

#include <QDir>
#include <QFile>
#include <QThread>

#include <sys/stat.h>

#include "AppTestMain.h"
#include "FilesTestSupport.h"
#include "Application.h"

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
    void unreadableFileIsNamedInAMessage_data();
    void unreadableFileIsNamedInAMessage();

private:
    void handOver(const char* name) {
        App::Instance()->Event_OpenDocument(Item(dir_.filePath(QString::fromLatin1(name))));
    }
    QString shown(int pane) const { return window_->titleBox(pane)->Text(); }

    QTemporaryDir dir_;
    DiffWin* window_ = nullptr;
    QStringList messages_;
};

void TestDocumentHandOver::initTestCase() {
    QVERIFY(dir_.isValid());
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        WriteFile(dir_, QString::fromLatin1(name), name);
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(QFile::link(dir_.filePath(QStringLiteral("missing.txt")),
                        dir_.filePath(QStringLiteral("broken"))));
    QCOMPARE(::mkfifo(QFile::encodeName(dir_.filePath(QStringLiteral("fifo"))).constData(), 0600),
             0);
    // Showing a message takes the focus from the window, as leaving it does.
    platform::Application::SetMessageBoxHandler([this](const QString& text) {
        messages_ << text;
        window_->Event_Deactivate();
    });
}

void TestDocumentHandOver::init() {
    window_ = FreshWindow();
    QCoreApplication::processEvents(); // the messages of the test before
    messages_.clear();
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
    window_->txtBox(0)->TextChanged.Set([] { QThread::msleep(400); });
    handOver("a.txt");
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

void TestDocumentHandOver::unreadableFileIsNamedInAMessage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QStringLiteral("missing.txt")
                             << QStringLiteral("「missing.txt」は見つからないため読み込めません。");
    QTest::newRow("broken link") << QStringLiteral("broken")
                                 << QStringLiteral("「broken」は見つからないため読み込めません。");
    QTest::newRow("folder") << QStringLiteral("folder")
                            << QStringLiteral("「folder」はフォルダのため読み込めません。");
    QTest::newRow("named pipe") << QStringLiteral("fifo")
                                << QStringLiteral(
                                       "「fifo」は通常のファイルではないため読み込めません。");
}

// Handed over first of two, as by `paravue missing.txt b.txt`: the left pane
// stays as it was, the second file still goes to the right pane, and then a
// message names the first and says why.
void TestDocumentHandOver::unreadableFileIsNamedInAMessage() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    handOver(name.toUtf8().constData());
    handOver("b.txt");
    QTRY_COMPARE(messages_, QStringList{message});
    QCOMPARE(shown(0), QStringLiteral("Text A"));
    QCOMPARE(shown(1), QStringLiteral("b.txt"));
    QCOMPARE(window_->txtBox(1)->Text(), QStringLiteral("b.txt"));
}

PARAVUE_APP_TEST_MAIN(TestDocumentHandOver)
#include "test_files_handover.moc"
