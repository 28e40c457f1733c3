#include "App.h"
#include "DocumentCount.h"
#include "Timer.h"
#include "DiffWin.h"

// Files handed over together fill the left pane, then the right one; the
// next group starts at the left pane again once Timer3 has run out or the
// window was left.
void App::Event_OpenDocument(const platform::FolderItem& item) {
    DiffWin* window = DiffWin::Instance();
    window->Timer3()->SetMode(platform::Timer::ModeSingle);
    if (fCount <= 1) {
        window->setTextBox(item, fCount, window->titleBox(fCount));
        fCount += 1;
        // The load holds the event loop, and the next file of the group
        // waits behind it: the countdown starts again once the load is done,
        // so that a long load does not end the group.
        window->Timer3()->SetMode(platform::Timer::ModeSingle);
    }
}
