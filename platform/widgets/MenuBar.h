#pragma once

#include <QString>

#include "MenuItem.h"

class QMenuBar;

namespace platform {

class Window;

// A menu bar: a menu item whose children are the menus. One bar may be shown
// by several windows; they all show the same items.
class MenuBar : public MenuItem {
public:
    MenuBar() = default;

    // A new Qt menu bar showing this bar's menus, for one window.
    QMenuBar* CreateWidget() const;

    // Carries out the command of an item: the handler that the window in front
    // registered for the item's Name, if it handles it; else, unless the
    // window in front is modal, the application's main window's handler;
    // otherwise what the platform does for the item (Edit commands on the
    // focused text, Quit).
    static void Dispatch(MenuItem& item);
    // What the platform does for an item that no window handles; False when
    // it does nothing for it.
    static bool DoDefault(const MenuItem& item);
    // Enables the items as the window in front and the focused text allow.
    void UpdateEnabled();
    // The menu that holds the Edit commands carried out by DoDefault, or null.
    MenuItem* EditMenu();
};

} // namespace platform
