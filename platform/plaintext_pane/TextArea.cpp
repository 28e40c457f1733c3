#include "TextArea.h"

#include <QAbstractTextDocumentLayout>
#include <QResizeEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

#include "Fonts.h"
#include "PaneText.h"

namespace platform {

TextArea::TextArea(platform::Window* window, QWidget* content, const QString& name, int index)
    : QPlainTextEdit(content), Control(this, window, name, index) {
    setTabChangesFocus(true);
    SetBorder(true);
    HideSelectionWithoutFocus();
    ApplyWrap();
    ApplyFont();
    // settingText_ silences TextChange while SetText runs; SetText raises it once itself
    // afterwards.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        ++viewChanges_;
        if (!settingText_ && TextChange)
            TextChange();
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        // Typing next to a stand-in must not take over its format.
        if (mayHoldStandIns_ && pane_text::IsStandInFormat(currentCharFormat()))
            setCurrentCharFormat(QTextCharFormat());
    });
    auto* layout = document()->documentLayout();
    connect(layout, &QAbstractTextDocumentLayout::update, this, [this] { ++viewChanges_; });
    connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { ++viewChanges_; });
    // Every edit can shift block positions, so the cached line starts are marked stale rather than
    // patched.
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        ++viewChanges_;
        lineStartsValid_ = false;
    });
}

QString TextArea::Text() const {
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    if (mayHoldStandIns_)
        pane_text::RestoreStandIns(*document(), 0, text);
    return text;
}

void TextArea::SetText(const QString& text) {
    const QString unified = pane_text::UnifyLineEnds(text);
    settingText_ = true;
    if (std::any_of(unified.begin(), unified.end(), pane_text::NeedsStandIn)) {
        setPlainText(QString());
        document()->setUndoRedoEnabled(false);
        QTextCursor cursor(document());
        mayHoldStandIns_ = pane_text::Insert(cursor, unified);
        document()->setUndoRedoEnabled(true);
        moveCursor(QTextCursor::Start);
    } else {
        setPlainText(unified);
        mayHoldStandIns_ = false;
    }
    settingText_ = false;
    ++viewChanges_;
    if (TextChange)
        TextChange();
}

int TextArea::TextEnd() const {
    // characterCount counts the final block separator, so subtracting one gives the last cursor
    // position: 0 for an empty document.
    return document()->characterCount() - 1;
}

int TextArea::Length() const {
    return TextEnd();
}

TextArea::LineViews TextArea::Lines() const {
    // Each line is a view into views.text, valid only while that string lives unchanged; "ab\nc"
    // gives "ab" and "c", and n LFs always give n + 1 lines.
    LineViews views{Text(), {}};
    const auto* chars = reinterpret_cast<const char16_t*>(views.text.utf16());
    const qsizetype size = views.text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (chars[i] != u'\n')
            continue;
        views.lines.emplace_back(chars + start, static_cast<size_t>(i - start));
        start = i + 1;
    }
    views.lines.emplace_back(chars + start, static_cast<size_t>(size - start));
    return views;
}

bool TextArea::SameText(const TextArea& other) const {
    // Comparing the lengths first spares reading two large texts that differ.
    return Length() == other.Length() && Text() == other.Text();
}

void TextArea::SetSelection(int start, int end) {
    QTextCursor cursor = textCursor();
    // Anchoring at start and moving with KeepAnchor allows end before start, which gives a
    // backward selection.
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString TextArea::SelectedText() const {
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    if (mayHoldStandIns_)
        pane_text::RestoreStandIns(*document(), textCursor().selectionStart(), text);
    return text;
}

bool TextArea::IsEditable() const {
    return !isReadOnly();
}

bool TextArea::HasSelection() const {
    return textCursor().hasSelection();
}

bool TextArea::IsEmpty() const {
    return document()->isEmpty();
}

bool TextArea::CanUndo() const {
    return document()->isUndoAvailable();
}

bool TextArea::CanPaste() const {
    return canPaste();
}

void TextArea::Undo() {
    undo();
}

void TextArea::Cut() {
    cut();
}

void TextArea::Copy() {
    copy();
}

void TextArea::Paste() {
    paste();
}

void TextArea::DeleteSelection() {
    // A cursor edits the document regardless of the widget's read-only flag, so the flag is
    // checked here.
    if (isReadOnly())
        return;
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void TextArea::SelectAll() {
    selectAll();
}

void TextArea::SetMultiline(bool multiline) {
    multiline_ = multiline;
    ApplyWrap();
}

void TextArea::SetScrollbarVertical(bool on) {
    // A vertical bar is shown only in multiline mode.
    setVerticalScrollBarPolicy(on && multiline_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TextArea::SetScrollbarHorizontal(bool on) {
    horizontalBar_ = on;
    ApplyWrap();
}

void TextArea::ApplyWrap() {
    setLineWrapMode(WrapsLines() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(multiline_ && horizontalBar_ ? Qt::ScrollBarAlwaysOn
                                                              : Qt::ScrollBarAlwaysOff);
    // A single-line area loses its vertical bar and gets a 2-pixel margin; going back to multiline
    // leaves the bar off until SetScrollbarVertical is called again.
    if (!multiline_) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        document()->setDocumentMargin(2);
    }
}

void TextArea::SetReadOnly(bool readOnly) {
    setReadOnly(readOnly);
    UpdateDropAcceptance();
}

void TextArea::FileDropsAccepted() {
    UpdateDropAcceptance();
}

void TextArea::UpdateDropAcceptance() {
    // A read-only text that takes no files lets drops fall through to what
    // lies beneath it.
    setAcceptDrops(!isReadOnly() || AcceptsFileDrops());
}

void TextArea::SetBold(bool bold) {
    bold_ = bold;
    ApplyFont();
}

void TextArea::SetTextFont(const QString& fontName) {
    fontName_ = fontName;
    ApplyFont();
}

void TextArea::SetTextSize(int size) {
    size_ = size;
    ApplyFont();
}

void TextArea::ApplyFont() {
    // Name, size and bold are kept in fields, so each setter rebuilds the whole font from all
    // three.
    QFont font = FontByName(fontName_);
    ApplyTextSize(font, size_);
    font.setBold(bold_);
    setFont(font);
    ++viewChanges_;
}

void TextArea::SetAlignment(int align) {
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(align == AlignCenter  ? Qt::AlignHCenter
                        : align == AlignRight ? Qt::AlignRight
                                              : Qt::AlignLeft);
    document()->setDefaultTextOption(option);
}

void TextArea::SetBorder(bool border) {
    if (border) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        // A plain frame is drawn in the WindowText colour, so setting that role to grey gives a
        // grey box.
        QPalette p = palette();
        p.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
        setPalette(p);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
}

void TextArea::SetTextColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Text, color);
    setPalette(p);
    // Re-run after each colour change so that the inactive highlight copies the new Base and Text.
    HideSelectionWithoutFocus();
}

void TextArea::SetBackColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
    HideSelectionWithoutFocus();
}

void TextArea::HideSelectionWithoutFocus() {
    // A text without the focus paints its selection in the inactive colours;
    // making them the plain text colours hides the selection until the focus
    // comes back.
    QPalette p = palette();
    p.setBrush(QPalette::Inactive, QPalette::Highlight,
               p.brush(QPalette::Inactive, QPalette::Base));
    p.setBrush(QPalette::Inactive, QPalette::HighlightedText,
               p.brush(QPalette::Inactive, QPalette::Text));
    setPalette(p);
}

int TextArea::ScrollPosition() const {
    return verticalScrollBar()->value();
}

// Values outside the bar's range are clamped rather than passed on.
void TextArea::SetScrollPosition(int line) {
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(std::clamp(line, bar->minimum(), bar->maximum()));
}

int TextArea::CharPosAtLineNum(int line) const {
    // A negative line maps to 0 and a line past the end maps to TextEnd.
    if (line < 0)
        return 0;
    const std::vector<int>& starts = LineStarts();
    return line < static_cast<int>(starts.size()) ? starts[line] : TextEnd();
}

const std::vector<int>& TextArea::LineStarts() const {
    if (lineStartsValid_)
        return lineStarts_;
    lineStarts_.clear();
    int position = 0;
    // A block's length counts its separator, so for "ab\nc" the starts are 0 and 3.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        lineStarts_.push_back(position);
        position += block.length();
    }
    lineStartsValid_ = true;
    return lineStarts_;
}

const std::vector<TextArea::VisibleLine>& TextArea::VisibleLines() const {
    const int scroll = verticalScrollBar()->value();
    const int height = viewport()->height();
    // The cache stays in use while no view change was counted and the scroll value and height are
    // the same.
    if (visibleLinesOf_ == viewChanges_ && visibleLinesScroll_ == scroll &&
        visibleLinesHeight_ == height)
        return visibleLines_;
    visibleLines_.clear();
    const qreal viewportTop = viewport()->geometry().top();
    QTextBlock block = firstVisibleBlock();
    qreal top =
        block.isValid() ? blockBoundingGeometry(block).translated(contentOffset()).top() : 0;
    lastVisibleBlock_ = -1;
    lineHeight_ = std::max<qreal>(1, fontMetrics().lineSpacing());
    for (; block.isValid(); block = block.next()) {
        const qreal blockHeight = blockBoundingRect(block).height();
        // Adding the viewport's top inside the frame stores tops in widget coordinates, the system
        // in which CharPosAtXY compares y.
        visibleLines_.push_back({viewportTop + top, block.position()});
        lastVisibleBlock_ = block.blockNumber();
        // Keeps the last real block height, with the font's line spacing as fallback, to estimate
        // rows below the screen.
        if (blockHeight >= 1)
            lineHeight_ = blockHeight;
        top += blockHeight;
        // Stops at the first block that reaches the viewport's bottom.
        if (top >= height)
            break;
    }
    visibleBottom_ = viewportTop + top;
    // Laying out the lines above may have reported changes; they are in.
    visibleLinesOf_ = viewChanges_;
    visibleLinesScroll_ = scroll;
    visibleLinesHeight_ = height;
    return visibleLines_;
}

int TextArea::CharPosAtXY(int /*x*/, int y) const {
    const auto& lines = VisibleLines();
    if (lines.empty())
        return 0;
    if (y < lines.front().top)
        return lines.front().position;
    if (y >= visibleBottom_) {
        // Below the screen: whole lines of the last line's height.
        const qint64 below = static_cast<qint64>((y - visibleBottom_) / lineHeight_);
        // E.g. with visibleBottom_ 300, lineHeight_ 20 and y 345, below is 2, which gives line
        // lastVisibleBlock_ + 3.
        const qint64 number = lastVisibleBlock_ + 1 + below;
        const std::vector<int>& starts = LineStarts();
        return number < static_cast<qint64>(starts.size()) ? starts[number] : TextEnd();
    }
    // upper_bound finds the first line that starts below y, and the one before it holds y; it
    // exists because y is not above the first top.
    const auto after =
        std::upper_bound(lines.begin(), lines.end(), y,
                         [](int row, const VisibleLine& line) { return row < line.top; });
    return std::prev(after)->position;
}

// Repaints the viewport, where the text is drawn, and then the frame, both at once instead of
// queued.
void TextArea::Refresh(bool /*eraseBackground*/) {
    viewport()->repaint();
    repaint();
}

void TextArea::keyPressEvent(QKeyEvent* event) {
    // In a single-line area, Return and Enter are ignored so that they go on to the parent instead
    // of starting a line.
    if (!multiline_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextArea::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    if (GotFocus)
        GotFocus();
}

void TextArea::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (LostFocus)
        LostFocus();
}

void TextArea::dragEnterEvent(QDragEnterEvent* event) {
    // Files go to the control's drop handling; anything else gets the editor's own handling, such
    // as dragged text.
    if (AcceptsFilesOf(*event->mimeData())) {
        event->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragEnterEvent(event);
}

void TextArea::dragMoveEvent(QDragMoveEvent* event) {
    if (AcceptsFilesOf(*event->mimeData())) {
        event->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragMoveEvent(event);
}

void TextArea::dropEvent(QDropEvent* event) {
    if (AcceptsFilesOf(*event->mimeData())) {
        event->acceptProposedAction();
        RaiseDropObject(*event->mimeData(), static_cast<int>(event->dropAction()));
        return;
    }
    QPlainTextEdit::dropEvent(event);
}

QMimeData* TextArea::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(SelectedText());
    return data;
}

void TextArea::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !source || !source->hasText())
        return;
    QTextCursor cursor = textCursor();
    if (pane_text::Insert(cursor, pane_text::UnifyLineEnds(source->text())))
        mayHoldStandIns_ = true;
    setTextCursor(cursor);
    ensureCursorVisible();
}

bool TextArea::KeepsLayoutOnResize() const {
    return multiline_ && lineWrapMode() == QPlainTextEdit::NoWrap;
}

void TextArea::resizeEvent(QResizeEvent* event) {
    if (KeepsLayoutOnResize() && event->oldSize().width() != event->size().width()) {
        // Qt lays out every line again whenever the width changes, although a
        // pane that never wraps looks the same at any width; with a large text
        // that would make each step of a live resize slow.
        QResizeEvent sameWidth(event->size(),
                               QSize(event->size().width(), event->oldSize().height()));
        QPlainTextEdit::resizeEvent(&sameWidth);
    } else {
        QPlainTextEdit::resizeEvent(event);
    }
    // Every resize counts as a view change for the visible-line cache.
    ++viewChanges_;
}

} // namespace platform
