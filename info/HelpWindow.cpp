/*
 * Builds the usage-help window in two steps the platform calls. Layout sets the menu bar, title,
 * frame and content sizes, and CreateControls adds a single read-only text area holding
 * HelpText(). Instance goes through platform::Window::Implicit, so callers never construct the
 * window themselves.
 */
#include "HelpWindow.h"

#include "Colors.h"
#include "PlaceControl.h"
#include "MenuBar1.h"
#include "HelpText.h"

HelpWindow* HelpWindow::Instance() {
    return platform::Window::Implicit<HelpWindow>();
}

void HelpWindow::Layout() {
    SetMenuBar(MenuBar1::Instance());
    SetTitle(QStringLiteral("操作説明"));
    SetFrame(DocumentFrame);
    SetResizable(true);
    SetCloseButton(true);
    SetMinimizeButton(true);
    SetMaximizeButton(false);
    // The 400 by 400 content matches the 400 by 385 text area placed in _CreateControls0; change
    // both together to keep the 15-pixel strip.
    SetContentSize(400, 400);
    SetMinimumContentSize(64, 64);
    SetMaximumContentSize(32000, 32000);
    SetDesignVisible(true);
}

void HelpWindow::CreateControls() {
    _CreateControls0();
}

void HelpWindow::_CreateControls0() {
    textArea1_ = NewControl<platform::TextArea>(QStringLiteral("TextArea1"));
    // All four edges locked: the text follows the window and always leaves
    // a strip of 15 pixels below it.
    const unsigned allEdges =
        platform::LockLeft | platform::LockTop | platform::LockRight | platform::LockBottom;
    platform::PlaceControl(textArea1_, 0, 0, 400, 385, allEdges, nullptr, 0);
    textArea1_->SetReadOnly(true);
    textArea1_->SetMultiline(true);
    textArea1_->SetScrollbarVertical(true);
    textArea1_->SetScrollbarHorizontal(false);
    textArea1_->SetBorder(true);
    textArea1_->SetTextFont(QStringLiteral("System"));
    textArea1_->SetTextColor(platform::kBlack);
    textArea1_->SetBackColor(platform::kWhite);
    textArea1_->SetAlignment(platform::TextArea::AlignDefault);
    textArea1_->SetText(HelpText());
}
