#pragma once

#include <QString>
#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace platform {

// One item of a menu bar: a menu title (whose children are its items), a
// command or a separator (text "-"). Items are found by Name; a command goes
// to the handler that the window in front registered for its Name.
class MenuItem {
public:
    MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;
    virtual ~MenuItem();

    QString Name() const { return name_; }
    void SetName(const QString& name);
    // The label; "&" marks the access key, "-" makes a separator.
    QString Text() const { return text_; }
    void SetText(const QString& text);
    // The shortcut in the form "Cmd+W": the platform's command key (Ctrl, or
    // the Command key on macOS) and a key.
    QString KeyboardShortcut() const { return shortcut_; }
    void SetKeyboardShortcut(const QString& shortcut);
    bool AutoEnable() const { return autoEnable_; }
    void SetAutoEnable(bool autoEnable) { autoEnable_ = autoEnable; }
    bool IsSeparator() const { return text_ == QLatin1String("-"); }

    // Adds an item at the end of this menu (or of this bar).
    void Append(std::unique_ptr<MenuItem> item);
    int Count() const { return static_cast<int>(children_.size()); }
    MenuItem* Item(int index) const { return children_.at(index).get(); }
    // The direct child of the given Name, or null.
    MenuItem* Child(const QString& name) const;
    // This item or any item below it of the given Name, or null.
    MenuItem* Lookup(const QString& name);
    MenuItem* Parent() const { return parent_; }

    // The Qt action that shows this item in every menu bar; for a menu title
    // its menu.
    QAction* Action() const;
    QMenu* Menu() const { return menu_.get(); }

protected:
    // Set by the bar so that titles get a menu of their own.
    void MakeMenu();

private:
    friend class MenuBar;
    void Triggered();

    QString name_;
    QString text_;
    QString shortcut_;
    bool autoEnable_ = false;
    MenuItem* parent_ = nullptr;
    std::vector<std::unique_ptr<MenuItem>> children_;
    std::unique_ptr<QAction> action_;
    std::unique_ptr<QMenu> menu_;
};

// The item that quits the application.
class QuitMenuItem : public MenuItem {
public:
    QuitMenuItem();
};

// An item that belongs in the application menu (about).
class AppleMenuItem : public MenuItem {
public:
    AppleMenuItem();
};

} // namespace platform
