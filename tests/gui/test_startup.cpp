// Start-up and shut-down: the file type "any", the application object with
// the shared menu bar, the self-test at start, closing the comparison window,
// the report of an exception that escapes a handler, and the release of the
// cached globals.

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "AppTestMain.h"
#include "CursorRelease.h"
#include "Timer.h"
#include "FileTypes1.h"
#include "MenuBar1.h"
#include "DiffWin.h"

namespace {

// Collects what would be shown in message boxes.
struct MessageLog {
    // Each text the handler receives while this log exists, in the order the message boxes would
    // have appeared.
    QStringList messages;
    MessageLog() {
        // The handler captures this, so the log must outlive every message raised in its scope.
        // The destructor clears the handler so that a later test never appends to a destroyed log.
        platform::Application::SetMessageBoxHandler(
            [this](const QString& text) { messages << text; });
    }
    ~MessageLog() { platform::Application::SetMessageBoxHandler(nullptr); }
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void fileTypeAnyIsRegisteredOnce();
    void applicationObjectHasTheSharedMenuBar();
    void comparisonWindowIsTheSingleInstance();
    void passingSelfTestShowsNothing();
    void failingSelfTestSaysSoAndQuitsWithZero();
    void closingTheComparisonWindowEndsWithZero_data();
    void closingTheComparisonWindowEndsWithZero();
    void escapingExceptionIsReportedAndEndsNonZero_data();
    void escapingExceptionIsReportedAndEndsNonZero();
    void shutDownReleasesTheCachedGlobalsInOrder();

private:
    void cleanup() { App::SetSelfTestForTesting(nullptr); }
};

// Comparing two calls to Any checks that they share one object, and a registration count of 1
// checks that repeated calls do not register the type again.
void TestStartup::fileTypeAnyIsRegisteredOnce() {
    platform::FileType* any = FileTypes1::Any();
    QVERIFY(any);
    QCOMPARE(FileTypes1::Any(), any);
    QCOMPARE(any->Name(), QStringLiteral("any"));
    QCOMPARE(any->Extensions(), QString());
    QCOMPARE(any->MacType(), QStringLiteral("????"));
    QCOMPARE(any->MacCreator(), QStringLiteral("????"));
    QVERIFY(any->IsRegistered());
    QCOMPARE(any->RegistrationCount(), 1);
    // A path with a suffix and a path without one both match, so "any" accepts paths whatever
    // their extension.
    QVERIFY(platform::FileType::RegisteredTypeMatches(QStringLiteral("any"),
                                                      QStringLiteral("/tmp/x.bin")));
    QVERIFY(platform::FileType::RegisteredTypeMatches(QStringLiteral("any"),
                                                      QStringLiteral("/tmp/no-suffix")));
}

void TestStartup::applicationObjectHasTheSharedMenuBar() {
    App* app = App::Instance();
    QVERIFY(app);
    // A repeated call must return the same application object, and its menu bar must be the one
    // that MenuBar1 holds.
    QCOMPARE(App::Instance(), app);
    QCOMPARE(app->AppMenuBar(), MenuBar1::Instance());
}

void TestStartup::comparisonWindowIsTheSingleInstance() {
    DiffWin* win = DiffWin::Instance();
    QCOMPARE(DiffWin::Instance(), win);
    // The test expects the window to be visible as soon as Instance returns, with no separate call
    // to show it.
    QVERIFY(win->isVisible());
    QCOMPARE(win->WindowMenuBar(), MenuBar1::Instance());
}

void TestStartup::passingSelfTestShowsNothing() {
    MessageLog log;
    bool windowOpenWhileRunning = false;
    // The window is built before Run, so the timer's check finds it already there.
    DiffWin::Instance();
    // The engine's own self-test, then a look at the running program.
    QTimer::singleShot(50, [&] {
        // The check runs inside the event loop, after the self-test. Exit code 7 tells this quit
        // apart from any exit that Run makes itself.
        windowOpenWhileRunning = DiffWin::Instance()->isVisible();
        QCoreApplication::exit(7);
    });
    QCOMPARE(App::Instance()->Run(), 7);
    QVERIFY(windowOpenWhileRunning);
    // No message text means that a passing self-test reports nothing.
    QCOMPARE(log.messages, QStringList());
}

void TestStartup::failingSelfTestSaysSoAndQuitsWithZero() {
    MessageLog log;
    int runs = 0;
    // The self-test is replaced by one that counts its calls and always fails.
    App::SetSelfTestForTesting([&] {
        ++runs;
        return false;
    });
    // A QPointer turns null when the window is deleted, so the deletion can be seen without
    // keeping a dangling pointer.
    const QPointer<DiffWin> win(DiffWin::Instance());
    // If Run still waited on the event loop, the loop would end with 99 after two seconds, and the
    // comparison with 0 would fail.
    QTimer::singleShot(2000, [] { QCoreApplication::exit(99); }); // a quit that never comes
    QCOMPARE(App::Instance()->Run(), 0);
    QCOMPARE(runs, 1);
    QCOMPARE(log.messages, QStringList{QStringLiteral("ZemloDiff: SelfTest failed")});
    // The quit closed the window, and a closed window is deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(win.isNull());
}

void TestStartup::closingTheComparisonWindowEndsWithZero_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("File menu close item") << true;
    QTest::newRow("close box") << false;
}

void TestStartup::closingTheComparisonWindowEndsWithZero() {
    QFETCH(bool, byMenu);
    // A passing self-test lets Run reach the event loop.
    App::SetSelfTestForTesting([] { return true; });
    DiffWin* win = DiffWin::Instance();
    QVERIFY(!win->IsClosed());
    QVERIFY(QTest::qWaitForWindowExposed(win));
    // A zero delay runs the lambda once Run has entered the loop. The references to win and byMenu
    // stay valid because Run returns before this function does.
    QTimer::singleShot(0, [&] {
        if (byMenu) {
            QApplication::setActiveWindow(win);
            // FileClose is looked up by name in the shared menu bar, and its action is triggered
            // as a click would trigger it.
            MenuBar1::Instance()->Lookup(QStringLiteral("FileClose"))->Action()->trigger();
        } else {
            win->close();
        }
    });
    QTimer::singleShot(2000, [] { QCoreApplication::exit(99); });
    const QPointer<DiffWin> closed(win);
    QCOMPARE(App::Instance()->Run(), 0);
    // A closed window is gone: the accessor builds a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    // A fresh, open window is left in place for the tests that follow.
    QVERIFY(!DiffWin::Instance()->IsClosed());
}

void TestStartup::escapingExceptionIsReportedAndEndsNonZero_data() {
    QTest::addColumn<bool>("fromTimer");
    QTest::newRow("event handler") << false;
    QTest::newRow("window timer") << true;
}

void TestStartup::escapingExceptionIsReportedAndEndsNonZero() {
    QFETCH(bool, fromTimer);
    MessageLog log;
    App::SetSelfTestForTesting([] { return true; });
    platform::Timer timer(nullptr, QStringLiteral("failing"));
    timer.Action.Set([] { throw std::runtime_error("the handler failed"); });
    if (fromTimer) {
        timer.SetPeriod(10);
        // In single mode the timer fires once, so the handler throws only once and a single
        // message is expected.
        timer.SetMode(platform::Timer::ModeSingle);
    } else {
        // The same throw comes from a plain Qt timer lambda, a handler outside platform::Timer.
        QTimer::singleShot(0, [] { throw std::runtime_error("the handler failed"); });
    }
    // The fallback exits with 0, so reaching it makes the non-zero check fail.
    QTimer::singleShot(2000, [] { QCoreApplication::exit(0); });
    QVERIFY(App::Instance()->Run() != 0);
    QCOMPARE(log.messages.size(), 1);
    QVERIFY(log.messages.first().contains(QStringLiteral("the handler failed")));
}

void TestStartup::shutDownReleasesTheCachedGlobalsInOrder() {
    DiffWin::Instance();
    bool windowsAndTypeAliveAtCursorRelease = false;
    // The callback runs during ReleaseCachedGlobals and records whether windows and the "any" type
    // still exist at that moment, which checks that the cursor is released before them.
    SetFingerCursorRelease([&] {
        windowsAndTypeAliveAtCursorRelease =
            !platform::Window::AllWindows().empty() && FileTypes1::Any();
    });
    ReleaseCachedGlobals();
    // The callback is unhooked so that a later release cannot write to this local flag after the
    // function returns.
    SetFingerCursorRelease(nullptr);
    QVERIFY(windowsAndTypeAliveAtCursorRelease);
    QVERIFY(platform::Window::AllWindows().empty());
    QCOMPARE(App::Instance()->AppMenuBar(), nullptr);
    QCOMPARE(FileTypes1::Any(), nullptr);
}

PARAVUE_APP_TEST_MAIN(TestStartup)
#include "test_startup.moc"
