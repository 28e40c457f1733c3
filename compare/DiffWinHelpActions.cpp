// The comparison window's Help menu commands: the about box (modal), the
// credits window and the usage help (both modeless).

#include "DiffWin.h"
#include "AboutWindow.h"
#include "HelpWindow.h"
#include "LicenseWindow.h"

bool DiffWin::_HelpLicense_Action() {
    LicenseWindow::Instance()->Show();
    return true;
}

bool DiffWin::_HelpAbout_Action() {
    AboutWindow::Instance()->ShowModal();
    return true;
}

bool DiffWin::_HelpHelp_Action() {
    HelpWindow::Instance()->Show();
    return true;
}
