#pragma once

#include <QCursor>
#include <optional>

// The pointing-hand cursor shown over clickable addresses: the program's own
// cursor resource 168, loaded on the first successful call and kept until
// shut-down. None while it cannot be loaded; each call then tries again.
std::optional<QCursor> FingerCursor();
