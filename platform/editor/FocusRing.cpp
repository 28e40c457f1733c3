/*
 * Overlays a control with a mouse-transparent, never-focused child that draws a highlight-coloured
 * frame. An event filter on the control shows it on focus in and hides it on focus out, and makes
 * it follow the control's size.
 */
#include "FocusRing.h"

#include <QEvent>
#include <QPainter>

namespace platform {

namespace {

constexpr int kRingWidth = 2;

} // namespace

FocusRing::FocusRing(QWidget* control) : QWidget(control), control_(control) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The ring is the control's child, so the control's own rectangle covers it exactly.
    setGeometry(control->rect());
    setVisible(control->hasFocus());
    control->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == control_) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            setVisible(control_->hasFocus());
            // Raised on each focus change so that children added to the control later do not hide
            // it.
            raise();
            break;
        case QEvent::Resize:
            setGeometry(control_->rect());
            break;
        default:
            break;
        }
    }
    // The base result is returned, so no event is kept from the control.
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight), kRingWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // Inset by half the pen width, so the whole stroke falls inside the widget rather than half of
    // it being clipped.
    painter.drawRect(QRectF(rect()).adjusted(kRingWidth / 2.0, kRingWidth / 2.0,
                                             -kRingWidth / 2.0, -kRingWidth / 2.0));
}

} // namespace platform
