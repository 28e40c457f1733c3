/*
 * Finds the Unicode line-break boundaries of the text and styles each segment between them as one
 * run, the runs alternating between styles 0 and 1. Run lengths are counted in UTF-8 bytes, the
 * component's positions, and all styles are set from position 0 in a single call.
 */
#include "LineBreakOpportunities.h"

#include <Qsci/qsciscintillabase.h>
#include <QString>
#include <QTextBoundaryFinder>
#include <string>

namespace platform {

namespace {

// Bytes that UTF-16 code units take in UTF-8; each half of a surrogate pair
// counts two of the pair's four.
qsizetype Utf8Size(QStringView units) {
    qsizetype bytes = 0;
    for (const QChar unit : units)
        bytes += unit.unicode() < 0x80 ? 1 : unit.unicode() < 0x800 || unit.isSurrogate() ? 2 : 3;
    return bytes;
}

} // namespace

void MarkLineBreakOpportunities(QsciScintillaBase& editor, const QString& text) {
    std::string styles;
    styles.reserve(static_cast<std::size_t>(text.size()));
    char style = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    // toNextBoundary gives -1 once no boundary is left, which ends the loop.
    for (qsizetype next = finder.toNextBoundary(); next > start; next = finder.toNextBoundary()) {
        styles.append(static_cast<std::size_t>(Utf8Size(QStringView(text).sliced(start, next - start))),
                      style);
        // Adjacent segments always differ: for "a b", the bytes of "a " get style 0 and "b" gets
        // style 1.
        style ^= 1;
        start = next;
    }
    editor.SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0UL, 0L);
    editor.SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX,
                         static_cast<unsigned long>(styles.size()), styles.data());
}

} // namespace platform
