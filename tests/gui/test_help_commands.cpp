// The Help menu's three commands from the usage-help and credits windows:
// each opens or raises its window as it does from the comparison window,
// while the other commands stay with the window in front. And while the
// about box is shown modally, the menus of the other windows do nothing.

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "AppTestMain.h"
#include "MenuItem.h"
#include "MenuBar1.h"
#include "Startup.h"
#include "DiffWin.h"
#include "AboutWindow.h"
#include "HelpWindow.h"
#include "LicenseWindow.h"

namespace {

enum Which { Help, Credits, About };

platform::Window* windowOf(Which which) {
    if (which == Help)
        return HelpWindow::Instance();
    if (which == Credits)
        return LicenseWindow::Instance();
    return AboutWindow::Instance();
}

// Chooses the item in the shared menu bar, as the user does in the window in
// front.
void choose(const QString& itemName) {
    MenuBar1::Instance()->UpdateEnabled();
    platform::MenuItem* item = MenuBar1::Instance()->Lookup(itemName);
    QVERIFY(item && item->Action()->isEnabled());
    item->Action()->trigger();
}

void bringToFront(platform::Window* window) {
    window->Show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(platform::Window::Front(), window);
}

// Runs `whileShown` with the about box once a modal display of it has started
// (the box, or null when none has), then dismisses the box with a press.
void onModalAbout(std::function<void(AboutWindow*)> whileShown) {
    QTimer::singleShot(0, qApp, [whileShown] {
        auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
        whileShown(about);
        if (about)
            QTest::mouseClick(about->Content(), Qt::LeftButton, {}, {20, 20});
    });
}

} // namespace

class TestHelpCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void commandFromInformationWindow_data();
    void commandFromInformationWindow();
    void otherCommandsStayWithTheWindowInFront();
    void menusOfOtherWindowsWaitWhileAboutBoxShows();
};

void TestHelpCommands::initTestCase() {
    _MakeDefaultView();
    QVERIFY(QTest::qWaitForWindowExposed(DiffWin::Instance()));
}

void TestHelpCommands::commandFromInformationWindow_data() {
    QTest::addColumn<Which>("front");
    QTest::addColumn<QString>("command");
    QTest::addColumn<Which>("target");
    // Whether the target window is open, behind the one in front, before the
    // command; otherwise it is hidden (or, for the about box, not shown).
    QTest::addColumn<bool>("openBehind");
    const QString about = QStringLiteral("HelpAbout");
    const QString help = QStringLiteral("HelpHelp");
    const QString credits = QStringLiteral("HelpLicense");
    QTest::newRow("usage help: about") << Help << about << About << false;
    QTest::newRow("usage help: itself") << Help << help << Help << true;
    QTest::newRow("usage help: credits hidden") << Help << credits << Credits << false;
    QTest::newRow("usage help: credits behind") << Help << credits << Credits << true;
    QTest::newRow("credits: about") << Credits << about << About << false;
    QTest::newRow("credits: itself") << Credits << credits << Credits << true;
    QTest::newRow("credits: usage help hidden") << Credits << help << Help << false;
    QTest::newRow("credits: usage help behind") << Credits << help << Help << true;
}

void TestHelpCommands::commandFromInformationWindow() {
    QFETCH(Which, front);
    QFETCH(QString, command);
    QFETCH(Which, target);
    QFETCH(bool, openBehind);

    if (target != About && target != front) {
        platform::Window* targetWindow = windowOf(target);
        if (openBehind)
            bringToFront(targetWindow);
        else
            targetWindow->Hide();
    }
    platform::Window* frontWindow = windowOf(front);
    bringToFront(frontWindow);

    if (target == About) {
        bool shownModally = false;
        onModalAbout([&shownModally](AboutWindow* about) {
            shownModally = about && about->isVisible() && about->isModal();
        });
        choose(command);
        QCoreApplication::processEvents();
        QVERIFY(shownModally);
        QVERIFY(!AboutWindow::Instance()->isVisible());
        return;
    }

    choose(command);
    platform::Window* targetWindow = windowOf(target);
    QVERIFY(targetWindow->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(targetWindow));
    QCOMPARE(platform::Window::Front(), targetWindow);
    // Found again, not built anew.
    QCOMPARE(windowOf(target), targetWindow);
}

// The Edit commands still work on the focused text of the window in front, and
// its close command hides it rather than closing the comparison window.
void TestHelpCommands::otherCommandsStayWithTheWindowInFront() {
    HelpWindow* help = HelpWindow::Instance();
    bringToFront(help);
    help->TextArea1()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), help->TextArea1());
    QApplication::clipboard()->clear();
    choose(QStringLiteral("EditSelectAll"));
    choose(QStringLiteral("EditCopy"));
    QCOMPARE(QApplication::clipboard()->text(), help->TextArea1()->Text());

    choose(QStringLiteral("FileClose"));
    QVERIFY(!help->isVisible());
    QVERIFY(!help->IsClosed());
    QVERIFY(DiffWin::Instance()->isVisible());
    QVERIFY(!DiffWin::Instance()->IsClosed());
}

void TestHelpCommands::menusOfOtherWindowsWaitWhileAboutBoxShows() {
    HelpWindow::Instance()->Hide();
    LicenseWindow::Instance()->Hide();
    bringToFront(DiffWin::Instance());

    bool shown = false;
    bool otherWindowOpened = true;
    onModalAbout([&](AboutWindow* about) {
        shown = about != nullptr;
        choose(QStringLiteral("HelpHelp"));
        choose(QStringLiteral("HelpLicense"));
        otherWindowOpened =
            HelpWindow::Instance()->isVisible() || LicenseWindow::Instance()->isVisible();
    });
    choose(QStringLiteral("HelpAbout"));
    QVERIFY(shown);
    QVERIFY(!otherWindowOpened);
    QVERIFY(DiffWin::Instance()->isVisible());
}

PARAVUE_APP_TEST_MAIN(TestHelpCommands)
#include "test_help_commands.moc"
