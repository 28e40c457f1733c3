#pragma once

#include <QAccessibleWidget>
#include <QObject>
#include <QTextBoundaryFinder>
#include <utility>

class QsciScintillaBase;

namespace platform {

class AccessibleTextSource;

// Keeps assistive technologies (screen readers, magnifiers, review cursors)
// told about one text area: edits, caret moves and selection changes, with
// offsets in UTF-16 code units. Only while accessibility is active does it
// do any work.
//
// It also converts between the component's UTF-8 positions and offsets for
// the text area's accessible interface. Within one line the last conversion
// is kept as a starting point, so that queries that walk along a very long
// line do not count it from its start each time; an edit before that point
// drops it.
class TextAreaAccessibility : public QObject {
    Q_OBJECT
public:
    // Makes every text area answer assistive technologies with
    // TextAreaAccessible, and starts telling them about area.
    static TextAreaAccessibility* Attach(AccessibleTextSource* area);

    // Called before and after the whole text is replaced, to tell them of
    // the replacement.
    void TextReplacing();
    void TextReplaced();

    // Number of UTF-16 code units of the text.
    int Length();
    // The offset of a position, and the position of an offset in the text.
    // An offset between the two halves of a surrogate pair is taken as the
    // pair's start.
    int Offset(long position);
    long Position(int offset);

private:
    // A position whose offset is known, in its line.
    struct Anchor {
        long position = 0;
        int offset = 0;
        long line = -1; // -1: none
    };

    explicit TextAreaAccessibility(AccessibleTextSource* area);
    void Modified(long position, int type, long length);
    // Tells of the insertion heard last, now that it is in the text.
    void AnnounceInsertion();
    void SelectionMayHaveChanged();

    // An insertion heard before it was made, to be told once it is in.
    struct Insertion {
        long position = 0;
        long length = 0; // 0: none
        int offset = 0;
    };

    AccessibleTextSource* source_;
    QsciScintillaBase* area_;
    Anchor anchor_;
    Insertion insertion_;
    int replacedLength_ = 0;
    int caret_ = -1;
    std::pair<int, int> selection_{-1, -1};
};

// The accessible text of a text area. The component's own interface crashed
// when asked about the end of the text and gave every character the same
// rectangle; this one clamps every offset to the text, gives each character
// its own rectangle and reads no more of the text than a query asks for.
class TextAreaAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    TextAreaAccessible(AccessibleTextSource* area, TextAreaAccessibility* positions);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    long Send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    int Clamped(int offset) const;
    // The unit of the boundary type that holds offset, as start and end offsets.
    std::pair<int, int> UnitAt(int offset, QAccessible::TextBoundaryType type) const;
    std::pair<int, int> ParagraphAt(int offset) const;
    std::pair<int, int> DisplayLineAt(int offset) const;
    std::pair<int, int> SegmentAt(int offset, QTextBoundaryFinder::BoundaryType type) const;
    // The offset at which the character (code point) that holds offset starts.
    int CharacterStart(int offset) const;
    QString Unit(std::pair<int, int> unit, int* startOffset, int* endOffset) const;

    AccessibleTextSource* source_;
    QsciScintillaBase* area_;
    TextAreaAccessibility* positions_;
};

} // namespace platform
