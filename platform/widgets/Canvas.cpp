/*
 * A surface that paints a shared picture unscaled at its top-left corner and passes wheel turns,
 * typed keys and focus changes to listeners. Events that a listener leaves unhandled, or that have
 * no listener, are ignored so that they go on to the parent widget.
 */
#include "Canvas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

namespace platform {

Picture NewPicture(int width, int height, int depth) {
    // Any depth other than 16 gives 32-bit premultiplied ARGB.
    const QImage::Format format =
        depth == 16 ? QImage::Format_RGB16 : QImage::Format_ARGB32_Premultiplied;
    // Sizes below 1 become 1, so NewPicture(0, 0, 32) still yields a 1 by 1 white picture.
    auto picture = std::make_shared<QImage>(std::max(width, 1), std::max(height, 1), format);
    picture->fill(Qt::white);
    return picture;
}

Canvas::Canvas(platform::Window* window, QWidget* content, const QString& name, int index)
    : QWidget(content), Control(this, window, name, index) {
    // Takes no focus unless SetAcceptFocus asks for it.
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::SetBackdrop(Picture picture) {
    backdrop_ = std::move(picture);
    update();
}

void Canvas::SetAcceptFocus(bool accept) {
    setFocusPolicy(accept ? Qt::StrongFocus : Qt::NoFocus);
}

void Canvas::paintEvent(QPaintEvent*) {
    if (!backdrop_)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, *backdrop_);
}

void Canvas::wheelEvent(QWheelEvent* event) {
    if (!MouseWheel) {
        event->ignore();
        return;
    }
    // One notch is 120 eighths of a degree and scrolls the system's number of
    // lines; wheels and touch pads with finer steps add up until a line is due.
    wheelRemainder_ += event->angleDelta();
    const int linesPerNotch = QApplication::wheelScrollLines();
    // Qt's delta is positive when the wheel turns away from the user, so it is negated to make
    // scrolling down positive.
    const int dy = -(wheelRemainder_.y() * linesPerNotch) / 120;
    const int dx = -(wheelRemainder_.x() * linesPerNotch) / 120;
    // Takes off only what became whole lines. With 3 lines a notch, a first turn of -20 gives 0
    // lines and leaves -20; a second turn of -20 makes -40, gives dy 1 and leaves 0.
    wheelRemainder_.ry() += dy * 120 / linesPerNotch;
    wheelRemainder_.rx() += dx * 120 / linesPerNotch;
    const QPoint p = event->position().toPoint();
    if (MouseWheel(p.x(), p.y(), dx, dy))
        event->accept();
    else
        event->ignore();
}

namespace {

// Shift, Control and the like pressed alone type no key.
bool IsModifierAlone(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

} // namespace

void Canvas::keyPressEvent(QKeyEvent* event) {
    // Modifier keys pressed alone never reach KeyDown.
    if (IsModifierAlone(event->key())) {
        event->ignore();
        return;
    }
    QString key = event->text();
    // Tab is sent as "\t" whatever text the event carries.
    if (event->key() == Qt::Key_Tab)
        key = QStringLiteral("\t");
    if (KeyDown && KeyDown(key))
        event->accept();
    else
        event->ignore();
}

void Canvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (GotFocus)
        GotFocus();
}

void Canvas::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (LostFocus)
        LostFocus();
}

bool Canvas::focusNextPrevChild(bool next) {
    // Returning false leaves Tab to keyPressEvent, so KeyDown sees it instead of the focus moving.
    if (acceptTabs_)
        return false;
    return QWidget::focusNextPrevChild(next);
}

} // namespace platform
