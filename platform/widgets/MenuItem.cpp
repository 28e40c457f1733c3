/*
 * Each item owns a QAction whose trigger goes to MenuBar::Dispatch. An item that gets children
 * also gets a QMenu, whose own action then stands for the item in its parent menu. Opening a
 * top-level menu asks its bar to update which items are enabled.
 */
#include "MenuItem.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "MenuBar.h"

namespace platform {

MenuItem::MenuItem() : action_(std::make_unique<QAction>()) {
    QObject::connect(action_.get(), &QAction::triggered, [this] { Triggered(); });
    // NoRole stops Qt from moving items into the macOS application menu because of their text;
    // QuitMenuItem and AppleMenuItem set their roles themselves.
    action_->setMenuRole(QAction::NoRole);
}

MenuItem::~MenuItem() = default;

void MenuItem::SetName(const QString& name) {
    name_ = name;
    action_->setObjectName(name);
    if (menu_)
        menu_->setObjectName(name);
}

void MenuItem::SetText(const QString& text) {
    text_ = text;
    action_->setSeparator(IsSeparator());
    // A separator shows no text, so setting the text to or from "-" turns the action into a
    // separator or back.
    action_->setText(IsSeparator() ? QString() : text);
    if (menu_)
        menu_->setTitle(text);
}

void MenuItem::SetKeyboardShortcut(const QString& shortcut) {
    shortcut_ = shortcut;
    QString portable = shortcut;
    // "Cmd+W" becomes "Ctrl+W"; in portable text Qt maps Ctrl to the Command key on macOS.
    portable.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"), Qt::CaseInsensitive);
    action_->setShortcut(QKeySequence(portable, QKeySequence::PortableText));
}

void MenuItem::MakeMenu() {
    if (menu_)
        return;
    menu_ = std::make_unique<QMenu>(text_);
    menu_->setObjectName(name_);
    QObject::connect(menu_.get(), &QMenu::aboutToShow, [this] {
        // Only menus whose parent is the bar update the enabled state when opened; deeper submenus
        // do not.
        MenuItem* bar = parent_;
        if (auto* menuBar = dynamic_cast<MenuBar*>(bar))
            menuBar->UpdateEnabled();
    });
}

QAction* MenuItem::Action() const {
    return menu_ ? menu_->menuAction() : action_.get();
}

void MenuItem::Append(std::unique_ptr<MenuItem> item) {
    item->parent_ = this;
    if (dynamic_cast<MenuBar*>(this)) {
        // Children of a bar are always menus, even before they have items. Appending to any other
        // item makes that item a menu and adds the child's action to it.
        item->MakeMenu();
    } else {
        MakeMenu();
        menu_->addAction(item->Action());
    }
    children_.push_back(std::move(item));
}

MenuItem* MenuItem::Child(const QString& name) const {
    for (const auto& child : children_)
        if (child->name_ == name)
            return child.get();
    return nullptr;
}

MenuItem* MenuItem::Lookup(const QString& name) {
    // The search is depth-first with this item checked first, so when Names repeat, the first
    // match in menu order wins.
    if (name_ == name)
        return this;
    for (const auto& child : children_)
        if (MenuItem* found = child->Lookup(name))
            return found;
    return nullptr;
}

void MenuItem::Triggered() {
    MenuBar::Dispatch(*this);
}

QuitMenuItem::QuitMenuItem() {
    Action()->setMenuRole(QAction::QuitRole);
}

AppleMenuItem::AppleMenuItem() {
    Action()->setMenuRole(QAction::AboutRole);
}

} // namespace platform
