#include <QTimer>

#include "App.h"
#include "DocumentCount.h"
#include "Timer.h"
#include "DiffWin.h"

namespace {

// Said when a file handed over cannot be read; its pane stays as it was.
QString UnreadableMessage(const QString& name, platform::BinaryStream::OpenFailure failure) {
    using Failure = platform::BinaryStream::OpenFailure;
    switch (failure) {
    case Failure::NotFound:
        return QStringLiteral("「%1」は見つからないため読み込めません。").arg(name);
    case Failure::Folder:
        return QStringLiteral("「%1」はフォルダのため読み込めません。").arg(name);
    case Failure::NotAFile:
        return QStringLiteral("「%1」は通常のファイルではないため読み込めません。").arg(name);
    case Failure::NotPermitted:
        return QStringLiteral("「%1」は読み取りが許可されていないため読み込めません。").arg(name);
    case Failure::Other:
        break;
    }
    return QStringLiteral("「%1」はエラーのため読み込めません。").arg(name);
}

} // namespace

// Files handed over together fill the left pane, then the right one; the
// next group starts at the left pane again once Timer3 has run out or the
// window was left.
void App::Event_OpenDocument(const platform::FolderItem& item) {
    DiffWin* window = DiffWin::Instance();
    window->Timer3()->SetMode(platform::Timer::ModeSingle);
    if (fCount <= 1) {
        const auto failure = window->setTextBox(item, fCount, window->titleBox(fCount));
        fCount += 1;
        // The load holds the event loop, and the next file of the group
        // waits behind it: the countdown starts again once the load is done,
        // so that a long load does not end the group.
        window->Timer3()->SetMode(platform::Timer::ModeSingle);
        // A file that could not be read still uses up its pane's turn. The
        // message waits until the files handed over with it have gone to
        // their panes: showing it takes the focus from the window, which
        // would start the group again.
        if (failure) {
            const QString message = UnreadableMessage(item.DisplayName(), *failure);
            QTimer::singleShot(0, this, [message] { MsgBox(message); });
        }
    }
}
