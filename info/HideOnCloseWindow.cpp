/*
 * Event_CancelClose hides the window and returns true unless the application is quitting; the
 * FileClose menu action calls Close.
 */
#include "HideOnCloseWindow.h"

void HideOnCloseWindow::AddMenuHandlers() {
    AddMenuHandler(QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
}

bool HideOnCloseWindow::Event_CancelClose(bool appQuitting) {
    if (appQuitting)
        return false;
    Hide();
    return true;
}

bool HideOnCloseWindow::_FileClose_Action() {
    Close();
    return true;
}
