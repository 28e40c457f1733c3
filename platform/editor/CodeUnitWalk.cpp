#include "CodeUnitWalk.h"

#include <Qsci/qsciscintillabase.h>
#include <algorithm>
#include <cstdlib>

namespace platform {

CodeUnitPlace WalkCodeUnits(const QsciScintillaBase& component, CodeUnitPlace from, int units) {
    using Sci = QsciScintillaBase;
    // No code unit takes more than three bytes; the character that holds the
    // last one is read whole. A UTF-8 character of four bytes is two code
    // units, any other one.
    const long reach = 3 * long(std::abs(units)) + 3;
    const long first = units > 0 ? from.position : std::max(0L, from.position - reach);
    const long last =
        units > 0 ? std::min(component.SendScintilla(Sci::SCI_GETLENGTH), from.position + reach)
                  : from.position;
    const auto* bytes = reinterpret_cast<const unsigned char*>(
        component.SendScintilla(Sci::SCI_GETRANGEPOINTER, first, last - first));
    const auto isContinuation = [bytes, first](long at) {
        return (bytes[at - first] & 0xC0) == 0x80;
    };
    long at = from.position;
    int walked = 0;
    if (units > 0) {
        while (walked < units && at < last) {
            long next = at + 1;
            while (next < last && isContinuation(next))
                ++next;
            const int size = next - at == 4 ? 2 : 1;
            if (walked + size > units)
                break;
            walked += size;
            at = next;
        }
    } else {
        while (walked < -units && at > first) {
            long previous = at - 1;
            while (previous > first && isContinuation(previous))
                --previous;
            walked += at - previous == 4 ? 2 : 1;
            at = previous;
        }
    }
    return {at, from.offset + (units > 0 ? walked : -walked)};
}

} // namespace platform
