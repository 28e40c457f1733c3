/*
 * Gives text areas an accessible text of their own: a factory registered with QAccessible creates
 * this class for TextArea objects, and each text-interface query is answered through component
 * messages sent with Send. Byte positions from the component become UTF-16 offsets through Offset,
 * and offsets go back through BytePosition. Selections, caret, text ranges and character geometry
 * are all read or set that way, with one selection at most.
 */
#include "TextAreaAccessible.h"

#include <QAccessible>
#include <algorithm>

#include "TextArea.h"

namespace platform {

namespace {

using Sci = QsciScintillaBase;

// Only the exact TextArea class name matches; for any other name it returns null, which leaves the
// object to other factories or the default interface.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String(TextArea::staticMetaObject.className()))
        return new TextAreaAccessible(static_cast<TextArea*>(object));
    return nullptr;
}

} // namespace

TextAreaAccessible::TextAreaAccessible(TextArea* area)
    : QAccessibleWidget(area, QAccessible::EditableText) {}

// The static initialiser runs installFactory once, however often Install is called.
void TextAreaAccessible::Install() {
    // Asked by class name from the most derived class up, this factory is
    // found before the component's, which answers for its base class.
    static const bool installed = (QAccessible::installFactory(&Factory), true);
    (void)installed;
}

TextArea* TextAreaAccessible::Area() const {
    return static_cast<TextArea*>(widget());
}

// Hands out this object as the text interface, so that assistive technology reaches the text
// methods below.
void* TextAreaAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TextAreaAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    // Editable and read-only are set from the one value, so they always disagree.
    s.editable = Area()->IsEditable();
    s.readOnly = !s.editable;
    s.multiLine = Area()->Multiline();
    return s;
}

// Only selection 0 exists; any other index, or no selection, leaves both offsets at 0.
void TextAreaAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Area()->HasSelection())
        return;
    *startOffset = Area()->Offset(Area()->Send(Sci::SCI_GETSELECTIONSTART));
    *endOffset = Area()->Offset(Area()->Send(Sci::SCI_GETSELECTIONEND));
}

int TextAreaAccessible::selectionCount() const {
    return Area()->HasSelection() ? 1 : 0;
}

// Replaces whatever was selected, since only one selection is kept.
void TextAreaAccessible::addSelection(int startOffset, int endOffset) {
    Area()->SetSelection(startOffset, endOffset);
}

void TextAreaAccessible::removeSelection(int selectionIndex) {
    // Removing the selection collapses it to an empty one at the caret.
    if (selectionIndex == 0)
        setCursorPosition(cursorPosition());
}

void TextAreaAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        Area()->SetSelection(startOffset, endOffset);
}

int TextAreaAccessible::cursorPosition() const {
    return Area()->Offset(Area()->Send(Sci::SCI_GETCURRENTPOS));
}

void TextAreaAccessible::setCursorPosition(int position) {
    Area()->SetSelection(position, position);
}

QString TextAreaAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return Area()->Text();
    return QAccessibleWidget::text(t);
}

// Offsets are clamped to the text before conversion; an empty or reversed range gives an empty
// string, and otherwise the bytes are read in place and decoded as UTF-8.
QString TextAreaAccessible::text(int startOffset, int endOffset) const {
    const long start = Area()->BytePosition(std::max(startOffset, 0));
    const long end = Area()->BytePosition(std::min(endOffset, characterCount()));
    if (end <= start)
        return {};
    const auto* bytes = reinterpret_cast<const char*>(
        Area()->Send(Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    return QString::fromUtf8(bytes, end - start);
}

int TextAreaAccessible::characterCount() const {
    return Area()->Length();
}

// The box runs from this character's point to the next one's; at the end of the text, or where the
// next character lies no further right (as on the following row), the width falls back to 1. The
// height is the line height, and the point is mapped from viewport to screen coordinates.
QRect TextAreaAccessible::characterRect(int offset) const {
    TextArea* area = Area();
    const long position = area->BytePosition(std::clamp(offset, 0, characterCount()));
    const long next = area->Send(Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(position));
    const int x = static_cast<int>(area->Send(Sci::SCI_POINTXFROMPOSITION, 0, position));
    const int y = static_cast<int>(area->Send(Sci::SCI_POINTYFROMPOSITION, 0, position));
    const int nextX = static_cast<int>(area->Send(Sci::SCI_POINTXFROMPOSITION, 0, next));
    const int width = next > position && nextX > x ? nextX - x : 1;
    const QPoint topLeft = area->viewport()->mapToGlobal(QPoint(x, y));
    return {topLeft, QSize(width, area->lineHeight_)};
}

int TextAreaAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = Area()->viewport()->mapFromGlobal(point);
    const long position = Area()->Send(Sci::SCI_POSITIONFROMPOINTCLOSE,
                                       static_cast<unsigned long>(local.x()), local.y());
    // The component returns a negative position when no character is near the point, which becomes
    // -1.
    return position < 0 ? -1 : Area()->Offset(position);
}

void TextAreaAccessible::scrollToSubstring(int startIndex, int endIndex) {
    TextArea* area = Area();
    // The end goes as the secondary position and the start as the primary one, so that the start
    // is the place kept in view first.
    area->Send(Sci::SCI_SCROLLRANGE, static_cast<unsigned long>(area->BytePosition(endIndex)),
               area->BytePosition(startIndex));
}

// No attributes: an empty run at the offset itself.
QString TextAreaAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

} // namespace platform
