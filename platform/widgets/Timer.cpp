/*
 * Wraps a precise QTimer whose timeout calls RaiseAction. SetMode and Reset start or stop it, and
 * a single-shot timer switches its mode to off before Action runs.
 */
#include "Timer.h"

namespace platform {

Timer::Timer(QObject* owner, const QString& name) : QObject(owner) {
    setObjectName(name);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::RaiseAction);
}

void Timer::SetMode(int mode) {
    mode_ = mode;
    Reset();
}

void Timer::SetPeriod(int milliseconds) {
    period_ = milliseconds;
    // A stopped timer keeps the new period until Reset starts it.
    if (timer_.isActive())
        timer_.setInterval(period_);
}

void Timer::Reset() {
    if (mode_ == ModeOff) {
        timer_.stop();
        return;
    }
    timer_.setSingleShot(mode_ == ModeSingle);
    timer_.start(period_);
}

void Timer::RaiseAction() {
    if (mode_ == ModeSingle) {
        // Turning the mode off means a later Reset will not restart the timer.
        mode_ = ModeOff;
        timer_.stop();
    }
    if (Action)
        Action();
}

} // namespace platform
