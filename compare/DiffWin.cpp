/*
 * Builds and lays out the text comparison window. Layout sets the window's frame and sizes,
 * CreateControls makes every control in a fixed order and wires its events to the window's
 * handlers, and AddMenuHandlers binds four items of the shared menu bar. Two editable panes sit
 * either side of the 60-pixel canvas that draws the strip, with a title group above each pane and
 * navigation buttons and colour keys below. On every resize, adjustSize splits the width between
 * the panes, moves the canvas and the right-hand group after them, and redraws the strip. Closing
 * the window quits the application.
 */
#include "DiffWin.h"

#include "Application.h"
#include "Colors.h"
#include "DiffWinDefaultTexts.h"
#include "StripColors.h"
#include "PlaceControl.h"
#include "MenuBar1.h"

namespace {

using platform::kBlack;
using platform::kGrey;
using platform::kWhite;
using platform::LockBottom;
using platform::LockLeft;
using platform::LockNone;
using platform::LockRight;
using platform::LockTop;
using platform::PlaceControl;

// Every rectangle here gets a one-pixel border; only its fill and border colours vary.
void SetRectangle(platform::Rectangle* rectangle, const QColor& fill, const QColor& border) {
    rectangle->SetFillColor(fill);
    rectangle->SetBorderColor(border);
    rectangle->SetBorderWidth(1);
}

// What panes and title boxes share.
void SetTextAreaCommon(platform::TextArea* box) {
    box->SetBorder(true);
    box->SetTextColor(kBlack);
    box->SetBackColor(kWhite);
    box->SetTextFont(QStringLiteral("System"));
    box->SetTextSize(0);
    box->SetScrollbarVertical(true);
}

// Panes are editable, multi-line and scroll both ways, and start with the given text.
void SetPane(platform::TextArea* pane, const QString& text) {
    SetTextAreaCommon(pane);
    pane->SetMultiline(true);
    pane->SetScrollbarHorizontal(true);
    pane->SetReadOnly(false);
    pane->SetBold(false);
    pane->SetAlignment(platform::TextArea::AlignDefault);
    pane->SetText(text);
}

// Title boxes are read-only, single-line, centred and bold, and scroll only vertically.
void SetTitleBox(platform::TextArea* title, const QString& text) {
    SetTextAreaCommon(title);
    title->SetMultiline(false);
    title->SetScrollbarHorizontal(false);
    title->SetReadOnly(true);
    title->SetBold(true);
    title->SetAlignment(platform::TextArea::AlignCenter);
    title->SetUseFocusRing(true);
    title->SetText(text);
}

void SetNavigationButton(platform::BevelButton* button, const QString& caption,
                         const QString& helpTag) {
    button->SetTextSize(10);
    button->SetCaption(caption);
    button->SetHelpTag(helpTag);
}

// Labels are always single-line, centred and black; only their size and text vary.
void SetLabel(platform::Label* label, const QString& text, int textSize) {
    label->SetTextSize(textSize);
    label->SetText(text);
    label->SetTextAlign(platform::Label::AlignCenter);
    label->SetTextColor(kBlack);
    label->SetMultiline(false);
}

} // namespace

DiffWin* DiffWin::Instance() {
    return platform::Window::Implicit<DiffWin>();
}

// The content starts at 672 by 500 and can shrink to 300 by 150. The window shows the shared bar,
// so its items are the ones MenuBar1 builds.
void DiffWin::Layout() {
    SetMenuBar(MenuBar1::Instance());
    SetTitle(QStringLiteral("テキスト比較"));
    SetFrame(DocumentFrame);
    SetResizable(true);
    SetCloseButton(true);
    SetMinimizeButton(true);
    SetMaximizeButton(true);
    SetContentSize(672, 500);
    SetMinimumContentSize(300, 150);
    SetMaximumContentSize(32000, 32000);
    SetDesignVisible(true);
}

void DiffWin::CreateControls() {
    _CreateControls0();
}

void DiffWin::_CreateControls0() {
    winBack_ = NewControl<platform::Rectangle>(QStringLiteral("WinBack"));
    // WinBack covers the content with a 2-pixel margin (2+668+2 = 672, 2+496+2 = 500) and is
    // locked on all four sides, so it stretches with the window. It takes Open and dropped objects
    // for the whole window.
    PlaceControl(winBack_, 2, 2, 668, 496, LockLeft | LockTop | LockRight | LockBottom, nullptr, 0);
    SetRectangle(winBack_, QColor(0xE8, 0xE8, 0xE8), kBlack);
    winBack_->Open.Set([this] { WinBack_Open(winBack_); });
    winBack_->DropObject.Set(
        [this](platform::DragItem& obj, int action) { WinBack_DropObject(winBack_, obj, action); });

    // Index 0 is the left pane and 1 the right. The left is locked left, top and bottom, and the
    // right also right, but adjustSize sets both widths on every resize anyway.
    const QString paneTexts[2] = {DefaultTextA(), DefaultTextB()};
    const int paneLefts[2] = {20, 365};
    const unsigned paneLocks[2] = {LockLeft | LockTop | LockBottom,
                                   LockLeft | LockTop | LockRight | LockBottom};
    for (int i = 0; i < 2; ++i) {
        platform::TextArea* pane = NewControl<platform::TextArea>(QStringLiteral("txtBox"), i);
        txtBox_[i] = pane;
        PlaceControl(pane, paneLefts[i], 59, 287, 402, paneLocks[i], winBack_, i);
        SetPane(pane, paneTexts[i]);
        // Each handler receives the pane the event came from, captured by pointer, so one handler
        // serves both panes.
        pane->Open.Set([this, pane] { txtBox_Open(pane); });
        pane->DropObject.Set([this, pane](platform::DragItem& obj, int action) {
            txtBox_DropObject(pane, obj, action);
        });
        pane->TextChange.Set([this, pane] { txtBox_TextChange(pane); });
        // Affordable passes the handler's result back to the pane.
        pane->Affordable.Set([this, pane](const platform::TextShape& shape) {
            return txtBox_Affordable(pane, shape);
        });
        pane->NoMemoryToShow.Set([this, pane] { txtBox_NoMemoryToShow(pane); });
    }

    diffCanvas_ = NewControl<platform::Canvas>(QStringLiteral("diffCanvas"));
    // The canvas is exactly the strip's 60 pixels wide. It is locked only top and bottom, so its
    // left edge moves only through adjustSize.
    PlaceControl(diffCanvas_, 306, 59, 60, 402, LockTop | LockBottom, winBack_, 2);
    // The canvas takes neither focus nor tabs, so keyboard input stays with the panes. Its wheel
    // handler's result goes back to the canvas.
    diffCanvas_->SetAcceptFocus(false);
    diffCanvas_->SetAcceptTabs(false);
    diffCanvas_->MouseWheel.Set([this](int x, int y, int deltaX, int deltaY) {
        return diffCanvas_MouseWheel(diffCanvas_, x, y, deltaX, deltaY);
    });

    btnsBack_ = NewControl<platform::Rectangle>(QStringLiteral("BtnsBack"));
    // The button box is 124 by 22 and starts 32 pixels left of the canvas (306 − 32 = 274);
    // adjustSize keeps that offset.
    PlaceControl(btnsBack_, 274, 469, 124, 22, LockBottom, winBack_, 3);
    SetRectangle(btnsBack_, kWhite, kBlack);

    nextBtn_ = NewControl<platform::BevelButton>(QStringLiteral("NextBtn"));
    // The four buttons are 30 wide and overlap by one pixel: Top at 277, Prev at 306, Next at 335,
    // Btm at 364.
    PlaceControl(nextBtn_, 335, 471, 30, 18, LockBottom, btnsBack_, 0);
    SetNavigationButton(nextBtn_, QStringLiteral("Next"), QStringLiteral("次の差分へ"));
    nextBtn_->Action.Set([this] { NextBtn_Action(nextBtn_); });

    prevBtn_ = NewControl<platform::BevelButton>(QStringLiteral("PrevBtn"));
    PlaceControl(prevBtn_, 306, 471, 30, 18, LockBottom, btnsBack_, 1);
    SetNavigationButton(prevBtn_, QStringLiteral("Prev"), QStringLiteral("前の差分へ"));
    prevBtn_->Action.Set([this] { PrevBtn_Action(prevBtn_); });

    topBtn_ = NewControl<platform::BevelButton>(QStringLiteral("TopBtn"));
    PlaceControl(topBtn_, 277, 471, 30, 18, LockBottom, btnsBack_, 2);
    SetNavigationButton(topBtn_, QStringLiteral("Top"), QStringLiteral("先頭へ"));
    topBtn_->Action.Set([this] { TopBtn_Action(topBtn_); });

    btmBtn_ = NewControl<platform::BevelButton>(QStringLiteral("BtmBtn"));
    PlaceControl(btmBtn_, 364, 471, 30, 18, LockBottom, btnsBack_, 3);
    SetNavigationButton(btmBtn_, QStringLiteral("Btm"), QStringLiteral("末尾へ"));
    btmBtn_->Action.Set([this] { BtmBtn_Action(btmBtn_); });

    // The left title group; the right one follows the colour keys.
    auto makeTitleGroup = [this](int i, int left, int tabIndex) {
        titleBack_[i] = NewControl<platform::Rectangle>(QStringLiteral("titleBack"), i);
        PlaceControl(titleBack_[i], left, 12, 287, 45, LockNone, winBack_, tabIndex);
        SetRectangle(titleBack_[i], kWhite, kBlack);

        titleBox_[i] = NewControl<platform::TextArea>(QStringLiteral("titleBox"), i);
        PlaceControl(titleBox_[i], left + 1, 12, 285, 22, LockNone, titleBack_[i], 0);
        SetTitleBox(titleBox_[i], i == 0 ? QStringLiteral("Text A") : QStringLiteral("Text B"));
        // Screen readers name each pane, and its title box, by the title.
        const auto nameThePane = [this, i] {
            const QString title = titleBox(i)->Text();
            txtBox(i)->setAccessibleName(title);
            titleBox(i)->setAccessibleName(title);
        };
        nameThePane();
        titleBox_[i]->TextChanged.Set(nameThePane);

        platform::BevelButton* menu =
            NewControl<platform::BevelButton>(QStringLiteral("TEBmenu"), i);
        TEBmenu_[i] = menu;
        // The encoding menu starts 101 pixels into the group and is 185 wide, the group's 287
        // minus 102, which is the offset adjustSize keeps.
        PlaceControl(menu, left + 101, 34, 185, 22, LockNone, titleBack_[i], 1);
        menu->SetHasMenu(platform::BevelButton::PopupMenu);
        menu->SetCaption(QStringLiteral("Untitled"));
        menu->Open.Set([this, menu] { TEBmenu_Open(menu); });
        menu->Action.Set([this, menu] { TEBmenu_Action(menu); });

        TEBack_[i] = NewControl<platform::Rectangle>(QStringLiteral("TEBack"), i);
        PlaceControl(TEBack_[i], left + 1, 34, 100, 22, LockNone, titleBack_[i], 2);
        SetRectangle(TEBack_[i], kWhite, kGrey);

        // The caption is named Label3 in the left group and Label4 in the right, and is stored in
        // the matching member.
        platform::Label* caption = NewControl<platform::Label>(i == 0 ? QStringLiteral("Label3")
                                                                      : QStringLiteral("Label4"));
        (i == 0 ? label3_ : label4_) = caption;
        PlaceControl(caption, left + 1, 39, 100, 16, LockNone, TEBack_[i], 0);
        SetLabel(caption, QStringLiteral("Text encoding:"), 0);
    };
    makeTitleGroup(0, 20, 4);

    // The colour keys at the bottom corners show the strip's two colours. The left key stays put,
    // and the right one follows the right edge through its lock.
    sameColSample_ = NewControl<platform::Rectangle>(QStringLiteral("SameColSample"));
    PlaceControl(sameColSample_, 20, 469, 60, 22, LockBottom, winBack_, 5);
    SetRectangle(sameColSample_, kSameColor, kBlack);

    label1_ = NewControl<platform::Label>(QStringLiteral("Label1"));
    PlaceControl(label1_, 25, 475, 50, 16, LockBottom, sameColSample_, 0);
    SetLabel(label1_, QStringLiteral("Same"), 10);

    diffColSample_ = NewControl<platform::Rectangle>(QStringLiteral("DiffColSample"));
    PlaceControl(diffColSample_, 592, 469, 60, 22, LockRight | LockBottom, winBack_, 6);
    SetRectangle(diffColSample_, kDifferentColor, kBlack);

    label2_ = NewControl<platform::Label>(QStringLiteral("Label2"));
    PlaceControl(label2_, 597, 475, 50, 16, LockRight | LockBottom, diffColSample_, 0);
    SetLabel(label2_, QStringLiteral("Different"), 10);

    makeTitleGroup(1, 365, 7);

    // SameFilm lies over the button box and is one pixel larger on each side: 273,468 at 126 by
    // 24, around 274,469 at 124 by 22. It starts hidden.
    sameFilm_ = NewControl<platform::BevelButton>(QStringLiteral("SameFilm"));
    PlaceControl(sameFilm_, 273, 468, 126, 24, LockBottom, winBack_, 8);
    sameFilm_->SetCaption(QStringLiteral("All lines same !!"));
    sameFilm_->SetVisible(false);

    // Timer1 fires every 100 ms from the start, while Timer2 (500 ms) and Timer3 (5000 ms) are
    // created off.
    timer1_ = new platform::Timer(this, QStringLiteral("Timer1"));
    timer1_->SetPeriod(100);
    timer1_->SetMode(platform::Timer::ModeMultiple);
    timer1_->Action.Set([this] { Timer1_Action(timer1_); });

    timer2_ = new platform::Timer(this, QStringLiteral("Timer2"));
    timer2_->SetPeriod(500);
    timer2_->SetMode(platform::Timer::ModeOff);
    timer2_->Action.Set([this] { Timer2_Action(timer2_); });

    timer3_ = new platform::Timer(this, QStringLiteral("Timer3"));
    timer3_->SetPeriod(5000);
    timer3_->SetMode(platform::Timer::ModeOff);
    timer3_->Action.Set([this] { Timer3_Action(timer3_); });
}

// Only these four items get handlers here, and each handler's result is passed back to the menu.
void DiffWin::AddMenuHandlers() {
    AddMenuHandler(QStringLiteral("HelpLicense"), [this] { return _HelpLicense_Action(); });
    AddMenuHandler(QStringLiteral("HelpAbout"), [this] { return _HelpAbout_Action(); });
    AddMenuHandler(QStringLiteral("HelpHelp"), [this] { return _HelpHelp_Action(); });
    AddMenuHandler(QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
}

bool DiffWin::_FileClose_Action() {
    Close();
    return true;
}

// Both the finished resize and the ongoing one re-lay the window, so the panes follow it while it
// is dragged.
void DiffWin::Event_Resized() {
    adjustSize();
}

void DiffWin::Event_Resizing() {
    adjustSize();
}

bool DiffWin::Event_CancelClose(bool) {
    return false;
}

// Closing this window ends the program with exit code 0.
void DiffWin::Event_Close() {
    platform::Application::Instance()->Quit(0);
}

// With the window 672 wide and the canvas 60, w = (672 − 60 − 40) / 2 = 286. The left pane then
// runs 20–306, the canvas 306–366 and the right pane 366–652, leaving 20 pixels on each side. At
// 673 the half pixel is dropped and w stays 286.
void DiffWin::adjustSize() {
    const int32_t windowWidth = Width();
    const int32_t canvasWidth = diffCanvas()->Width();
    // The panes share the width equally; a half pixel is dropped.
    const int32_t w = static_cast<int32_t>((windowWidth - canvasWidth - 40) / 2.0);
    txtBox(0)->SetWidth(w);
    titleBack(0)->SetWidth(w);
    // The title box and the encoding menu keep their design offsets, 2 and 102 pixels narrower
    // than the group.
    titleBox(0)->SetWidth(w - 2);
    TEBmenu(0)->SetWidth(w - 102);
    // The canvas is moved but not resized, so it stays 60 wide.
    diffCanvas()->SetLeft(txtBox(0)->Left() + w);
    const int32_t x = diffCanvas()->Left() + diffCanvas()->Width();
    txtBox(1)->SetLeft(x);
    txtBox(1)->SetWidth(w);
    titleBack(1)->SetLeft(x);
    titleBack(1)->SetWidth(w);
    titleBox(1)->SetWidth(w - 2);
    TEBmenu(1)->SetWidth(w - 102);
    // The button box stays 32 pixels left of the canvas, and SameFilm one pixel further left, so
    // it still covers the box.
    BtnsBack()->SetLeft(diffCanvas()->Left() - 32);
    SameFilm()->SetLeft(BtnsBack()->Left() - 1);
    // The strip is redrawn last, once every control has its new place.
    updateDiffCanvas();
}
