/*
 * Builds Qt menu bars from a MenuBar tree, routes each triggered item to a window's handler or to
 * a built-in default, and keeps the Edit items' enabled state in step with the focused text. A
 * command goes first to the window in front, then to the main window unless the front window is
 * modal, and last to DoDefault, which quits or runs an Edit action on EditableText::Focused().
 */
#include "MenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "Application.h"
#include "EditableText.h"
#include "Window.h"

namespace platform {

namespace {

void SetEnabled(MenuBar& bar, const QString& name, bool enabled) {
    // Names the bar does not have are skipped, so a bar without some Edit items needs no special
    // case.
    if (MenuItem* item = bar.Lookup(name))
        item->Action()->setEnabled(enabled);
}

} // namespace

QMenuBar* MenuBar::CreateWidget() const {
    auto* widget = new QMenuBar;
    // Only items that carry a QMenu are added; Append gives one to each child of a bar.
    for (int i = 0; i < Count(); ++i)
        if (QMenu* menu = Item(i)->Menu())
            widget->addMenu(menu);
    return widget;
}

void MenuBar::Dispatch(MenuItem& item) {
    Window* front = Window::Front();
    if (front && front->HandleMenuCommand(item.Name()))
        return;
    // What the window in front leaves goes to the main window, unless the
    // window in front is modal and so keeps every other window from use.
    const Application* app = Application::Instance();
    Window* main = app ? app->MainWindow() : nullptr;
    // The check main != front keeps a main window that is in front from being asked twice.
    if (main && main != front && !(front && front->isModal()) &&
        main->HandleMenuCommand(item.Name()))
        return;
    DoDefault(item);
}

bool MenuBar::DoDefault(const MenuItem& item) {
    // Quit is recognized by its type, not its Name, and counts as handled even when there is no
    // Application.
    if (dynamic_cast<const QuitMenuItem*>(&item)) {
        if (Application* app = Application::Instance())
            app->Quit(0);
        return true;
    }
    EditableText* text = EditableText::Focused();
    if (!text)
        return false;
    const QString& name = item.Name();
    if (name == QLatin1String("EditUndo"))
        text->Undo();
    else if (name == QLatin1String("EditCut"))
        text->Cut();
    else if (name == QLatin1String("EditCopy"))
        text->Copy();
    else if (name == QLatin1String("EditPaste"))
        text->Paste();
    else if (name == QLatin1String("EditSelectAll"))
        text->SelectAll();
    else if (name == QLatin1String("EditClear"))
        text->DeleteSelection();
    else
        return false;
    return true;
}

MenuItem* MenuBar::EditMenu() {
    // The Edit menu is taken to be the parent of the item named EditUndo.
    MenuItem* undo = Lookup(QStringLiteral("EditUndo"));
    return undo ? undo->Parent() : nullptr;
}

void MenuBar::UpdateEnabled() {
    const EditableText* text = EditableText::Focused();
    const bool editable = text && text->IsEditable();
    const bool selection = text && text->HasSelection();
    // Each && stops before text is used when no text has the focus. Copy needs only a selection,
    // so it stays enabled in read-only text; Select All needs only a non-empty text.
    SetEnabled(*this, QStringLiteral("EditUndo"), editable && text->CanUndo());
    SetEnabled(*this, QStringLiteral("EditCut"), editable && selection);
    SetEnabled(*this, QStringLiteral("EditCopy"), selection);
    SetEnabled(*this, QStringLiteral("EditPaste"), editable && text->CanPaste());
    SetEnabled(*this, QStringLiteral("EditClear"), editable && selection);
    SetEnabled(*this, QStringLiteral("EditSelectAll"), text && !text->IsEmpty());
}

} // namespace platform
