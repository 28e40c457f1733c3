/*
 * Keeps one release callback in a function-local static. Setting it replaces any earlier one, and
 * releasing does nothing until one is set.
 */
#include "CursorRelease.h"

namespace {
std::function<void()>& FingerCursorRelease() {
    static std::function<void()> release;
    return release;
}
} // namespace

void SetFingerCursorRelease(std::function<void()> release) {
    FingerCursorRelease() = std::move(release);
}

void ReleaseFingerCursor() {
    if (FingerCursorRelease())
        FingerCursorRelease()();
}
