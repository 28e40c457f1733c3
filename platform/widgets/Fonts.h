#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The font that a design-time font name stands for. "System" is the
// platform's default UI font. A family that is not installed falls back to
// the platform's default font, or to its fixed-pitch font when the name is a
// well-known monospace family, so that a monospace request stays monospace.
QFont FontByName(const QString& name);

// Applies a design text size in pixels; 0 keeps the platform's default size.
void ApplyTextSize(QFont& font, int size);

} // namespace platform
