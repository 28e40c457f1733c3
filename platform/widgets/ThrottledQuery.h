#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace platform {

// Asks a costly yes-or-no question at most once per interval and gives the
// last answer to the calls in between, so that a tight loop can ask as often
// as it likes.
class ThrottledQuery {
public:
    using Clock = std::chrono::steady_clock;

    ThrottledQuery(std::function<bool()> query, Clock::duration interval);

    bool Answer(Clock::time_point now);

private:
    std::function<bool()> query_;
    Clock::duration interval_;
    std::optional<Clock::time_point> askedAt_;
    bool lastAnswer_ = false;
};

} // namespace platform
