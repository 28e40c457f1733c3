#include "FileDropAction.h"

#include <QGuiApplication>

namespace platform {

namespace {

// Sets the action a drop event answers, offered or not.
struct DropAnswer : QDropEvent {
    static void SetCopy(QDropEvent& event) { event.*(&DropAnswer::m_dropAction) = Qt::CopyAction; }
};

// X's drag protocol (XDND) lets the target answer Copy to any drag; Wayland's
// lets it take only an action that the source offers.
bool CopyCanBeAnswered(const QDropEvent& event) {
    return (event.possibleActions() & Qt::CopyAction) ||
           !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

bool AcceptFilesAsCopy(QDropEvent& event) {
    if (!CopyCanBeAnswered(event)) {
        event.ignore();
        return false;
    }
    DropAnswer::SetCopy(event);
    event.accept();
    return true;
}

void ReportDropFromElsewhereAsCopy(QEvent& event) {
    const QEvent::Type type = event.type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return;
    auto& drop = static_cast<QDropEvent&>(event);
    if (drop.source() || !drop.isAccepted() || drop.dropAction() == Qt::CopyAction ||
        drop.dropAction() == Qt::IgnoreAction)
        return;
    if (CopyCanBeAnswered(drop)) {
        DropAnswer::SetCopy(drop);
    } else {
        drop.setDropAction(Qt::IgnoreAction);
        drop.ignore();
    }
}

} // namespace platform
