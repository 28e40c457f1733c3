/*
 * Runs the stored query only on the first call or once the interval has passed since it last
 * asked; otherwise it returns the cached answer.
 */
#include "ThrottledQuery.h"

#include <utility>

namespace platform {

ThrottledQuery::ThrottledQuery(std::function<bool()> query, Clock::duration interval)
    : query_(std::move(query)), interval_(interval) {}

bool ThrottledQuery::Answer(Clock::time_point now) {
    // With a 100 ms interval, calls at 0, 50 and 100 ms ask at 0 and at 100.
    if (!askedAt_ || now - *askedAt_ >= interval_) {
        lastAnswer_ = query_();
        askedAt_ = now;
    }
    return lastAnswer_;
}

} // namespace platform
