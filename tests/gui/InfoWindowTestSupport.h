#pragma once

// Shared by the tests of the about, credits and usage-help windows: a
// control's bounds, resizing a window's content area, and the pointer
// entering a control.

#include <QCoreApplication>
#include <QEvent>
#include <QRect>
#include <QTest>

#include "Control.h"
#include "Window.h"

// A control's geometry as its window keeps it.
inline QRect bounds(const platform::Control* c) {
    return {c->Left(), c->Top(), c->Width(), c->Height()};
}

// Resizes the window so that its content area is width by height, and waits
// until the window reports that size.
inline void resizeContent(platform::Window* w, int width, int height) {
    w->resize(width, w->height() - w->Height() + height);
    QTRY_COMPARE(w->Width(), width);
    QTRY_COMPARE(w->Height(), height);
}

// The pointer enters the control.
inline void enter(const platform::Control* control) {
    QEvent enterEvent(QEvent::Enter);
    QCoreApplication::sendEvent(control->Widget(), &enterEvent);
}

// Whether the control shows a cursor of its own rather than its window's.
inline bool hasOwnCursor(const platform::Control* control) {
    return control->Widget()->testAttribute(Qt::WA_SetCursor);
}
