/*
 * The three DiffWin help actions only return true.
 */
#include "compare/DiffWin.h"

bool DiffWin::_HelpLicense_Action() { return true; }

bool DiffWin::_HelpAbout_Action() { return true; }

bool DiffWin::_HelpHelp_Action() { return true; }
