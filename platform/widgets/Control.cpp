/*
 * The base of every control. It keeps a control's bounds, visibility, locks and parent-child
 * links, and pushes them to its Qt widget through ApplyGeometry. An event filter on the widget
 * raises MouseEnter, MouseExit and MouseDown. Moving a control moves its child controls by the
 * same amount, and the accepted file types decide whether a drop's local files are wanted.
 */
#include "Control.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>
#include <algorithm>

#include "DragItem.h"
#include "FileType.h"

namespace platform {

namespace {

// Pointer events that the control's own widget does not claim go on to the
// window, so that the control sees them without changing the widget class.
class ControlEventFilter : public QObject {
public:
    ControlEventFilter(Control& control, QObject* parent) : QObject(parent), control_(control) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != control_.Widget())
            return false;
        switch (event->type()) {
        case QEvent::Enter:
            if (control_.MouseEnter)
                control_.MouseEnter();
            break;
        case QEvent::Leave:
            if (control_.MouseExit)
                control_.MouseExit();
            break;
        case QEvent::MouseButtonPress:
            if (control_.MouseDown) {
                auto* mouse = static_cast<QMouseEvent*>(event);
                const QPoint p = mouse->position().toPoint();
                // A true result consumes the press, so the widget never sees it; otherwise the
                // widget still gets it, marked as ignored.
                if (control_.MouseDown(p.x(), p.y()))
                    return true;
                mouse->ignore();
                return false;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    Control& control_;
};

} // namespace

Control::Control(QWidget* widget, platform::Window* window, const QString& name, int index)
    : widget_(widget), window_(window), name_(name), index_(index) {
    // Controls in an array are named like "name(2)", so each widget's object name differs.
    widget_->setObjectName(
        index < 0 ? name : name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')'));
    // The filter is a child of the widget and is deleted with it.
    widget_->installEventFilter(new ControlEventFilter(*this, widget_));
}

Control::~Control() {
    // Unlinks in both directions, so neither the parent nor the children keep a pointer to a
    // destroyed control.
    if (parent_)
        std::erase(parent_->children_, this);
    for (Control* child : children_)
        child->parent_ = nullptr;
}

void Control::SetLeft(int left) {
    // Goes through MoveBy so that child controls follow; SetWidth and SetHeight resize only this
    // control.
    MoveBy(left - left_, 0);
}
void Control::SetTop(int top) {
    MoveBy(0, top - top_);
}

void Control::SetWidth(int width) {
    width_ = width;
    ApplyGeometry();
}

void Control::SetHeight(int height) {
    height_ = height;
    ApplyGeometry();
}

void Control::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyGeometry();
}

void Control::MoveBy(int dx, int dy) {
    if (dx == 0 && dy == 0)
        return;
    left_ += dx;
    top_ += dy;
    ApplyGeometry();
    // Children move by the same offset, and their own children in turn.
    for (Control* child : children_)
        child->MoveBy(dx, dy);
}

void Control::ApplyLocks(int dx, int dy) {
    const bool l = locks_ & LockLeft, r = locks_ & LockRight;
    const bool t = locks_ & LockTop, b = locks_ & LockBottom;
    // For dx 20: a control locked left and right widens by 20, one locked right only shifts by 20,
    // and any other control stays put; dy works the same way with top and bottom.
    if (l && r)
        width_ += dx;
    else if (r)
        left_ += dx;
    if (t && b)
        height_ += dy;
    else if (b)
        top_ += dy;
    ApplyGeometry();
}

void Control::SetParentControl(Control* parent) {
    // Removing the control from its old parent first keeps it in at most one children list, and
    // only once, even when the same parent is set again.
    if (parent_)
        std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
}

void Control::SetVisible(bool visible) {
    visible_ = visible;
    ApplyGeometry();
}

bool Control::Enabled() const {
    return widget_->isEnabled();
}
void Control::SetEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

void Control::SetHelpTag(const QString& tag) {
    helpTag_ = tag;
    QString shown = tag;
    // CR LF is replaced before a lone CR, so "a\r\nb\rc" shows as "a\nb\nc" rather than with an
    // empty line; helpTag_ keeps the text as given.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    widget_->setToolTip(shown);
}

void Control::SetMouseCursor(const std::optional<QCursor>& cursor) {
    if (cursor)
        widget_->setCursor(*cursor);
    else
        widget_->unsetCursor();
}

void Control::Refresh(bool /*eraseBackground*/) {
    // Paints at once; eraseBackground is not used here.
    widget_->repaint();
}

void Control::AcceptFileDrop(const QString& fileTypeName) {
    acceptedTypes_.push_back(fileTypeName);
    // Lets the subclass turn on drops for its widget.
    FileDropsAccepted();
}

bool Control::AcceptsFilesOf(const QMimeData& data) const {
    // A drop is wanted when any local file in it matches any accepted type; URLs that are not
    // local files are skipped.
    if (acceptedTypes_.empty() || !data.hasUrls())
        return false;
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        for (const QString& type : acceptedTypes_)
            if (FileType::RegisteredTypeMatches(type, path))
                return true;
    }
    return false;
}

void Control::RaiseDropObject(const QMimeData& data, int action) {
    if (!DropObject)
        return;
    DragItem item(data);
    DropObject(item, action);
}

void Control::ApplyGeometry() {
    // Negative sizes stay in the fields but are given to Qt as 0, and a control that is hidden or
    // has a width or height below 1 is hidden in Qt too.
    widget_->setGeometry(left_, top_, std::max(width_, 0), std::max(height_, 0));
    widget_->setVisible(visible_ && width_ >= 1 && height_ >= 1);
}

} // namespace platform
