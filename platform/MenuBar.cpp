/*
 * Routes each menu command to the window in front, then to the main window, then to DoDefault.
 * DoDefault quits for a quit item and runs edit commands on a focused plain-text editor.
 * UpdateEnabled sets the edit items' enabled state from that same editor, so it needs calling
 * whenever focus or selection changes.
 */
#include "MenuBar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "Application.h"
#include "Window.h"

namespace platform {

namespace {

QPlainTextEdit* FocusedText() {
    return qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
}

void SetEnabled(MenuBar& bar, const QString& name, bool enabled) {
    if (MenuItem* item = bar.Lookup(name))
        item->Action()->setEnabled(enabled);
}

} // namespace

QMenuBar* MenuBar::CreateWidget() const {
    auto* widget = new QMenuBar;
    for (int i = 0; i < Count(); ++i)
        if (QMenu* menu = Item(i)->Menu())
            widget->addMenu(menu);
    return widget;
}

void MenuBar::Dispatch(MenuItem& item) {
    Window* front = Window::Front();
    // A window that returns true from HandleMenuCommand has taken the command, and it goes no
    // further.
    if (front && front->HandleMenuCommand(item.Name()))
        return;
    // What the window in front leaves goes to the main window, unless the
    // window in front is modal and so keeps every other window from use.
    const Application* app = Application::Instance();
    Window* main = app ? app->MainWindow() : nullptr;
    if (main && main != front && !(front && front->isModal()) &&
        main->HandleMenuCommand(item.Name()))
        return;
    DoDefault(item);
}

bool MenuBar::DoDefault(const MenuItem& item) {
    // Quit items are known by their type, not their name, and count as handled even without an
    // application.
    if (dynamic_cast<const QuitMenuItem*>(&item)) {
        if (Application* app = Application::Instance())
            app->Quit(0);
        return true;
    }
    QPlainTextEdit* text = FocusedText();
    // Returning false tells the caller that no editor took the command.
    if (!text)
        return false;
    const QString& name = item.Name();
    if (name == QLatin1String("EditUndo"))
        text->undo();
    else if (name == QLatin1String("EditCut"))
        text->cut();
    else if (name == QLatin1String("EditCopy"))
        text->copy();
    else if (name == QLatin1String("EditPaste"))
        text->paste();
    else if (name == QLatin1String("EditSelectAll"))
        text->selectAll();
    else if (name == QLatin1String("EditClear")) {
        // On read-only text, Clear counts as handled but changes nothing.
        if (text->isReadOnly())
            return true;
        QTextCursor cursor = text->textCursor();
        cursor.removeSelectedText();
        text->setTextCursor(cursor);
    } else {
        return false;
    }
    return true;
}

void MenuBar::UpdateEnabled() {
    const QPlainTextEdit* text = FocusedText();
    const bool editable = text && !text->isReadOnly();
    const bool selection = text && text->textCursor().hasSelection();
    // editable is false when text is null, so text is only dereferenced when an editor has focus.
    SetEnabled(*this, QStringLiteral("EditUndo"), editable && text->document()->isUndoAvailable());
    SetEnabled(*this, QStringLiteral("EditCut"), editable && selection);
    // Copy needs only a selection, so read-only text can still be copied.
    SetEnabled(*this, QStringLiteral("EditCopy"), selection);
    SetEnabled(*this, QStringLiteral("EditPaste"), editable && text->canPaste());
    SetEnabled(*this, QStringLiteral("EditClear"), editable && selection);
    // Select All works on read-only text too, but only when the document has any text.
    SetEnabled(*this, QStringLiteral("EditSelectAll"), text && !text->document()->isEmpty());
}

} // namespace platform
