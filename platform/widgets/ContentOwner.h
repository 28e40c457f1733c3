#pragma once

#include <QSize>
#include <vector>

namespace platform {

class Control;

// What the content area of a window tells the window and asks of it, so that
// the content area needs to know nothing else of the window.
class ContentOwner {
public:
    virtual ~ContentOwner() = default;

    // The content area has taken a new size.
    virtual void ContentResized(QSize size) = 0;
    // A press that no control claimed, at x and y in content coordinates;
    // True marks it as handled.
    virtual bool Event_MouseDown(int x, int y) = 0;
    // The controls of the window, in stacking order.
    virtual const std::vector<Control*>& Controls() const = 0;
};

} // namespace platform
