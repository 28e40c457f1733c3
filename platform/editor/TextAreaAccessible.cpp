#include "TextAreaAccessible.h"

#include <Qsci/qsciscintillabase.h>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>

#include "AccessibleTextSource.h"
#include "CodeUnitWalk.h"
#include "TextMemoryCost.h"

namespace platform {

namespace {

using Sci = QsciScintillaBase;

// Changes larger than this many bytes are announced by the caret move alone:
// their characters would have to be copied across to the assistive
// technology at once.
constexpr long kLargestAnnouncedChange = long(1) << 20;

// Words and sentences are looked for within this many code units on either
// side of the offset, so that a very long line is not read whole.
constexpr int kSegmentReach = 4096;

// The text as assistive technologies get it. Their bus carries no NUL
// character, and a string with one ended there; the symbol for it takes its
// place, one code unit as it is, so that every offset stays.
QString AccessibleText(QString text) {
    text.replace(QChar(0), QChar(0x2400));
    return text;
}

QString AccessibleText(const char* bytes, long length) {
    return AccessibleText(QString::fromUtf8(bytes, length));
}

// Answers up to this many code units are given without a look at the memory
// left, which the least room left for everything else covers.
constexpr int kAnswerAlwaysGiven = 1 << 20;

// The end of the longest answer from start towards end that fits in the
// memory left: one that asks for a whole huge text gets what fits.
int EndThatFits(int start, int end) {
    if (end - start <= kAnswerAlwaysGiven)
        return end;
    const std::uint64_t fits = AnswerUnitsThatFit(MemoryRoom::Now());
    return static_cast<int>(std::min<std::uint64_t>(end, std::uint64_t(start) + fits));
}

// Asked for each class of the object in turn, from the most derived one up:
// a text area is answered at the first.
QAccessibleInterface* TextAreaFactory(const QString& /*className*/, QObject* object) {
    auto* area = dynamic_cast<AccessibleTextSource*>(object);
    if (!area)
        return nullptr;
    auto* positions =
        object->findChild<TextAreaAccessibility*>(QString(), Qt::FindDirectChildrenOnly);
    return positions ? new TextAreaAccessible(area, positions) : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------

TextAreaAccessibility* TextAreaAccessibility::Attach(AccessibleTextSource* area) {
    static const bool installed = [] {
        QAccessible::installFactory(TextAreaFactory);
        return true;
    }();
    (void)installed;
    return new TextAreaAccessibility(area);
}

TextAreaAccessibility::TextAreaAccessibility(AccessibleTextSource* area)
    : QObject(area->Component()), source_(area), area_(area->Component()) {
    connect(area_, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                Modified(position, type, length);
            });
    connect(area_, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        // An edit moves the caret without telling of a new selection.
        if (updated & (Sci::SC_UPDATE_SELECTION | Sci::SC_UPDATE_CONTENT))
            SelectionMayHaveChanged();
    });
}

// The text area hears of changes before they are made (the component's
// notices of made changes cost the whole text): a deletion is told at once,
// while its text is still there; an insertion once it is in, before the next
// change or when the event loop next runs.
void TextAreaAccessibility::Modified(long position, int type, long length) {
    const bool inserting = type & Sci::SC_MOD_BEFOREINSERT;
    if (!inserting && !(type & Sci::SC_MOD_BEFOREDELETE))
        return;
    AnnounceInsertion();
    // Offsets before the change stay as they were.
    if (anchor_.position > position)
        anchor_ = Anchor();
    if (!QAccessible::isActive() || length > kLargestAnnouncedChange)
        return;
    const int offset = Offset(position);
    if (inserting) {
        insertion_ = {position, length, offset};
        QMetaObject::invokeMethod(this, &TextAreaAccessibility::AnnounceInsertion,
                                  Qt::QueuedConnection);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(
        area_->SendScintilla(Sci::SCI_GETRANGEPOINTER, position, length));
    QAccessibleTextRemoveEvent event(area_, offset, AccessibleText(text, length));
    QAccessible::updateAccessibility(&event);
}

void TextAreaAccessibility::AnnounceInsertion() {
    const Insertion inserted = std::exchange(insertion_, Insertion());
    // An insertion that could not be made (no memory) has nothing to tell.
    if (inserted.length == 0 || !QAccessible::isActive() ||
        inserted.position + inserted.length > area_->SendScintilla(Sci::SCI_GETLENGTH))
        return;
    const auto* text = reinterpret_cast<const char*>(
        area_->SendScintilla(Sci::SCI_GETRANGEPOINTER, inserted.position, inserted.length));
    QAccessibleTextInsertEvent event(area_, inserted.offset, AccessibleText(text, inserted.length));
    QAccessible::updateAccessibility(&event);
}

void TextAreaAccessibility::TextReplacing() {
    AnnounceInsertion();
    replacedLength_ = QAccessible::isActive() ? Length() : 0;
}

void TextAreaAccessibility::TextReplaced() {
    anchor_ = Anchor();
    if (!QAccessible::isActive())
        return;
    const int newLength = Length();
    if (std::max(replacedLength_, newLength) <= kLargestAnnouncedChange) {
        // The old characters are gone; as Qt's own text fields do, the
        // removed text is told by its length.
        QAccessibleTextUpdateEvent event(area_, 0, QString(replacedLength_, QLatin1Char(' ')),
                                         AccessibleText(source_->Text()));
        QAccessible::updateAccessibility(&event);
    }
    SelectionMayHaveChanged();
}

void TextAreaAccessibility::SelectionMayHaveChanged() {
    // The caret moves after the text that moved it is told.
    AnnounceInsertion();
    if (!QAccessible::isActive())
        return;
    const auto send = [this](long message) {
        return area_->SendScintilla(static_cast<unsigned int>(message));
    };
    const int caret = Offset(send(Sci::SCI_GETCURRENTPOS));
    const bool empty = send(Sci::SCI_GETSELECTIONEMPTY);
    const std::pair<int, int> selection =
        empty ? std::pair(-1, -1)
              : std::pair(Offset(send(Sci::SCI_GETSELECTIONSTART)),
                          Offset(send(Sci::SCI_GETSELECTIONEND)));
    if (selection != selection_) {
        selection_ = selection;
        QAccessibleTextSelectionEvent event(area_, selection.first, selection.second);
        event.setCursorPosition(caret);
        QAccessible::updateAccessibility(&event);
    }
    if (caret != caret_) {
        caret_ = caret;
        QAccessibleTextCursorEvent event(area_, caret);
        QAccessible::updateAccessibility(&event);
    }
}

int TextAreaAccessibility::Length() {
    return source_->Length();
}

int TextAreaAccessibility::Offset(long position) {
    const long line = area_->SendScintilla(Sci::SCI_LINEFROMPOSITION, position);
    const long lineStart = area_->SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    // A line start needs no counting, and keeps the anchor for the next query.
    if (position == lineStart)
        return source_->LineOffset(line);
    int offset = 0;
    // Counted from the anchor or from the line's start, whichever is nearer.
    if (line == anchor_.line && std::abs(position - anchor_.position) < position - lineStart) {
        offset = position >= anchor_.position
                     ? anchor_.offset + static_cast<int>(area_->SendScintilla(
                                            Sci::SCI_COUNTCODEUNITS, anchor_.position, position))
                     : anchor_.offset - static_cast<int>(area_->SendScintilla(
                                            Sci::SCI_COUNTCODEUNITS, position, anchor_.position));
    } else {
        offset =
            source_->LineOffset(line) +
            static_cast<int>(area_->SendScintilla(Sci::SCI_COUNTCODEUNITS, lineStart, position));
    }
    anchor_ = {position, offset, line};
    return offset;
}

long TextAreaAccessibility::Position(int offset) {
    if (offset <= 0)
        return 0;
    const long line = area_->SendScintilla(Sci::SCI_LINEFROMINDEXPOSITION, offset,
                                           Sci::SC_LINECHARACTERINDEX_UTF16);
    const long lineOffset = source_->LineOffset(line);
    const long lineStart = area_->SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    if (offset == lineOffset)
        return lineStart;
    // Walked from the anchor or from the line's start, whichever is nearer.
    const bool fromAnchor =
        line == anchor_.line && std::abs(offset - anchor_.offset) < offset - lineOffset;
    const CodeUnitPlace from = fromAnchor ? CodeUnitPlace{anchor_.position, anchor_.offset}
                                          : CodeUnitPlace{lineStart, static_cast<int>(lineOffset)};
    const CodeUnitPlace to = WalkCodeUnits(*area_, from, offset - from.offset);
    anchor_ = {to.position, to.offset, line};
    return to.position;
}

// ---------------------------------------------------------------------------

TextAreaAccessible::TextAreaAccessible(AccessibleTextSource* area, TextAreaAccessibility* positions)
    : QAccessibleWidget(area->Component(), QAccessible::EditableText), source_(area),
      area_(area->Component()), positions_(positions) {}

long TextAreaAccessible::Send(unsigned int message, unsigned long wParam, long lParam) const {
    return area_->SendScintilla(message, wParam, lParam);
}

void* TextAreaAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TextAreaAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = source_->ReadOnly();
    state.editable = !source_->ReadOnly();
    state.multiLine = source_->Multiline();
    state.selectableText = true;
    return state;
}

int TextAreaAccessible::Clamped(int offset) const {
    return std::clamp(offset, 0, positions_->Length());
}

int TextAreaAccessible::characterCount() const {
    return positions_->Length();
}

QString TextAreaAccessible::text(int startOffset, int endOffset) const {
    const int start = Clamped(startOffset);
    const int end = EndThatFits(start, Clamped(endOffset));
    if (start >= end)
        return QString();
    const long from = positions_->Position(start);
    const long length = positions_->Position(end) - from;
    if (length <= 0)
        return QString();
    const auto* bytes = reinterpret_cast<const char*>(Send(Sci::SCI_GETRANGEPOINTER, from, length));
    try {
        return AccessibleText(bytes, length);
    } catch (const std::bad_alloc&) {
        return QString(); // nothing rather than an end
    }
}

int TextAreaAccessible::CharacterStart(int offset) const {
    return positions_->Offset(positions_->Position(offset));
}

QRect TextAreaAccessible::characterRect(int offset) const {
    const long position = positions_->Position(Clamped(offset));
    const int x = static_cast<int>(Send(Sci::SCI_POINTXFROMPOSITION, 0, position));
    const int y = static_cast<int>(Send(Sci::SCI_POINTYFROMPOSITION, 0, position));
    const long next = Send(Sci::SCI_POSITIONAFTER, position);
    const bool lineEnd = next == position || Send(Sci::SCI_GETCHARAT, position) == '\n';
    int width = 0;
    if (lineEnd) {
        // A line end and the end of the text are as wide as a blank.
        width = static_cast<int>(area_->SendScintilla(Sci::SCI_TEXTWIDTH, Sci::STYLE_DEFAULT, " "));
    } else if (Send(Sci::SCI_POINTYFROMPOSITION, 0, next) == y) {
        width = static_cast<int>(Send(Sci::SCI_POINTXFROMPOSITION, 0, next)) - x;
    } else {
        // The last character of a wrapped row: the next one starts the next row.
        const std::string character(reinterpret_cast<const char*>(
                                        Send(Sci::SCI_GETRANGEPOINTER, position, next - position)),
                                    static_cast<std::size_t>(next - position));
        width = static_cast<int>(area_->SendScintilla(
            Sci::SCI_TEXTWIDTH, static_cast<unsigned long>(Send(Sci::SCI_GETSTYLEAT, position)),
            character.c_str()));
    }
    const int height = static_cast<int>(
        Send(Sci::SCI_TEXTHEIGHT, Send(Sci::SCI_LINEFROMPOSITION, position)));
    return QRect(area_->viewport()->mapToGlobal(QPoint(x, y)), QSize(std::max(width, 1), height));
}

int TextAreaAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = area_->viewport()->mapFromGlobal(point);
    if (!area_->viewport()->rect().contains(local))
        return -1;
    const long position = Send(Sci::SCI_CHARPOSITIONFROMPOINTCLOSE, local.x(), local.y());
    return position < 0 ? -1 : positions_->Offset(position);
}

int TextAreaAccessible::cursorPosition() const {
    return positions_->Offset(Send(Sci::SCI_GETCURRENTPOS));
}

void TextAreaAccessible::setCursorPosition(int position) {
    Send(Sci::SCI_GOTOPOS, positions_->Position(Clamped(position)));
}

int TextAreaAccessible::selectionCount() const {
    return Send(Sci::SCI_GETSELECTIONEMPTY) ? 0 : 1;
}

void TextAreaAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    if (selectionIndex != 0 || !selectionCount()) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = positions_->Offset(Send(Sci::SCI_GETSELECTIONSTART));
    *endOffset = positions_->Offset(Send(Sci::SCI_GETSELECTIONEND));
}

void TextAreaAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void TextAreaAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    Send(Sci::SCI_SETSEL, positions_->Position(Clamped(startOffset)),
         positions_->Position(Clamped(endOffset)));
}

void TextAreaAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        Send(Sci::SCI_SETEMPTYSELECTION, Send(Sci::SCI_GETCURRENTPOS));
}

void TextAreaAccessible::scrollToSubstring(int startIndex, int endIndex) {
    Send(Sci::SCI_SCROLLRANGE, positions_->Position(Clamped(endIndex)),
         positions_->Position(Clamped(startIndex)));
}

QString TextAreaAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // Every character looks the same: one run without attributes.
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

std::pair<int, int> TextAreaAccessible::ParagraphAt(int offset) const {
    const long line = Send(Sci::SCI_LINEFROMPOSITION, positions_->Position(offset));
    const long lines = Send(Sci::SCI_GETLINECOUNT);
    const int start = positions_->Offset(Send(Sci::SCI_POSITIONFROMLINE, line));
    const int end = line + 1 < lines
                        ? positions_->Offset(Send(Sci::SCI_POSITIONFROMLINE, line + 1))
                        : characterCount();
    return {start, end};
}

// The row on screen that holds offset, when lines wrap.
std::pair<int, int> TextAreaAccessible::DisplayLineAt(int offset) const {
    const std::pair<int, int> paragraph = ParagraphAt(offset);
    const long position = positions_->Position(offset);
    const int y = static_cast<int>(Send(Sci::SCI_POINTYFROMPOSITION, 0, position));
    const int height = static_cast<int>(Send(Sci::SCI_TEXTHEIGHT, 0));
    // Left of the text: the first character of a row; below: the next row's.
    const int start = positions_->Offset(Send(Sci::SCI_POSITIONFROMPOINT, 0, y));
    const int next = positions_->Offset(Send(Sci::SCI_POSITIONFROMPOINT, 0, y + height));
    return {std::max(start, paragraph.first),
            next > start && next < paragraph.second ? next : paragraph.second};
}

// A character (grapheme cluster, as the user sees it), a word or a sentence,
// found in the text around offset.
std::pair<int, int> TextAreaAccessible::SegmentAt(int offset,
                                                  QTextBoundaryFinder::BoundaryType type) const {
    const std::pair<int, int> paragraph = ParagraphAt(offset);
    // The text read begins and ends at the edges of characters.
    const int from = CharacterStart(std::max(paragraph.first, offset - kSegmentReach));
    const int to = CharacterStart(std::min(paragraph.second, offset + kSegmentReach));
    const QString around = text(from, to);
    QTextBoundaryFinder finder(type, around);
    finder.setPosition(offset - from);
    const int start = static_cast<int>(finder.isAtBoundary() ? finder.position()
                                                             : finder.toPreviousBoundary());
    finder.setPosition(offset - from);
    const qsizetype next = finder.toNextBoundary();
    return {from + std::max(start, 0), next < 0 ? to : from + static_cast<int>(next)};
}

std::pair<int, int> TextAreaAccessible::UnitAt(int offset,
                                               QAccessible::TextBoundaryType type) const {
    const int length = characterCount();
    offset = Clamped(offset);
    switch (type) {
    case QAccessible::CharBoundary:
        return SegmentAt(offset, QTextBoundaryFinder::Grapheme);
    case QAccessible::WordBoundary:
        return SegmentAt(offset, QTextBoundaryFinder::Word);
    case QAccessible::SentenceBoundary:
        return SegmentAt(offset, QTextBoundaryFinder::Sentence);
    case QAccessible::LineBoundary:
        return source_->WrapsLines() ? DisplayLineAt(offset) : ParagraphAt(offset);
    case QAccessible::ParagraphBoundary:
        return ParagraphAt(offset);
    case QAccessible::NoBoundary:
        break;
    }
    return {0, length};
}

QString TextAreaAccessible::Unit(std::pair<int, int> unit, int* startOffset,
                                 int* endOffset) const {
    *startOffset = unit.first;
    *endOffset = unit.second;
    return text(unit.first, unit.second);
}

QString TextAreaAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    return Unit(UnitAt(offset, boundaryType), startOffset, endOffset);
}

QString TextAreaAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    const int start = UnitAt(offset, boundaryType).first;
    if (start == 0)
        return Unit({0, 0}, startOffset, endOffset);
    return Unit(UnitAt(start - 1, boundaryType), startOffset, endOffset);
}

QString TextAreaAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    const int end = UnitAt(offset, boundaryType).second;
    const int length = characterCount();
    if (end >= length)
        return Unit({length, length}, startOffset, endOffset);
    return Unit(UnitAt(end, boundaryType), startOffset, endOffset);
}

} // namespace platform
