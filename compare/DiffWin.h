#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "BevelButton.h"
#include "Canvas.h"
#include "DragItem.h"
#include "EncodingMenuRows.h"
#include "FolderItem.h"
#include "Label.h"
#include "Rectangle.h"
#include "TextArea.h"
#include "TextEncoding.h"
#include "Timer.h"
#include "Window.h"

#include "Difference.h"

// The comparison window: two editable panes side by side, the indicator
// strip between them, a title group with an encoding button above each pane,
// four navigation buttons, two colour keys, the "All lines same !!" banner
// and three timers. Element 0 of each control array belongs to the left pane,
// element 1 to the right pane.
class DiffWin : public platform::Window {
    Q_OBJECT
public:
    // The comparison window: the open one, or a new one built and shown.
    static DiffWin* Instance();

    // Construction hooks.
    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();

    // Control accessors.
    platform::Rectangle* WinBack() const { return winBack_; }
    platform::TextArea* txtBox(int32_t index) const { return txtBox_.at(index); }
    platform::Canvas* diffCanvas() const { return diffCanvas_; }
    platform::Rectangle* BtnsBack() const { return btnsBack_; }
    platform::BevelButton* NextBtn() const { return nextBtn_; }
    platform::BevelButton* PrevBtn() const { return prevBtn_; }
    platform::BevelButton* TopBtn() const { return topBtn_; }
    platform::BevelButton* BtmBtn() const { return btmBtn_; }
    platform::Rectangle* titleBack(int32_t index) const { return titleBack_.at(index); }
    platform::TextArea* titleBox(int32_t index) const { return titleBox_.at(index); }
    platform::BevelButton* TEBmenu(int32_t index) const { return TEBmenu_.at(index); }
    platform::Rectangle* TEBack(int32_t index) const { return TEBack_.at(index); }
    platform::Label* Label3() const { return label3_; }
    platform::Rectangle* SameColSample() const { return sameColSample_; }
    platform::Label* Label1() const { return label1_; }
    platform::Rectangle* DiffColSample() const { return diffColSample_; }
    platform::Label* Label2() const { return label2_; }
    platform::Label* Label4() const { return label4_; }
    platform::BevelButton* SameFilm() const { return sameFilm_; }
    platform::Timer* Timer1() const { return timer1_; }
    platform::Timer* Timer2() const { return timer2_; }
    platform::Timer* Timer3() const { return timer3_; }

    // Control event handlers; each receives the control (the array element)
    // that raised the event.
    void WinBack_Open(platform::Rectangle* me);
    void WinBack_DropObject(platform::Rectangle* me, platform::DragItem& obj, int32_t action);
    void txtBox_Open(platform::TextArea* me);
    void txtBox_DropObject(platform::TextArea* me, platform::DragItem& obj, int32_t action);
    void txtBox_TextChange(platform::TextArea* me);
    bool txtBox_Affordable(platform::TextArea* me, const platform::TextShape& shape);
    void txtBox_NoMemoryToShow(platform::TextArea* me);
    bool diffCanvas_MouseWheel(platform::Canvas* me, int32_t x, int32_t y, int32_t deltaX,
                               int32_t deltaY);
    void NextBtn_Action(platform::BevelButton* me);
    void PrevBtn_Action(platform::BevelButton* me);
    void TopBtn_Action(platform::BevelButton* me);
    void BtmBtn_Action(platform::BevelButton* me);
    void TEBmenu_Open(platform::BevelButton* me);
    void TEBmenu_Action(platform::BevelButton* me);
    void Timer1_Action(platform::Timer* me);
    void Timer2_Action(platform::Timer* me);
    void Timer3_Action(platform::Timer* me);

    // Menu hook: registers the handlers of HelpLicense, HelpAbout, HelpHelp
    // and FileClose.
    void AddMenuHandlers() override;

    // Window events.
    void Event_Open() override;
    void Event_Resized() override;
    void Event_Resizing() override;
    bool Event_CancelClose(bool appQuitting) override;
    void Event_Close() override;
    void Event_Deactivate() override;

    // Menu actions; each returns True (handled).
    bool _HelpLicense_Action();
    bool _HelpAbout_Action();
    bool _HelpHelp_Action();
    bool _FileClose_Action();

    // Loads the file into pane index and shows its name in titleBox. No item
    // loads nothing. A file too big for the memory leaves the pane, its kept
    // bytes and its title as they were, and a message says so. An item that
    // cannot be opened changes nothing either; the result tells why.
    std::optional<platform::BinaryStream::OpenFailure>
    setTextBox(const platform::FolderItem& item, int32_t index, platform::TextArea* titleBox);

protected:
    void compare();
    void updateDiffCanvas();

private:
    friend class platform::Window;
    // Tests reach the window's state through this class, which they define.
    friend struct DiffWinInspector;

    DiffWin() = default;

    int32_t yPosOfLine(platform::TextArea* box, int32_t line, bool topEdge);
    void initTops();
    void adjustSize();
    void respondDrop(platform::DragItem& obj, int32_t index);
    // False, with the pane unchanged, when its text does not fit in memory.
    bool setTxEnc(int32_t index);

    // Change blocks of the last comparison.
    std::vector<ZemloDiff::Difference> diffs;
    // First left (right) line of each change block, for navigation.
    std::vector<int32_t> topsA;
    std::vector<int32_t> topsB;
    // Each pane's scroll position as last seen by the 100-ms timer.
    std::array<int32_t, 2> scrolTop{0, 0};
    // A pane's text changed since the last comparison.
    bool dirty = false;
    // The last comparison could not be made for lack of memory, which was said.
    bool compareFailed = false;
    // Each pane's chosen row of its encoding menu, 0-7.
    std::array<int32_t, 2> encodingMode{0, 0};
    // The text encoding of each encoding-menu row, filled when the window opens.
    std::array<std::optional<platform::TextEncoding>, kEncodingMenuRows.size()> TE{};
    // Each pane's last loaded bytes.
    std::array<QByteArray, 2> textClone{};

    platform::Rectangle* winBack_ = nullptr;
    std::array<platform::TextArea*, 2> txtBox_{};
    platform::Canvas* diffCanvas_ = nullptr;
    platform::Rectangle* btnsBack_ = nullptr;
    platform::BevelButton* nextBtn_ = nullptr;
    platform::BevelButton* prevBtn_ = nullptr;
    platform::BevelButton* topBtn_ = nullptr;
    platform::BevelButton* btmBtn_ = nullptr;
    std::array<platform::Rectangle*, 2> titleBack_{};
    std::array<platform::TextArea*, 2> titleBox_{};
    std::array<platform::BevelButton*, 2> TEBmenu_{};
    std::array<platform::Rectangle*, 2> TEBack_{};
    platform::Label* label3_ = nullptr;
    platform::Rectangle* sameColSample_ = nullptr;
    platform::Label* label1_ = nullptr;
    platform::Rectangle* diffColSample_ = nullptr;
    platform::Label* label2_ = nullptr;
    platform::Label* label4_ = nullptr;
    platform::BevelButton* sameFilm_ = nullptr;
    platform::Timer* timer1_ = nullptr;
    platform::Timer* timer2_ = nullptr;
    platform::Timer* timer3_ = nullptr;
};
