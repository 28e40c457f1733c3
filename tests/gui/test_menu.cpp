// The shared menu bar: its menus and items in order, one set of actions for
// every window, commands bound by item name, and the Edit commands that the
// platform carries out on the focused text.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "AppTestMain.h"
#include "TextArea.h"
#include "Window.h"
#include "MenuBar1.h"
#include "DiffWin.h"

using platform::MenuItem;

namespace {

// Which item subclass a row expects: CheckMenu tests both casts, so Ordinary means the item is
// neither a QuitMenuItem nor an AppleMenuItem.
enum Kind { Ordinary, Quit, Apple };

// One row per item, in the order the menu holds them; an empty shortcut means an item with no key,
// unlike null, which marks a separator.
struct Expected {
    const char* name;
    const char* text;
    const char* shortcut; // null: not assigned (separators)
    Kind kind;
};

const Expected kFile[] = {
    {"FileClose", "閉じる", "Cmd+W", Ordinary},
    {"FileQuit", "&Quit", "Cmd+Q", Quit},
};
// Separators are named items too, so they count in the menu's Count() and in its QMenu action
// list.
const Expected kEdit[] = {
    {"EditUndo", "&Undo", "Cmd+Z", Ordinary},
    {"UntitledMenu1", "-", nullptr, Ordinary},
    {"EditCut", "Cu&t", "Cmd+X", Ordinary},
    {"EditCopy", "&Copy", "Cmd+C", Ordinary},
    {"EditPaste", "&Paste", "Cmd+V", Ordinary},
    {"EditClear", "&Delete", "", Ordinary},
    {"UntitledMenu0", "-", nullptr, Ordinary},
    {"EditSelectAll", "Select &All", "Cmd+A", Ordinary},
    {"UntitledSeparator", "-", nullptr, Ordinary},
};
const Expected kHelp[] = {
    {"HelpAbout", "Paravue について", "", Apple},
    {"HelpHelp", "操作説明", "", Ordinary},
    {"HelpLicense", "著作権", "", Ordinary},
};

// A window with the shared bar, one text and handlers that count.
class ProbeWindow : public platform::Window {
public:
    // Set in CreateControls; the tests give it the focus so that Edit commands act on it.
    platform::TextArea* text = nullptr;
    int closeCommands = 0;
    // What the EditCopy handler returns: true claims the command, so the platform copies nothing;
    // false leaves the copy to the platform.
    bool handleCopy = false;
    // Counts every call of the EditCopy handler, whichever value it returns.
    int copyCommands = 0;

protected:
    void Layout() override {
        SetMenuBar(MenuBar1::Instance());
        SetTitle(QStringLiteral("probe"));
        SetContentSize(300, 200);
    }
    void CreateControls() override {
        text = NewControl<platform::TextArea>(QStringLiteral("text"));
        text->SetBounds(10, 10, 280, 180);
    }
    // The FileClose handler claims the command without closing, so the window stays up for the
    // later tests.
    void AddMenuHandlers() override {
        AddMenuHandler(QStringLiteral("FileClose"), [this] {
            ++closeCommands;
            return true;
        });
        AddMenuHandler(QStringLiteral("EditCopy"), [this] {
            ++copyCommands;
            return handleCopy;
        });
    }
};

// Callers dereference the result unchecked, so the name must be one the shared bar holds.
MenuItem* Item(const char* name) {
    return MenuBar1::Instance()->Lookup(QString::fromLatin1(name));
}

// Chooses the item as the user does: the menu is brought up to date as it
// opens, then the item is triggered.
void Command(const char* name) {
    // Enabling is recomputed first, so the trigger meets the state for the present focus and
    // selection, as when the menu opens.
    MenuBar1::Instance()->UpdateEnabled();
    Item(name)->Action()->trigger();
}

bool Enabled(const char* name) {
    return Item(name)->Action()->isEnabled();
}

// Checks the counts twice, once from MenuItem and once from the QMenu, so that an item and its
// QAction must match index for index.
void CheckMenu(const MenuItem& menu, const Expected* items, size_t count) {
    QCOMPARE(menu.Count(), int(count));
    QCOMPARE(menu.Menu()->actions().size(), qsizetype(count));
    for (size_t i = 0; i < count; ++i) {
        const Expected& e = items[i];
        const MenuItem* item = menu.Item(int(i));
        QCOMPARE(item->Name(), QString::fromLatin1(e.name));
        QCOMPARE(item->Text(), QString::fromUtf8(e.text));
        QVERIFY(item->AutoEnable());
        QCOMPARE(item->Action(), menu.Menu()->actions().at(i));
        QCOMPARE(bool(dynamic_cast<const platform::QuitMenuItem*>(item)), e.kind == Quit);
        QCOMPARE(bool(dynamic_cast<const platform::AppleMenuItem*>(item)), e.kind == Apple);
        const QAction* action = item->Action();
        // A null shortcut marks a separator, which may carry no key.
        if (!e.shortcut) {
            QVERIFY(action->isSeparator());
            QVERIFY(action->shortcut().isEmpty());
            continue;
        }
        QVERIFY(!action->isSeparator());
        QCOMPARE(item->KeyboardShortcut(), QString::fromLatin1(e.shortcut));
        QCOMPARE(action->text(), QString::fromUtf8(e.text));
        // Shortcuts are written with Cmd; the action holds Ctrl, so "Cmd+W" becomes "Ctrl+W", and
        // EditClear's empty string stays an empty sequence.
        QString keys = QString::fromLatin1(e.shortcut);
        keys.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
        QCOMPARE(action->shortcut(), QKeySequence(keys));
    }
}

} // namespace

class TestMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void menusAndItemsInOrder();
    void oneSharedInstance();
    void typedLookupByName();
    void commandGoesToTheFrontWindowsHandler();
    void unhandledEditCommandsWorkOnTheFocusedText();
    void editItemsEnableAsTheFocusedTextAllows();
    void cleanupTestCase();

private:
    // Created once and shared by every slot, so text, focus and counters carry from one test to
    // the next.
    ProbeWindow* probe_ = nullptr;
};

// The text must hold the focus and the probe must be the front window before any command runs,
// since commands go to the front window's handlers.
void TestMenu::initTestCase() {
    probe_ = platform::Window::Implicit<ProbeWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(probe_));
    QApplication::setActiveWindow(probe_);
    probe_->text->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), probe_->text);
    QCOMPARE(platform::Window::Front(), probe_);
}

void TestMenu::menusAndItemsInOrder() {
    const MenuBar1& bar = *MenuBar1::Instance();
    QCOMPARE(bar.Count(), 3);
    const char* names[] = {"FileMenu", "EditMenu", "HelpMenu"};
    const char* texts[] = {"ファイル", "編集", "ヘルプ"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(bar.Item(i)->Name(), QString::fromLatin1(names[i]));
        QCOMPARE(bar.Item(i)->Text(), QString::fromUtf8(texts[i]));
        QCOMPARE(bar.Item(i)->Menu()->title(), QString::fromUtf8(texts[i]));
        QVERIFY(bar.Item(i)->AutoEnable());
    }
    CheckMenu(*bar.Item(0), kFile, std::size(kFile));
    CheckMenu(*bar.Item(1), kEdit, std::size(kEdit));
    CheckMenu(*bar.Item(2), kHelp, std::size(kHelp));
}

// Hiding the comparison window and reactivating the probe afterwards keeps later commands reaching
// the probe.
void TestMenu::oneSharedInstance() {
    MenuBar1* bar = MenuBar1::Instance();
    QCOMPARE(MenuBar1::Instance(), bar);
    QCOMPARE(App::Instance()->AppMenuBar(), bar);
    QCOMPARE(probe_->WindowMenuBar(), bar);
    DiffWin* diff = DiffWin::Instance();
    QCOMPARE(diff->WindowMenuBar(), bar);
    // Both windows show the same menus, so one set of actions serves both.
    const auto* probeBar = probe_->findChild<QMenuBar*>();
    const auto* diffBar = diff->findChild<QMenuBar*>();
    QVERIFY(probeBar && diffBar && probeBar != diffBar);
    QCOMPARE(probeBar->actions(), diffBar->actions());
    QCOMPARE(probeBar->actions().size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(probeBar->actions().at(i)->menu(), bar->Item(i)->Menu());
    diff->Hide();
    QApplication::setActiveWindow(probe_);
    probe_->text->setFocus();
}

void TestMenu::typedLookupByName() {
    QVERIFY(probe_->MenuItemNamed<platform::QuitMenuItem>(QStringLiteral("FileQuit")));
    QVERIFY(probe_->MenuItemNamed<platform::AppleMenuItem>(QStringLiteral("HelpAbout")));
    QCOMPARE(probe_->MenuItemNamed(QStringLiteral("FileClose")), Item("FileClose"));
    QCOMPARE(probe_->MenuItemNamed<platform::QuitMenuItem>(QStringLiteral("FileClose")), nullptr);
    QCOMPARE(probe_->MenuItemNamed(QStringLiteral("NoSuchItem")), nullptr);
}

void TestMenu::commandGoesToTheFrontWindowsHandler() {
    Command("FileClose");
    QCOMPARE(probe_->closeCommands, 1);
    QVERIFY(probe_->isVisible());
    // The shortcut reaches the same handler.
    QTest::keyClick(probe_, Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(probe_->closeCommands, 2);

    // A handler that declines leaves the command to the platform.
    probe_->text->SetText(QStringLiteral("abc"));
    probe_->text->SelectAll();
    // The clipboard is seeded with "-", so finding it unchanged shows that the claiming handler
    // kept the platform from copying.
    QApplication::clipboard()->setText(QStringLiteral("-"));
    probe_->handleCopy = true;
    Command("EditCopy");
    QCOMPARE(probe_->copyCommands, 1);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("-"));
    probe_->handleCopy = false;
    // With the handler declining, the platform copies the selected "abc".
    Command("EditCopy");
    QCOMPARE(probe_->copyCommands, 2);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abc"));
}

// Cut empties the text, two pastes double it, and one undo removes only the second paste; the
// selection 0 to 4 covers "one\n", so Clear leaves "two".
void TestMenu::unhandledEditCommandsWorkOnTheFocusedText() {
    platform::TextArea* text = probe_->text;
    text->SetText(QStringLiteral("one\ntwo"));
    Command("EditSelectAll");
    QCOMPARE(text->SelectedText(), QStringLiteral("one\ntwo"));
    Command("EditCut");
    QCOMPARE(text->Text(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("one\ntwo"));
    Command("EditPaste");
    Command("EditPaste");
    QCOMPARE(text->Text(), QStringLiteral("one\ntwoone\ntwo"));
    Command("EditUndo");
    QCOMPARE(text->Text(), QStringLiteral("one\ntwo"));
    text->SetSelection(0, 4);
    Command("EditClear");
    QCOMPARE(text->Text(), QStringLiteral("two"));
}

void TestMenu::editItemsEnableAsTheFocusedTextAllows() {
    platform::TextArea* text = probe_->text;
    text->SetText(QStringLiteral("abc"));
    // Caret at the end with nothing selected: Cut, Copy and Delete have nothing to act on, while
    // Paste is on because the clipboard holds "x".
    text->SetSelection(text->Length(), text->Length());
    QApplication::clipboard()->setText(QStringLiteral("x"));
    MenuBar1::Instance()->UpdateEnabled();
    QVERIFY(!Enabled("EditCut"));
    QVERIFY(!Enabled("EditCopy"));
    QVERIFY(!Enabled("EditClear"));
    QVERIFY(Enabled("EditPaste"));
    QVERIFY(Enabled("EditSelectAll"));

    text->SelectAll();
    MenuBar1::Instance()->UpdateEnabled();
    QVERIFY(Enabled("EditCut") && Enabled("EditCopy") && Enabled("EditClear"));

    // Read-only text still lets the selection be copied, but no command that changes the text is
    // enabled.
    text->SetReadOnly(true);
    MenuBar1::Instance()->UpdateEnabled();
    QVERIFY(Enabled("EditCopy"));
    QVERIFY(!Enabled("EditCut") && !Enabled("EditPaste") && !Enabled("EditClear") &&
            !Enabled("EditUndo"));
    text->SetReadOnly(false);

    // Showing a menu brings its items up to date.
    text->SetSelection(text->Length(), text->Length());
    // No UpdateEnabled is called here: Copy was left enabled by the read-only check, so seeing it
    // disabled shows that the popup itself refreshed the items.
    Item("EditMenu")->Menu()->popup(QPoint(0, 0));
    QVERIFY(!Enabled("EditCopy"));
    Item("EditMenu")->Menu()->hide();
}

// Hides the probe created in initTestCase.
void TestMenu::cleanupTestCase() {
    probe_->Hide();
}

PARAVUE_APP_TEST_MAIN(TestMenu)
#include "test_menu.moc"
