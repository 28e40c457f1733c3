#pragma once

#include <QCursor>
#include <QString>
#include <optional>
#include <vector>

#include "SingleListener.h"

class QMimeData;
class QWidget;

namespace platform {

class DragItem;
class Window;

// Edge locks: a locked edge keeps its distance to the matching edge of the
// window's content area when the window is resized.
enum Lock : unsigned {
    LockNone = 0,
    LockLeft = 1,
    LockTop = 2,
    LockRight = 4,
    LockBottom = 8,
};

// What every control placed in a window has: a name (and an index for
// elements of a control array), a geometry in the window's content
// coordinates, edge locks, a logical parent control whose moves it follows,
// and the events common to all controls. Each concrete control is also the Qt
// widget that shows it.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    QWidget* Widget() const { return widget_; }
    platform::Window* Window() const { return window_; }
    const QString& Name() const { return name_; }
    // The element index within a control array; -1 for a single control.
    int Index() const { return index_; }

    // Geometry in the window's content coordinates, also for children of
    // another control. A width or height below 1 hides the control.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Moving a control moves its child controls by the same offset.
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    unsigned Locks() const { return locks_; }
    void SetLocks(unsigned locks) { locks_ = locks; }

    Control* ParentControl() const { return parent_; }
    void SetParentControl(Control* parent);
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int tabIndex) { tabIndex_ = tabIndex; }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);

    // The tip shown while the pointer rests on the control; lines may be
    // separated by CR.
    QString HelpTag() const { return helpTag_; }
    void SetHelpTag(const QString& tag);

    void SetMouseCursor(const std::optional<QCursor>& cursor);

    // Repaints the control at once, before returning.
    virtual void Refresh(bool eraseBackground);

    // File drops: the control accepts files of the named registered file types.
    void AcceptFileDrop(const QString& fileTypeName);
    bool AcceptsFileDrops() const { return !acceptedTypes_.empty(); }
    bool AcceptsFilesOf(const QMimeData& data) const;
    void RaiseDropObject(const QMimeData& data, int action);

    // Events, bound by the window that builds the control.
    SingleListener<void()> Open;
    SingleListener<void(DragItem&, int)> DropObject;
    SingleListener<void()> MouseEnter;
    SingleListener<void()> MouseExit;
    // x and y in the control's own pixels; True marks the press as handled.
    SingleListener<bool(int, int)> MouseDown;

protected:
    Control(QWidget* widget, platform::Window* window, const QString& name, int index);

    // Applies the logical geometry and visibility to the widget.
    void ApplyGeometry();
    // Called when the control starts to accept file drops.
    virtual void FileDropsAccepted() {}

private:
    friend class platform::Window;
    void MoveBy(int dx, int dy);
    void ApplyLocks(int dx, int dy);

    QWidget* widget_;
    platform::Window* window_;
    QString name_;
    int index_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    unsigned locks_ = LockNone;
    Control* parent_ = nullptr;
    std::vector<Control*> children_;
    int tabIndex_ = 0;
    bool visible_ = true;
    QString helpTag_;
    std::vector<QString> acceptedTypes_;
};

} // namespace platform
