/*
 * Builds the program's single menu bar on demand: Instance constructs it on first use, and the
 * constructor calls the three builders in order, so the menus appear as File, Edit, Help. Each
 * builder first appends an empty top-level menu to the bar, then looks it up by name to append its
 * items. That order is required, because a lookup fails until the menu is on the bar. NewItem
 * gives every item the same sequence of properties, and its template parameter picks QuitMenuItem
 * or AppleMenuItem where a special item is needed. Release destroys the bar, and a later Instance
 * call builds a fresh one.
 */
#include "MenuBar1.h"

#include <optional>
#include <stdexcept>

std::unique_ptr<MenuBar1> MenuBar1::implicitInstance_;

namespace {

// Properties in the order the bar sets them: Name, AutoEnable, Text, then the
// shortcut (separators get none).
template <class Item = platform::MenuItem>
std::unique_ptr<platform::MenuItem> NewItem(const QString& name, const QString& text,
                                            const std::optional<QString>& shortcut) {
    // The item is created as Item but returned through the base pointer, so Append stores it like
    // any other item.
    auto item = std::make_unique<Item>();
    item->SetName(name);
    item->SetAutoEnable(true);
    item->SetText(text);
    if (shortcut)
        item->SetKeyboardShortcut(*shortcut);
    return item;
}

std::unique_ptr<platform::MenuItem> Separator(const QString& name) {
    return NewItem(name, QStringLiteral("-"), std::nullopt);
}

// Throws std::logic_error naming the menu when the bar lacks it, for example when a builder looks
// up its menu before appending it.
platform::MenuItem& MenuNamed(platform::MenuBar& bar, const QString& name) {
    platform::MenuItem* menu = bar.Child(name);
    if (!menu)
        throw std::logic_error("menu bar has no menu " + name.toStdString());
    return *menu;
}

} // namespace

MenuBar1::MenuBar1() {
    Untitled0();
    Untitled1();
    Untitled2();
}

MenuBar1* MenuBar1::Instance() {
    if (!implicitInstance_) {
        // Stored only once built, so that a failed build leaves no half bar.
        std::unique_ptr<MenuBar1> bar(new MenuBar1);
        implicitInstance_ = std::move(bar);
    }
    return implicitInstance_.get();
}

// Any pointer from an earlier Instance call dangles after this.
void MenuBar1::Release() {
    implicitInstance_.reset();
}

void MenuBar1::Untitled0() {
    Append(NewItem(QStringLiteral("FileMenu"), QStringLiteral("ファイル"), QString()));
    MenuNamed(*this, QStringLiteral("FileMenu"))
        .Append(NewItem(QStringLiteral("FileClose"), QStringLiteral("閉じる"),
                        QStringLiteral("Cmd+W")));
    // QuitMenuItem comes in through NewItem's template parameter, and the rest of its setup
    // matches a plain item; About below uses AppleMenuItem the same way.
    MenuNamed(*this, QStringLiteral("FileMenu"))
        .Append(NewItem<platform::QuitMenuItem>(QStringLiteral("FileQuit"), QStringLiteral("&Quit"),
                                                QStringLiteral("Cmd+Q")));
}

void MenuBar1::Untitled1() {
    Append(NewItem(QStringLiteral("EditMenu"), QStringLiteral("編集"), QString()));
    const QString edit = QStringLiteral("EditMenu");
    MenuNamed(*this, edit)
        .Append(
            NewItem(QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QStringLiteral("Cmd+Z")));
    // Separators are named items whose text is "-" and which have no shortcut. Each carries a
    // distinct name: UntitledMenu1, UntitledMenu0 and UntitledSeparator.
    MenuNamed(*this, edit).Append(Separator(QStringLiteral("UntitledMenu1")));
    MenuNamed(*this, edit)
        .Append(
            NewItem(QStringLiteral("EditCut"), QStringLiteral("Cu&t"), QStringLiteral("Cmd+X")));
    MenuNamed(*this, edit)
        .Append(
            NewItem(QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QStringLiteral("Cmd+C")));
    MenuNamed(*this, edit)
        .Append(NewItem(QStringLiteral("EditPaste"), QStringLiteral("&Paste"),
                        QStringLiteral("Cmd+V")));
    MenuNamed(*this, edit)
        .Append(NewItem(QStringLiteral("EditClear"), QStringLiteral("&Delete"), QString()));
    MenuNamed(*this, edit).Append(Separator(QStringLiteral("UntitledMenu0")));
    MenuNamed(*this, edit)
        .Append(NewItem(QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"),
                        QStringLiteral("Cmd+A")));
    MenuNamed(*this, edit).Append(Separator(QStringLiteral("UntitledSeparator")));
}

void MenuBar1::Untitled2() {
    Append(NewItem(QStringLiteral("HelpMenu"), QStringLiteral("ヘルプ"), QString()));
    const QString help = QStringLiteral("HelpMenu");
    MenuNamed(*this, help)
        .Append(NewItem<platform::AppleMenuItem>(QStringLiteral("HelpAbout"),
                                                 QStringLiteral("Paravue について"), QString()));
    MenuNamed(*this, help)
        .Append(NewItem(QStringLiteral("HelpHelp"), QStringLiteral("操作説明"), QString()));
    MenuNamed(*this, help)
        .Append(NewItem(QStringLiteral("HelpLicense"), QStringLiteral("著作権"), QString()));
}
