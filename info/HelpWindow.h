#pragma once

#include "TextArea.h"
#include "HideOnCloseWindow.h"

// The usage-help window "操作説明": the usage help in one read-only (but
// selectable) text area that fills the window. Modeless; closing it only
// hides it, unless the application quits.
class HelpWindow : public HideOnCloseWindow {
    Q_OBJECT
public:
    // The usage-help window: the open one, or a new one built and shown.
    static HelpWindow* Instance();

    // Construction hooks.
    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();

    // Control accessor.
    platform::TextArea* TextArea1() const { return textArea1_; }

private:
    friend class platform::Window;
    HelpWindow() = default;

    platform::TextArea* textArea1_ = nullptr;
};
