#pragma once

#include <Qsci/qsciscintillabase.h>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "AccessibleTextSource.h"
#include "Control.h"
#include "EditableText.h"
#include "InputComposition.h"
#include "SingleListener.h"
#include "TextEncoding.h"
#include "TextMemoryCost.h"

namespace platform {

class FocusRing;
class PaneDocumentLoader;
class TextAreaAccessibility;

// An editable text. The text is kept once, in UTF-8, in one buffer with a
// table of line starts; only the lines on screen are laid out.
//
// Only LF ends a line: CR LF and lone CR are made LF wherever text comes in
// (set in code, pasted, dropped, typed), and characters that end a line or a
// paragraph elsewhere (U+2028, U+2029 and the like) stay in their line,
// shown by stand-ins; the text read back holds the characters that were put
// in. Line k of Text() (split on LF) is the pane's line k. A multi-line text
// with a horizontal scroll bar never wraps.
//
// Offsets (CharPosAtLineNum, CharPosAtXY, Length, SetSelection) count UTF-16
// code units, as positions in Text() do: a character outside the Basic
// Multilingual Plane counts two.
class TextArea : public QsciScintillaBase,
                 public Control,
                 public EditableText,
                 public AccessibleTextSource {
    Q_OBJECT
public:
    // The lines of the text without their line ends, for the comparison:
    // element k is the pane's line k; a text that ends with a line end has an
    // empty last line and an empty text is one empty line. The views look
    // straight into the pane's buffer and stay valid until its text changes.
    struct LineViews {
        std::vector<std::string_view> lines;
        // What the views look into while an input method composes text,
        // which is no part of the lines.
        std::unique_ptr<std::string> committed;
    };

    // Alignment values of the design: 0 default (left), 1 left, 2 centre, 3 right.
    enum Align { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

    TextArea(platform::Window* window, QWidget* content, const QString& name, int index = -1);

    // The whole text; lines are separated by LF.
    QString Text() const override;
    // Replaces the whole text; CR LF, CR and LF each end one line. Raises
    // TextChange just before the new text goes in and TextChanged once it is
    // in. False, with the text left as it was, when there is no memory for
    // the new one.
    bool SetText(const QString& text);
    // Replaces the whole text by what bytes stand for in encoding, decoded
    // piece by piece straight into the pane's buffer; raises TextChange and
    // TextChanged.
    // False, with the text left as it was, when there is no memory for it.
    bool SetText(QByteArrayView bytes, TextEncoding encoding);
    // Number of UTF-16 code units of Text().
    int Length() const override;
    // Allocates the views; throws std::bad_alloc when there is no memory for them.
    LineViews Lines() const;
    int LineCount() const;
    // True when both texts hold the same characters.
    bool SameText(const TextArea& other) const;
    // Selects the characters from start up to end.
    void SetSelection(int start, int end);
    QString SelectedText() const;

    void SetMultiline(bool multiline);
    bool Multiline() const override { return multiline_; }
    void SetScrollbarVertical(bool on);
    // Without a horizontal scroll bar a multi-line text wraps at the text's
    // width; with it, lines never wrap.
    void SetScrollbarHorizontal(bool on);
    // True when lines wrap at the text's width.
    bool WrapsLines() const override { return multiline_ && !horizontalBar_; }
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const override { return readOnly_; }
    void SetBold(bool bold);
    // Centring and right alignment apply to a single-line text.
    void SetAlignment(int align);
    void SetBorder(bool border);
    // Shows a ring round the text while it has the keyboard focus.
    void SetUseFocusRing(bool on);
    // "System" is the platform's UI font; see FontByName.
    void SetTextFont(const QString& fontName);
    QString TextFont() const { return fontName_; }
    void SetTextSize(int size);
    void SetTextColor(const QColor& color);
    void SetBackColor(const QColor& color);

    // The 0-based number of the first visible line. Values below 0 or past the
    // end are brought into range.
    int ScrollPosition() const;
    void SetScrollPosition(int line);
    // The offset at which line n starts: 0 for n below 0, the end of the text
    // for n at or past the last line.
    int CharPosAtLineNum(int line) const;
    // The offset of the line at pixel row y of the pane's own coordinates (x
    // is not looked at): a line's start offset at every row of that line,
    // non-decreasing as y grows; the first visible line for rows above it,
    // the end of the text below the last line.
    int CharPosAtXY(int x, int y) const;

    void Refresh(bool eraseBackground) override;

    bool IsEditable() const override;
    bool HasSelection() const override;
    bool IsEmpty() const override;
    bool CanUndo() const override;
    bool CanPaste() const override;
    void Undo() override;
    void Cut() override;
    void Copy() override;
    void Paste() override;
    void DeleteSelection() override;
    void SelectAll() override;

    // The text is about to change: raised just before an edit is made
    // (hearing it afterwards costs the whole text; see the constructor), and
    // by SetText just before the new text goes in. It tells only that the
    // text changes; a handler that reads the text listens to TextChanged.
    SingleListener<void()> TextChange;
    // The text has changed: raised by SetText once the new text is in, and
    // for edits once the event loop has finished what made them (once for
    // several edits made at one time).
    SingleListener<void()> TextChanged;
    // Asked with the shape of a new whole text before it replaces the text;
    // false refuses it, and SetText then answers false. None takes every text.
    SingleListener<bool(const TextShape&)> Affordable;
    // Raised once for each whole text set when a line of it cannot be laid
    // out on screen for lack of memory; the pane keeps its text but shows
    // none of it until the text changes.
    SingleListener<void()> NoMemoryToShow;
    SingleListener<void()> GotFocus;
    SingleListener<void()> LostFocus;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;
    void resizeEvent(QResizeEvent* event) override;
    void FileDropsAccepted() override;

private:
    QsciScintillaBase* Component() override { return this; }
    long Send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const {
        return SendScintilla(message, wParam, lParam);
    }
    // Replaces the whole text by one given in pieces; raises TextChange once
    // the last piece is read, and TextChanged once it is shown.
    bool SetText(const std::function<void(PaneDocumentLoader&)>& fill, qsizetype expectedBytes);
    // Ends a composition in progress before the text is replaced.
    void EndComposition();
    // The UTF-8 text; reading it closes the buffer's gap.
    std::string_view Utf8() const;
    // The offset at which an existing line starts; the line count gives the
    // end of the text.
    int LineOffset(long line) const override;
    // Byte position of a UTF-16 offset; one between the halves of a
    // surrogate pair stands for the pair's start.
    long BytePosition(int offset) const;
    // Shows a newly built document and sets what belongs to a document.
    void ShowDocument(void* document, std::size_t longestLine);
    // A steady caret in a text with very long lines; see kSteadyCaretLineBytes.
    void SetCaretSteady(bool steady);
    // Notes a very long line that an insertion about to be made may give.
    void NoteInsertion(long position, long length);
    // Raises TextChanged for the edits heard since it was asked for.
    void RaiseTextChanged();
    void ApplyFont();
    void ApplyColors();
    void ApplyWrap();
    void ApplyAlignment();
    void UpdateDropAcceptance();

    // Whether the longest line on screen can be laid out in the memory left:
    // the editor component, which lays out a whole line, leaks what it was
    // painting with when it runs out of memory.
    bool LongLineFits();
    // What to do when a paint cannot lay out a line for lack of memory.
    void LayoutFailed();

    // The text being painted at once by Refresh, while others wait.
    static inline TextArea* refreshing_ = nullptr;

    bool multiline_ = true;
    bool horizontalBar_ = true;
    bool verticalBar_ = true;
    bool readOnly_ = false;
    bool bold_ = false;
    bool steadyCaret_ = false;
    bool layoutFailed_ = false; // the last paint ran out of memory; the text has not changed since
    bool toldLayoutFailed_ = false; // NoMemoryToShow was raised for the text set last
    long fittedLineBytes_ = 0; // the longest line of this text found to fit in memory
    bool textChangedAsked_ = false; // RaiseTextChanged waits in the event loop
    int size_ = 0;
    int align_ = AlignDefault;
    int lineHeight_ = 1; // of every line, in pixels
    QString fontName_ = QStringLiteral("System");
    QColor textColor_ = Qt::black;
    QColor backColor_ = Qt::white;
    InputComposition composition_;
    TextAreaAccessibility* accessibility_;
    FocusRing* focusRing_ = nullptr;
};

} // namespace platform
