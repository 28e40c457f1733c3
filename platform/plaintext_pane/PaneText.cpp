#include "PaneText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace platform::pane_text {

namespace {

// Key of the custom format property that holds the original code unit.
constexpr int kOriginalProperty = QTextFormat::UserProperty + 1;

QChar GlyphFor(QChar original) {
    switch (original.unicode()) {
    case 0x2028:
        return QChar(0x21B5); // DOWNWARDS ARROW WITH CORNER LEFTWARDS
    case 0x2029:
        return QChar(0x00B6); // PILCROW SIGN
    default:
        // U+FDD0 and U+FDD1 both show the replacement character; only the format property tells
        // them apart.
        return QChar(QChar::ReplacementCharacter);
    }
}

QTextCharFormat StandInFormat(QChar original) {
    QTextCharFormat format;
    format.setProperty(kOriginalProperty, static_cast<int>(original.unicode()));
    format.setForeground(QColor(0x80, 0x80, 0x80));
    return format;
}

} // namespace

QString UnifyLineEnds(QString text) {
    if (!text.contains(QLatin1Char('\r')))
        return text;
    // CR LF is replaced first so that each pair becomes one LF, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

bool NeedsStandIn(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x2028 || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1;
}

bool Insert(QTextCursor& cursor, const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && !NeedsStandIn(text.at(first)))
        ++first;
    if (first == text.size()) {
        cursor.insertText(text, QTextCharFormat());
        return false;
    }
    cursor.beginEditBlock();
    qsizetype start = 0;
    for (qsizetype i = first; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!NeedsStandIn(c))
            continue;
        if (i > start)
            cursor.insertText(text.mid(start, i - start), QTextCharFormat());
        cursor.insertText(QString(GlyphFor(c)), StandInFormat(c));
        start = i + 1;
    }
    if (start < text.size())
        cursor.insertText(text.mid(start), QTextCharFormat());
    cursor.endEditBlock();
    return true;
}

void RestoreStandIns(const QTextDocument& document, int from, QString& text) {
    const int to = from + static_cast<int>(text.size());
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(kOriginalProperty))
                continue;
            const QChar original(static_cast<char16_t>(format.intProperty(kOriginalProperty)));
            const QChar glyph = GlyphFor(original);
            // Clipping lets the range start or end inside a fragment: with from 10, text size 5
            // and a fragment at 12 to 20, end is 15 and text[2] to text[4] are checked.
            const int end = std::min(fragment.position() + fragment.length(), to);
            for (int pos = std::max(fragment.position(), from); pos < end; ++pos) {
                QChar& c = text[pos - from];
                // Only characters still showing the glyph are swapped.
                if (c == glyph)
                    c = original;
            }
        }
    }
}

bool IsStandInFormat(const QTextCharFormat& format) {
    return format.hasProperty(kOriginalProperty);
}

} // namespace platform::pane_text
