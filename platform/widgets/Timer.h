#pragma once

#include <QObject>
#include <QTimer>

#include "SingleListener.h"

namespace platform {

// A timer of a window: off, single shot or repeating, raising Action on the
// event loop. Setting the mode to single or multiple while it counts starts
// its period afresh.
class Timer : public QObject {
    Q_OBJECT
public:
    enum Mode { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };

    Timer(QObject* owner, const QString& name);

    int Mode() const { return mode_; }
    void SetMode(int mode);
    int Period() const { return period_; }
    void SetPeriod(int milliseconds);
    // Starts the period afresh without changing the mode.
    void Reset();
    bool IsCounting() const { return timer_.isActive(); }

    // Runs what the timer does when its period has elapsed: a single-shot
    // timer turns itself off first, then Action runs.
    void RaiseAction();

    SingleListener<void()> Action;

private:
    QTimer timer_;
    int mode_ = ModeOff;
    int period_ = 1000;
};

} // namespace platform
