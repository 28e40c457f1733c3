#pragma once

#include <functional>

// The cached pointing-hand cursor installs here how to release it, so that
// shut-down can release it first, while the windows that show it still exist.
void SetFingerCursorRelease(std::function<void()> release);
// Releases the cursor, if it was ever loaded.
void ReleaseFingerCursor();
