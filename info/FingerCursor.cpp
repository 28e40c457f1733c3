#include "FingerCursor.h"

#include <QPixmap>

#include "CursorRelease.h"

namespace {

// Resource 168 of the program: a 32 x 32 hand whose index finger points at
// the hot spot.
const char* const kCursorResource = ":/cursors/168.png";
constexpr int kHotSpotX = 12;
constexpr int kHotSpotY = 1;

std::optional<QCursor>& permacursor() {
    static std::optional<QCursor> cursor;
    return cursor;
}

} // namespace

std::optional<QCursor> FingerCursor() {
    std::optional<QCursor>& cached = permacursor();
    if (!cached) {
        const QPixmap hand(QString::fromLatin1(kCursorResource));
        if (!hand.isNull()) {
            cached = QCursor(hand, kHotSpotX, kHotSpotY);
            SetFingerCursorRelease([] { permacursor().reset(); });
        }
    }
    return cached;
}
