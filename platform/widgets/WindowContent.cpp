/*
 * Forwards the content area's resizes and mouse presses to its ContentOwner. File drags go to a
 * control: the topmost visible control under the pointer whose AcceptsFilesOf takes the data. A
 * drop reaches that control's RaiseDropObject only after AcceptFilesAsCopy returns true.
 */
#include "WindowContent.h"

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>

#include "ContentOwner.h"
#include "Control.h"
#include "FileDropAction.h"

namespace platform {

WindowContent::WindowContent(QWidget* window, ContentOwner& owner)
    : QWidget(window), window_(owner) {
    setAcceptDrops(true);
}

void WindowContent::resizeEvent(QResizeEvent* event) {
    // Only the new size is passed on; the owner works out the deltas from the size it stored.
    window_.ContentResized(event->size());
}

void WindowContent::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Accepting stops the press here, while ignoring lets Qt pass it to the parent window.
    if (window_.Event_MouseDown(p.x(), p.y()))
        event->accept();
    else
        event->ignore();
}

Control* WindowContent::DropTargetAt(QPoint position, const QMimeData& data) const {
    const auto& controls = window_.Controls();
    // Walks backwards because creation order is stacking order, so later controls lie on top.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        Control* control = *it;
        QWidget* widget = control->Widget();
        if (!widget->isVisible() || !widget->geometry().contains(position))
            continue;
        if (control->AcceptsFilesOf(data))
            return control;
    }
    return nullptr;
}

void WindowContent::dragEnterEvent(QDragEnterEvent* event) {
    // Enter is accepted for any file drag; each move decides on its target.
    if (event->mimeData()->hasUrls())
        AcceptFilesAsCopy(*event);
    else
        event->ignore();
}

void WindowContent::dragMoveEvent(QDragMoveEvent* event) {
    // Decided afresh on each move, so the drag is accepted only over a control that takes the
    // files.
    if (DropTargetAt(event->position().toPoint(), *event->mimeData()))
        AcceptFilesAsCopy(*event);
    else
        event->ignore();
}

void WindowContent::dropEvent(QDropEvent* event) {
    Control* target = DropTargetAt(event->position().toPoint(), *event->mimeData());
    if (!target) {
        event->ignore();
        return;
    }
    // The drop action is passed on as an int.
    if (AcceptFilesAsCopy(*event))
        target->RaiseDropObject(*event->mimeData(), static_cast<int>(event->dropAction()));
}

} // namespace platform
