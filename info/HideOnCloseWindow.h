#pragma once

#include "Window.h"

// A modeless window that closing only hides, by its close box or by the menu
// item FileClose, unless the application quits: the usage-help and credits
// windows. Hidden, it keeps its controls as they were for the next showing.
class HideOnCloseWindow : public platform::Window {
    Q_OBJECT
public:
    // Menu hook: registers the handler of FileClose.
    void AddMenuHandlers() override;

    // Window events.
    bool Event_CancelClose(bool appQuitting) override;

    // Menu action; returns True (handled).
    bool _FileClose_Action();

protected:
    HideOnCloseWindow() = default;
};
