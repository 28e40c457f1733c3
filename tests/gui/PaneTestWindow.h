#pragma once

// A window with one text area as the panes are set up (multi-line, both
// scroll bars), which counts the area's change events and, on request, notes
// the text that each change event finds.

#include <QStringList>

#include "TextArea.h"
#include "Window.h"

class PaneWindow : public platform::Window {
public:
    platform::TextArea* pane = nullptr;
    int changes = 0;
    bool noteTexts = false;
    QStringList textsFound; // "before: " or "after: " and the text, in turn

protected:
    void Layout() override {
        SetTitle(QStringLiteral("pane"));
        SetContentSize(320, 420);
    }
    void CreateControls() override {
        pane = NewControl<platform::TextArea>(QStringLiteral("pane"));
        pane->SetBounds(10, 9, 287, 402);
        pane->SetMultiline(true);
        pane->SetScrollbarHorizontal(true);
        pane->SetScrollbarVertical(true);
        pane->TextChange.Set([this] {
            ++changes;
            if (noteTexts)
                textsFound << QStringLiteral("before: ") + pane->Text();
        });
        pane->TextChanged.Set([this] {
            if (noteTexts)
                textsFound << QStringLiteral("after: ") + pane->Text();
        });
    }
};
