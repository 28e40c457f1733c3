/*
 * Delays a callback until a widget's native window is exposed and, if asked, active, or until a
 * one-second limit passes. WhenOnScreen creates an OnScreenWait that the window owns. It filters
 * the widget's events and, once the QWindow exists, that window's events too, and after each
 * relevant event it schedules a check. Finish acts at most once: it posts the callback to the
 * context object and deletes the waiter.
 */
#include "WindowOnScreen.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

constexpr int kLongestWaitMs = 1000;

// Watches the window's exposure and activation until it is ready.
class OnScreenWait : public QObject {
public:
    OnScreenWait(QWidget* window, bool awaitActivation, QObject* context,
                 std::function<void()> then)
        : QObject(window), window_(window), awaitActivation_(awaitActivation), context_(context),
          then_(std::move(then)) {
        window_->installEventFilter(this);
        // Both timers are bound to the waiter, so they die with it; done_ stops the limit and an
        // earlier check from finishing twice.
        QTimer::singleShot(kLongestWaitMs, this, &OnScreenWait::Finish);
        // The first check runs on the next loop turn, in case the window is already exposed.
        QTimer::singleShot(0, this, &OnScreenWait::Check);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Checked after the window has handled the event, and so painted
        // what was exposed.
        if (event->type() == QEvent::Expose || event->type() == QEvent::WindowActivate ||
            event->type() == QEvent::Show)
            QTimer::singleShot(0, this, &OnScreenWait::Check);
        return QObject::eventFilter(watched, event);
    }

private:
    void Check() {
        QWindow* handle = window_->windowHandle();
        if (handle)
            handle->installEventFilter(this); // once the window exists
        if (handle && handle->isExposed() && (!awaitActivation_ || window_->isActiveWindow()))
            Finish();
    }

    void Finish() {
        if (done_)
            return;
        done_ = true;
        // QPointer reads as null once the context is deleted, so then_ is dropped instead of
        // posted.
        if (context_)
            QTimer::singleShot(0, context_, then_);
        deleteLater();
    }

    QWidget* window_;
    bool awaitActivation_;
    QPointer<QObject> context_;
    std::function<void()> then_;
    bool done_ = false;
};

} // namespace

void WhenOnScreen(QWidget* window, bool awaitActivation, QObject* context,
                  std::function<void()> then) {
    if (window)
        new OnScreenWait(window, awaitActivation, context, std::move(then));
    else
        QTimer::singleShot(0, context, std::move(then));
}

} // namespace platform
