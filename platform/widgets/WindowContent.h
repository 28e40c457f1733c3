#pragma once

#include <QWidget>

class QMimeData;

namespace platform {

class Control;
class ContentOwner;

// The content area of a window: holds its controls, reports its resizes,
// presses that no control claims, and file drops on controls that do not
// take drops themselves (they go to the topmost control beneath the pointer
// that accepts files).
class WindowContent : public QWidget {
    Q_OBJECT
public:
    WindowContent(QWidget* window, ContentOwner& owner);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Control* DropTargetAt(QPoint position, const QMimeData& data) const;

    ContentOwner& window_;
};

} // namespace platform
