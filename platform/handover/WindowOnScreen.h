#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace platform {

// Runs `then` on the event loop once `window` is on screen with its
// contents painted: once the window system has exposed it and, with
// `awaitActivation`, made it the active window. Where that does not happen
// within a second (a window minimised at start, a desktop that keeps the
// focus elsewhere), `then` runs all the same. With no window, it runs once
// the event loop runs. `then` does not run when `context` is gone.
void WhenOnScreen(QWidget* window, bool awaitActivation, QObject* context,
                  std::function<void()> then);

} // namespace platform
