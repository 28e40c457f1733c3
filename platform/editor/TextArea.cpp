#include "TextArea.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "CodeUnitWalk.h"
#include "EditContextMenu.h"
#include "FileDropAction.h"
#include "FocusRing.h"
#include "Fonts.h"
#include "LineBreakOpportunities.h"
#include "PaneDocumentLoader.h"
#include "TextAreaAccessible.h"
#include "TextFieldKeys.h"
#include "TextChunkSize.h"
#include "Utf8Repair.h"

namespace platform {

namespace {

using Sci = QsciScintillaBase;

// Room between the text and the left edge, as a plain text field leaves.
constexpr int kMultiLineMargin = 4;
constexpr int kSingleLineMargin = 2;

constexpr int kMarginCount = 5;

// Room made in the buffer beyond the text, so that the first look at the
// whole text (which closes the buffer's gap) does not move the text.
constexpr qsizetype kBufferSlack = qsizetype(1) << 16;

// The room first made for the UTF-8 text that `size` bytes in `encoding`
// become: as many bytes in UTF-8 and ASCII, half as many again in the other
// encodings, where a character of two bytes takes three in UTF-8. A guess,
// not a bound: one byte can become three (a half-width katakana, or the
// stand-in for a byte that is no text), and the buffer grows when it must.
qsizetype ExpectedUtf8Size(qsizetype size, TextEncoding encoding) {
    const bool sameSize = encoding == Encodings::UTF8() || encoding == Encodings::ASCII();
    return (sameSize ? size : size + size / 2) + kBufferSlack;
}

// The component draws the caret's whole line again at every blink; in a line
// longer than this the caret stays on instead, so that an idle pane costs
// nothing.
constexpr long kSteadyCaretLineBytes = 100000;
constexpr int kCaretBlinkMilliseconds = 500;

// Lines on screen up to this many bytes are laid out without a look at the
// memory left, which the least room left for everything else covers.
constexpr long kLayOutAlwaysAffordable = 1 << 16;

// Text dragged in from elsewhere is copied: the pane or program that it comes
// from keeps it, so that a drag never takes a line out of the other text.
// Within one pane a drag moves the text, unless the user asks for a copy.
void CopyUnlessFrom(const QObject* pane, QDropEvent& event) {
    if (event.isAccepted() && event.source() != pane &&
        (event.possibleActions() & Qt::CopyAction))
        event.setDropAction(Qt::CopyAction);
}

} // namespace

TextArea::TextArea(platform::Window* window, QWidget* content, const QString& name, int index)
    : QsciScintillaBase(content), Control(this, window, name, index),
      accessibility_(TextAreaAccessibility::Attach(this)) {
    for (int margin = 0; margin < kMarginCount; ++margin)
        Send(Sci::SCI_SETMARGINWIDTHN, margin, 0);
    Send(Sci::SCI_SETSCROLLWIDTHTRACKING, 1);
    TextFieldKeys::Apply(*this);
    // Each line on screen keeps its lay-out between paints. By default the
    // component keeps one lay-out, which every other line on screen takes
    // over, so a very long line was laid out whole again at every paint.
    Send(Sci::SCI_SETLAYOUTCACHE, Sci::SC_CACHE_PAGE);
    // Changes are heard before they are made. The component hands every
    // notification of a made change to its accessibility layer, which counts
    // the characters from the start of the text for it; typing at the end of
    // a long text then cost in proportion to the whole text.
    Send(Sci::SCI_SETMODEVENTMASK, Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE);
    // The selection shows only while the text has the focus.
    Send(Sci::SCI_HIDESELECTION, 1);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                if (!(type & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE)))
                    return;
                const bool inserted = type & Sci::SC_MOD_BEFOREINSERT;
                // An edit may make the line that could not be laid out
                // shorter: the next paint tries again.
                layoutFailed_ = false;
                const bool committed = composition_.Note(inserted, position, length);
                if (inserted)
                    NoteInsertion(position, length);
                // A single line is aligned again once the change is made.
                if (!multiline_)
                    QMetaObject::invokeMethod(this, &TextArea::ApplyAlignment, Qt::QueuedConnection);
                if (TextChange && committed)
                    TextChange();
                if (TextChanged && committed && !std::exchange(textChangedAsked_, true))
                    QMetaObject::invokeMethod(this, &TextArea::RaiseTextChanged,
                                              Qt::QueuedConnection);
            });
    SetBorder(true);
    PaneDocumentLoader empty(*this);
    ShowDocument(empty.TakeDocument(), 0);
    ApplyWrap();
    ApplyFont();
}

void TextArea::ShowDocument(void* document, std::size_t longestLine) {
    SendScintilla(Sci::SCI_SETDOCPOINTER, 0UL, document);
    SendScintilla(Sci::SCI_RELEASEDOCUMENT, 0UL, document);
    composition_.Clear();
    layoutFailed_ = false;
    toldLayoutFailed_ = false;
    fittedLineBytes_ = 0;
    // Code page, line end, read-only state and the UTF-16 line index belong
    // to the document.
    Send(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
    Send(Sci::SCI_SETEOLMODE, Sci::SC_EOL_LF);
    Send(Sci::SCI_SETREADONLY, readOnly_);
    Send(Sci::SCI_SETUNDOCOLLECTION, 1);
    Send(Sci::SCI_ALLOCATELINECHARACTERINDEX, Sci::SC_LINECHARACTERINDEX_UTF16);
    // The sideways range follows the widest line drawn since the text came in.
    Send(Sci::SCI_SETSCROLLWIDTH, 1);
    SetCaretSteady(longestLine > std::size_t(kSteadyCaretLineBytes));
    ApplyAlignment();
}

void TextArea::SetCaretSteady(bool steady) {
    steadyCaret_ = steady;
    Send(Sci::SCI_SETCARETPERIOD, steady ? 0 : kCaretBlinkMilliseconds);
}

void TextArea::NoteInsertion(long position, long length) {
    if (steadyCaret_)
        return;
    // Heard before the text is in, an insertion is judged by the most it can
    // make of the line it goes into: a large one may thus stop the blink of a
    // text whose lines all stay short.
    const long line = Send(Sci::SCI_LINEFROMPOSITION, position);
    if (Send(Sci::SCI_LINELENGTH, line) + length > kSteadyCaretLineBytes)
        SetCaretSteady(true);
}

void TextArea::RaiseTextChanged() {
    textChangedAsked_ = false;
    TextChanged();
}

bool TextArea::SetText(const QString& text) {
    return SetText(
        [&text](PaneDocumentLoader& loader) {
            const QStringView all(text);
            // In pieces, so that no UTF-8 copy of the whole text is made.
            for (qsizetype at = 0; at < all.size(); at += kTextChunkSize)
                loader.AddUtf16(all.sliced(at, std::min(kTextChunkSize, all.size() - at)));
        },
        text.size() + kBufferSlack);
}

bool TextArea::SetText(QByteArrayView bytes, TextEncoding encoding) {
    return SetText(
        [&](PaneDocumentLoader& loader) {
            // UTF-8 goes in as it is, repaired where it is not valid; only
            // other encodings take the way through UTF-16.
            if (encoding == Encodings::UTF8())
                RepairUtf8(bytes, [&loader](QByteArrayView piece) {
                    loader.AddUtf8(piece.data(), static_cast<std::size_t>(piece.size()));
                });
            else
                encoding.Decode(bytes, [&loader](QStringView piece) { loader.AddUtf16(piece); });
        },
        ExpectedUtf8Size(bytes.size(), encoding));
}

bool TextArea::SetText(const std::function<void(PaneDocumentLoader&)>& fill,
                       qsizetype expectedBytes) {
    // A read-only text keeps its marks, as no edit moves them.
    const bool marksLineBreaks = readOnly_ && WrapsLines();
    void* document = nullptr;
    std::size_t longestLine = 0;
    try {
        PaneDocumentLoader loader(*this, expectedBytes, marksLineBreaks);
        fill(loader);
        longestLine = loader.LongestLine();
        // A text refused is dropped with the loader, before anything shows.
        if (!Affordable || Affordable(TextShape{loader.Lines(), longestLine}))
            document = loader.TakeDocument();
    } catch (const std::bad_alloc&) {
        // Out of memory while decoding: the text stays as it was.
    }
    if (!document)
        return false;
    if (TextChange)
        TextChange();
    EndComposition();
    accessibility_->TextReplacing();
    ShowDocument(document, longestLine);
    if (marksLineBreaks)
        MarkLineBreakOpportunities(*this, Text());
    accessibility_->TextReplaced();
    if (TextChanged)
        TextChanged();
    return true;
}

// As a text field does when its text is set, the input method starts
// afresh; the component first takes what it shows of the composition out of
// the old document, as it would have taken it out of the new one at the next
// step of the composition.
void TextArea::EndComposition() {
    if (!composition_.Composing())
        return;
    QInputMethodEvent ended;
    inputMethodEvent(&ended);
    if (hasFocus())
        QGuiApplication::inputMethod()->reset();
}

std::string_view TextArea::Utf8() const {
    const auto* text = reinterpret_cast<const char*>(Send(Sci::SCI_GETCHARACTERPOINTER));
    const auto length = static_cast<std::size_t>(Send(Sci::SCI_GETLENGTH));
    return length ? std::string_view(text, length) : std::string_view();
}

QString TextArea::Text() const {
    std::string storage;
    const std::string_view text = composition_.Committed(Utf8(), storage);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

long TextArea::BytePosition(int offset) const {
    if (offset <= 0)
        return 0;
    const long line =
        Send(Sci::SCI_LINEFROMINDEXPOSITION, offset, Sci::SC_LINECHARACTERINDEX_UTF16);
    const CodeUnitPlace lineStart{Send(Sci::SCI_POSITIONFROMLINE, line), LineOffset(line)};
    return WalkCodeUnits(*this, lineStart, offset - lineStart.offset).position;
}

// The strip asks for it at many of its probes: the line index answers at
// once, where counting along the last line would cost that line's length.
int TextArea::Length() const {
    return LineOffset(Send(Sci::SCI_GETLINECOUNT));
}

int TextArea::LineCount() const {
    return static_cast<int>(Send(Sci::SCI_GETLINECOUNT));
}

TextArea::LineViews TextArea::Lines() const {
    LineViews views;
    views.lines.reserve(static_cast<std::size_t>(Send(Sci::SCI_GETLINECOUNT)));
    views.committed = std::make_unique<std::string>();
    const std::string_view text = composition_.Committed(Utf8(), *views.committed);
    const char* start = text.data();
    const char* const end = text.data() + text.size();
    while (const char* lineEnd =
               start ? static_cast<const char*>(std::memchr(start, '\n', end - start)) : nullptr) {
        views.lines.emplace_back(start, static_cast<std::size_t>(lineEnd - start));
        start = lineEnd + 1;
    }
    views.lines.emplace_back(start, static_cast<std::size_t>(end - start));
    return views;
}

bool TextArea::SameText(const TextArea& other) const {
    std::string mine, theirs;
    return composition_.Committed(Utf8(), mine) ==
           other.composition_.Committed(other.Utf8(), theirs);
}

void TextArea::SetSelection(int start, int end) {
    Send(Sci::SCI_SETSEL, BytePosition(start), BytePosition(end));
}

QString TextArea::SelectedText() const {
    const long start = Send(Sci::SCI_GETSELECTIONSTART);
    const long length = Send(Sci::SCI_GETSELECTIONEND) - start;
    const auto* text = reinterpret_cast<const char*>(Send(Sci::SCI_GETRANGEPOINTER, start, length));
    return QString::fromUtf8(text, length);
}

void TextArea::SetMultiline(bool multiline) {
    multiline_ = multiline;
    ApplyWrap();
}

void TextArea::SetScrollbarVertical(bool on) {
    verticalBar_ = on;
    ApplyWrap();
}

void TextArea::SetScrollbarHorizontal(bool on) {
    horizontalBar_ = on;
    ApplyWrap();
}

void TextArea::ApplyWrap() {
    Send(Sci::SCI_SETWRAPMODE, WrapsLines() ? Sci::SC_WRAP_WORD : Sci::SC_WRAP_NONE);
    const bool horizontal = multiline_ && horizontalBar_;
    const bool vertical = multiline_ && verticalBar_;
    Send(Sci::SCI_SETHSCROLLBAR, horizontal);
    Send(Sci::SCI_SETVSCROLLBAR, vertical);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    ApplyAlignment();
}

void TextArea::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    Send(Sci::SCI_SETREADONLY, readOnly);
    // A text that cannot be typed into shows no caret, as a read-only text
    // of the desktop does; it can still be selected.
    Send(Sci::SCI_SETCARETSTYLE, readOnly ? Sci::CARETSTYLE_INVISIBLE : Sci::CARETSTYLE_LINE);
    UpdateDropAcceptance();
}

void TextArea::FileDropsAccepted() {
    UpdateDropAcceptance();
}

void TextArea::UpdateDropAcceptance() {
    // A read-only text that takes no files lets drops fall through to what
    // lies beneath it.
    const bool accept = !readOnly_ || AcceptsFileDrops();
    setAcceptDrops(accept);
    viewport()->setAcceptDrops(accept);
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
    QFont font = FontByName(fontName_);
    ApplyTextSize(font, size_);
    font.setBold(bold_);
    setFont(font);
    const QFontInfo shown(font);
    Send(Sci::SCI_STYLESETFONT, Sci::STYLE_DEFAULT,
         reinterpret_cast<long>(shown.family().toUtf8().constData()));
    Send(Sci::SCI_STYLESETSIZEFRACTIONAL, Sci::STYLE_DEFAULT,
         static_cast<long>(shown.pointSizeF() * int(Sci::SC_FONT_SIZE_MULTIPLIER)));
    Send(Sci::SCI_STYLESETBOLD, Sci::STYLE_DEFAULT, bold_);
    ApplyColors();
    lineHeight_ = std::max(1, static_cast<int>(Send(Sci::SCI_TEXTHEIGHT, 0)));
}

void TextArea::SetAlignment(int align) {
    align_ = align;
    ApplyAlignment();
}

void TextArea::ApplyAlignment() {
    int margin = multiline_ ? kMultiLineMargin : kSingleLineMargin;
    if (!multiline_ && (align_ == AlignCenter || align_ == AlignRight)) {
        const std::string line(Utf8());
        const int free =
            viewport()->width() -
            static_cast<int>(SendScintilla(Sci::SCI_TEXTWIDTH, Sci::STYLE_DEFAULT, line.c_str()));
        margin = std::max(margin, align_ == AlignCenter ? free / 2 : free - margin);
    }
    // Setting a margin lays out the lines on screen again, even an unchanged
    // one; a live resize would pay for it at every step.
    if (Send(Sci::SCI_GETMARGINLEFT) != margin)
        Send(Sci::SCI_SETMARGINLEFT, 0, margin);
}

void TextArea::SetBorder(bool border) {
    if (border) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
        setPalette(p);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
}

void TextArea::SetUseFocusRing(bool on) {
    if (on == (focusRing_ != nullptr))
        return;
    if (on) {
        focusRing_ = new FocusRing(this);
    } else {
        delete focusRing_;
        focusRing_ = nullptr;
    }
}

void TextArea::SetTextColor(const QColor& color) {
    textColor_ = color;
    ApplyColors();
}

void TextArea::SetBackColor(const QColor& color) {
    backColor_ = color;
    ApplyColors();
}

void TextArea::ApplyColors() {
    SendScintilla(Sci::SCI_STYLESETFORE, Sci::STYLE_DEFAULT, textColor_);
    SendScintilla(Sci::SCI_STYLESETBACK, Sci::STYLE_DEFAULT, backColor_);
    // Every style takes the default's font and colours.
    Send(Sci::SCI_STYLECLEARALL);
    const QPalette p = palette();
    SendScintilla(Sci::SCI_SETSELFORE, 1, p.color(QPalette::Active, QPalette::HighlightedText));
    SendScintilla(Sci::SCI_SETSELBACK, 1, p.color(QPalette::Active, QPalette::Highlight));
    SendScintilla(Sci::SCI_SETCARETFORE, textColor_);
    ApplyAlignment();
}

int TextArea::ScrollPosition() const {
    return static_cast<int>(Send(Sci::SCI_GETFIRSTVISIBLELINE));
}

void TextArea::SetScrollPosition(int line) {
    // The component keeps the top line between 0 and the last full page.
    Send(Sci::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(std::max(line, 0)));
}

int TextArea::CharPosAtLineNum(int line) const {
    if (line < 0)
        return 0;
    if (line >= Send(Sci::SCI_GETLINECOUNT))
        return Length();
    return LineOffset(line);
}

int TextArea::LineOffset(long line) const {
    return static_cast<int>(
        Send(Sci::SCI_INDEXPOSITIONFROMLINE, line, Sci::SC_LINECHARACTERINDEX_UTF16));
}

// The strip probes many rows at every repaint, so this asks the component
// as little as it can.
int TextArea::CharPosAtXY(int /*x*/, int y) const {
    // Every line is one row of the same height, the first visible one at the
    // top of the viewport.
    const long row = std::max(0, y - viewport()->y()) / lineHeight_;
    const long shown = Send(Sci::SCI_GETFIRSTVISIBLELINE) + row;
    const long lines = Send(Sci::SCI_GETLINECOUNT);
    if (!WrapsLines())
        return shown < lines ? LineOffset(shown) : Length();
    if (shown >= Send(Sci::SCI_VISIBLEFROMDOCLINE, lines))
        return Length();
    return LineOffset(Send(Sci::SCI_DOCLINEFROMVISIBLE, shown));
}

void TextArea::Refresh(bool /*eraseBackground*/) {
    // A paint at once paints whatever else of the window waits for a paint;
    // the other texts (a long line takes long to lay out) wait for the event
    // loop instead.
    refreshing_ = this;
    viewport()->repaint();
    repaint();
    refreshing_ = nullptr;
}

void TextArea::paintEvent(QPaintEvent* event) {
    if (refreshing_ && refreshing_ != this) {
        QMetaObject::invokeMethod(viewport(), qOverload<>(&QWidget::update), Qt::QueuedConnection);
        return;
    }
    if (!layoutFailed_ && !LongLineFits())
        LayoutFailed();
    if (!layoutFailed_) {
        try {
            QsciScintillaBase::paintEvent(event);
            return;
        } catch (const std::bad_alloc&) {
            LayoutFailed();
        }
    }
    // Laying out a line again would fail again, and a long one takes long.
    QPainter(viewport()).fillRect(event->rect(), backColor_);
}

bool TextArea::LongLineFits() {
    // Rows on screen are counted in wrapped rows; the lines they show are
    // those of the first and the last row.
    const long firstRow = Send(Sci::SCI_GETFIRSTVISIBLELINE);
    const long first = Send(Sci::SCI_DOCLINEFROMVISIBLE, firstRow);
    const long end =
        std::min(Send(Sci::SCI_DOCLINEFROMVISIBLE, firstRow + Send(Sci::SCI_LINESONSCREEN)) + 1,
                 Send(Sci::SCI_GETLINECOUNT));
    long longest = 0;
    for (long line = first; line < end; ++line)
        longest = std::max(longest, static_cast<long>(Send(Sci::SCI_LINELENGTH, line)));
    // The memory left is read from the system: once for each longer line,
    // not at every paint of the same one.
    if (longest <= std::max(kLayOutAlwaysAffordable, fittedLineBytes_))
        return true;
    if (!LayOutFits(static_cast<std::uint64_t>(longest), MemoryRoom::Now()))
        return false;
    fittedLineBytes_ = longest;
    return true;
}

void TextArea::LayoutFailed() {
    layoutFailed_ = true;
    if (std::exchange(toldLayoutFailed_, true))
        return;
    // Told once the paint is over: a handler may show a message.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (NoMemoryToShow)
                NoMemoryToShow();
        },
        Qt::QueuedConnection);
}

bool TextArea::IsEditable() const {
    return !readOnly_;
}

bool TextArea::HasSelection() const {
    return !Send(Sci::SCI_GETSELECTIONEMPTY);
}

bool TextArea::IsEmpty() const {
    return Send(Sci::SCI_GETLENGTH) == 0;
}

bool TextArea::CanUndo() const {
    return Send(Sci::SCI_CANUNDO);
}

bool TextArea::CanPaste() const {
    // Asked at every focus change and menu opening: the formats offered tell
    // it without fetching what another program may hold (a copied file of
    // many megabytes, or an owner that does not answer).
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    return !readOnly_ && Send(Sci::SCI_CANPASTE) && offered && offered->hasText();
}

void TextArea::Undo() {
    Send(Sci::SCI_UNDO);
}

void TextArea::Cut() {
    Send(Sci::SCI_CUT);
}

void TextArea::Copy() {
    Send(Sci::SCI_COPY);
}

void TextArea::Paste() {
    Send(Sci::SCI_PASTE);
}

void TextArea::DeleteSelection() {
    if (readOnly_ || !HasSelection())
        return;
    SendScintilla(Sci::SCI_REPLACESEL, std::uintptr_t(0), "");
}

void TextArea::SelectAll() {
    // As in a text field, the caret goes to the end: Shift+Left then takes
    // back the last character.
    Send(Sci::SCI_SETSEL, 0, Send(Sci::SCI_GETLENGTH));
}

void TextArea::keyPressEvent(QKeyEvent* event) {
    if (!multiline_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->ignore();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
        return;
    }
    QKeyEvent typed = TextFieldKeys::Typed(*event);
    QsciScintillaBase::keyPressEvent(&typed);
    event->setAccepted(typed.isAccepted());
}

bool TextArea::focusNextPrevChild(bool next) {
    // Tab moves the focus on; it is never typed into the text.
    return QWidget::focusNextPrevChild(next);
}

void TextArea::focusInEvent(QFocusEvent* event) {
    QsciScintillaBase::focusInEvent(event);
    Send(Sci::SCI_HIDESELECTION, 0);
    if (GotFocus)
        GotFocus();
}

void TextArea::focusOutEvent(QFocusEvent* event) {
    QsciScintillaBase::focusOutEvent(event);
    // A menu open over the text keeps in sight what its commands act on.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::MenuBarFocusReason)
        Send(Sci::SCI_HIDESELECTION, 1);
    if (LostFocus)
        LostFocus();
}

void TextArea::contextMenuEvent(QContextMenuEvent* event) {
    PopUpEditMenu(Window(), event->globalPos());
}

void TextArea::inputMethodEvent(QInputMethodEvent* event) {
    composition_.BeginEvent(event->commitString().isEmpty() && !event->preeditString().isEmpty());
    QsciScintillaBase::inputMethodEvent(event);
    composition_.EndEvent();
}

void TextArea::dragEnterEvent(QDragEnterEvent* event) {
    if (AcceptsFilesOf(*event->mimeData())) {
        AcceptFilesAsCopy(*event);
        return;
    }
    QsciScintillaBase::dragEnterEvent(event);
    CopyUnlessFrom(this, *event);
}

void TextArea::dragMoveEvent(QDragMoveEvent* event) {
    if (AcceptsFilesOf(*event->mimeData())) {
        AcceptFilesAsCopy(*event);
        return;
    }
    QsciScintillaBase::dragMoveEvent(event);
    CopyUnlessFrom(this, *event);
}

void TextArea::dropEvent(QDropEvent* event) {
    if (AcceptsFilesOf(*event->mimeData())) {
        if (AcceptFilesAsCopy(*event))
            RaiseDropObject(*event->mimeData(), static_cast<int>(event->dropAction()));
        return;
    }
    QsciScintillaBase::dropEvent(event);
    CopyUnlessFrom(this, *event);
}

QByteArray TextArea::fromMimeData(const QMimeData* source, bool& rectangular) const {
    // Pasted and dropped text ends its lines with LF alone.
    QByteArray text = QsciScintillaBase::fromMimeData(source, rectangular);
    if (text.contains('\r')) {
        text.replace("\r\n", "\n");
        text.replace('\r', '\n');
    }
    return text;
}

void TextArea::resizeEvent(QResizeEvent* event) {
    QsciScintillaBase::resizeEvent(event);
    ApplyAlignment();
}

} // namespace platform
