// The window that handed-over files go to: shown and painted before they
// load, and brought forward when a later start hands files over.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <future>

#include "DocumentHandOver.h"

using platform::DocumentHandOver;
using platform::FolderItem;
using Outcome = DocumentHandOver::Outcome;

namespace {

// Records each file raised with the state of the window at that moment.
struct Receiver {
    DocumentHandOver handOver;
    QWidget window;
    QByteArrayList opened;
    bool exposedWhenOpened = true;
    bool activeWhenOpened = true;
    Receiver() {
        handOver.SetWindow(&window);
        handOver.OpenDocument.Set([this](const FolderItem& item) {
            opened.append(item.AbsolutePath());
            exposedWhenOpened =
                exposedWhenOpened && window.windowHandle() && window.windowHandle()->isExposed();
            activeWhenOpened = activeWhenOpened && window.isActiveWindow();
        });
    }
};

} // namespace

class TestHandOverWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void filesNamedAtStartWaitForTheWindow();
    void laterStartBringsTheWindowForward_data();
    void laterStartBringsTheWindowForward();

private:
    QTemporaryDir runtime_;
};

void TestHandOverWindow::initTestCase() {
    QVERIFY(runtime_.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
}

void TestHandOverWindow::filesNamedAtStartWaitForTheWindow() {
    Receiver first;
    QCOMPARE(first.handOver.Start({FolderItem("/a"), FolderItem("/b")}), Outcome::Receiving);
    QTest::qWait(100); // the event loop runs while the window is not shown yet
    QCOMPARE(first.opened, QByteArrayList());
    first.window.show();
    QTRY_COMPARE(first.opened, (QByteArrayList{"/a", "/b"}));
    QVERIFY(first.exposedWhenOpened);
}

void TestHandOverWindow::laterStartBringsTheWindowForward_data() {
    QTest::addColumn<QByteArray>("token");
    QTest::addColumn<bool>("minimized");
    QTest::newRow("with the desktop's token") << QByteArray("launcher-42_TIME1234") << false;
    QTest::newRow("without token") << QByteArray() << false;
    QTest::newRow("minimised") << QByteArray("launcher-43_TIME1235") << true;
}

void TestHandOverWindow::laterStartBringsTheWindowForward() {
    QFETCH(QByteArray, token);
    QFETCH(bool, minimized);
    qunsetenv("XDG_ACTIVATION_TOKEN");
    Receiver first;
    QCOMPARE(first.handOver.Start({}), Outcome::Receiving);
    first.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first.window));
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    if (minimized)
        first.window.showMinimized();

    // The later start waits for the running program's answer, which this
    // thread's event loop gives, so the start is made on a thread of its own.
    std::future<Outcome> later = std::async(std::launch::async, [token] {
        DocumentHandOver handOver;
        return handOver.Start({FolderItem("/c")}, token);
    });
    QTRY_COMPARE(first.opened, QByteArrayList{"/c"});
    QCOMPARE(later.get(), Outcome::Forwarded);
    QVERIFY(first.window.isActiveWindow());
    QVERIFY(first.activeWhenOpened);
    QVERIFY(!first.window.isMinimized());
    // Where no X11 server is asked, the token goes the way of Qt's Wayland
    // support, which reads it when the window asks to be activated.
    QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), token);
}

QTEST_MAIN(TestHandOverWindow)
#include "test_handover_window.moc"
