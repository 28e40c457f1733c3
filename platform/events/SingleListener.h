#pragma once

#include <functional>
#include <stdexcept>
#include <utility>

namespace platform {

// An event that one handler hears: the one set by whoever builds the object
// that raises it (a window for its controls, start-up for the hand-over).
// A second handler would silently take the first one's place, so Set
// refuses it, and the first one keeps hearing the event.
template <typename Signature> class SingleListener;

template <typename Result, typename... Args> class SingleListener<Result(Args...)> {
public:
    SingleListener() = default;
    SingleListener(const SingleListener&) = delete;
    SingleListener& operator=(const SingleListener&) = delete;

    // Throws std::logic_error when the event has a handler already.
    void Set(std::function<Result(Args...)> handler) {
        if (handler_)
            throw std::logic_error("an event takes one handler");
        handler_ = std::move(handler);
    }

    // True once a handler is set.
    explicit operator bool() const { return static_cast<bool>(handler_); }

    // Raises the event; a handler must be set.
    Result operator()(Args... args) const { return handler_(std::forward<Args>(args)...); }

private:
    std::function<Result(Args...)> handler_;
};

} // namespace platform
