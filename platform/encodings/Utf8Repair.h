#pragma once

#include <QByteArrayView>
#include <functional>

namespace platform {

// Bytes read as UTF-8, made valid UTF-8 without a detour through UTF-16:
// `take` gets the well-formed runs as they stand, in order, and "\xEF\xBF\xBD"
// (U+FFFD) for each maximal ill-formed part, the same replacements that the
// UTF-8 decoder makes (one for a stray byte, a surrogate's or an overlong
// form's every byte, a sequence cut short by a foreign byte or by the end).
void RepairUtf8(QByteArrayView bytes, const std::function<void(QByteArrayView)>& take);

} // namespace platform
