/*
 * Pops up the menu bar's Edit menu at a global point; a null window, bar or Edit menu shows
 * nothing.
 */
#include "EditContextMenu.h"

#include <QMenu>

#include "MenuBar.h"
#include "Window.h"

namespace platform {

void PopUpEditMenu(const Window* window, const QPoint& globalPosition) {
    MenuBar* bar = window ? window->WindowMenuBar() : nullptr;
    if (MenuItem* edit = bar ? bar->EditMenu() : nullptr)
        edit->Menu()->exec(globalPosition);
}

} // namespace platform
