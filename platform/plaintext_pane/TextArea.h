#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <string_view>
#include <vector>

#include "Control.h"
#include "EditableText.h"
#include "TextEncoding.h"

namespace platform {

// An editable text. Panes never wrap: with the horizontal scroll bar on,
// every line of the text is exactly one line of the pane, and line k of
// Text() (split on the line end) is the pane's line k. Large texts are laid
// out only where they are shown.
class TextArea : public QPlainTextEdit, public Control, public EditableText {
    Q_OBJECT
public:
    // The lines of the text without their line ends, for the comparison.
    // Only LF ends a line, so element k is the pane's line k; a text that
    // ends with a line end has an empty last line and an empty text is one
    // empty line. The views stay valid while the LineViews lives.
    struct LineViews {
        QString text;
        std::vector<std::u16string_view> lines;
    };

    // Alignment values of the design: 0 default (left), 1 left, 2 centre, 3 right.
    enum Align { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

    TextArea(platform::Window* window, QWidget* content, const QString& name, int index = -1);

    // The whole text; lines are separated by LF.
    QString Text() const;
    // Replaces the whole text; CR LF, CR and LF each end one line. Raises
    // TextChange as an edit does.
    void SetText(const QString& text);
    // Replaces the whole text by what bytes stand for in encoding.
    void SetText(QByteArrayView bytes, TextEncoding encoding) { SetText(encoding.Decode(bytes)); }
    // Number of UTF-16 code units of Text().
    int Length() const;
    LineViews Lines() const;
    // True when both texts hold the same characters.
    bool SameText(const TextArea& other) const;
    // Selects the characters from start up to end (offsets as CharPosAtLineNum).
    void SetSelection(int start, int end);
    QString SelectedText() const;

    void SetMultiline(bool multiline);
    bool Multiline() const { return multiline_; }
    void SetScrollbarVertical(bool on);
    // Without a horizontal scroll bar a multi-line text wraps at the pane's
    // width; with it, lines never wrap.
    void SetScrollbarHorizontal(bool on);
    // True when lines wrap at the text's width.
    bool WrapsLines() const { return multiline_ && !horizontalBar_; }
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const { return isReadOnly(); }
    void SetBold(bool bold);
    void SetAlignment(int align);
    void SetBorder(bool border);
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
    // The character offset at which line n starts: 0 for n below 0, the end
    // of the text for n at or past the last line.
    int CharPosAtLineNum(int line) const;
    // The character offset of the line at pixel row y of the pane's own
    // coordinates (x is not looked at): a line's start offset at every row of
    // that line, non-decreasing as y grows; the first visible line for rows
    // above it, the end of the text below the last line.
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

    std::function<void()> TextChange;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;
    void resizeEvent(QResizeEvent* event) override;
    void FileDropsAccepted() override;

private:
    struct VisibleLine {
        qreal top;
        int position;
    };
    // The top row (in pane pixels) and start offset of each line on screen,
    // rebuilt when the view or the text has changed since it was made.
    const std::vector<VisibleLine>& VisibleLines() const;
    // The start offset of every line, made again on the first use after the
    // text has changed, so that asking for many lines' offsets costs little.
    const std::vector<int>& LineStarts() const;
    void ApplyFont();
    void ApplyWrap();
    // The selection shows only while the text has the focus.
    void HideSelectionWithoutFocus();
    // A multi-line text that never wraps keeps its layout when its width changes.
    bool KeepsLayoutOnResize() const;
    void UpdateDropAcceptance();
    int TextEnd() const;

    bool multiline_ = true;
    bool horizontalBar_ = true;
    bool bold_ = false;
    int size_ = 0;
    QString fontName_ = QStringLiteral("System");
    bool mayHoldStandIns_ = false;
    bool settingText_ = false;

    mutable std::vector<int> lineStarts_;
    mutable bool lineStartsValid_ = false;
    mutable std::vector<VisibleLine> visibleLines_;
    mutable qreal visibleBottom_ = 0; // first row below the last visible line
    mutable int lastVisibleBlock_ = -1;
    mutable qreal lineHeight_ = 1;
    mutable quint64 viewChanges_ = 0; // bumped by every change of text, layout or view
    mutable quint64 visibleLinesOf_ = ~quint64(0);
    mutable int visibleLinesScroll_ = -1;
    mutable int visibleLinesHeight_ = -1;
};

} // namespace platform
