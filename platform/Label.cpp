/*
 * A plain-text label whose font is rebuilt from all its stored settings by each font setter. Its
 * text is shown with CR LF and lone CR made LF, and it is painted clipped to whole lines.
 */
#include "Label.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "Fonts.h"

namespace platform {

Label::Label(platform::Window* window, QWidget* content, const QString& name, int index)
    : QLabel(content), Control(this, window, name, index) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ApplyFont();
}

void Label::SetText(const QString& text) {
    text_ = text;
    // text_ keeps the text as given. CR LF is replaced before lone CR, or each CR LF would turn
    // into two line breaks.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setText(shown);
}

void Label::SetTextFont(const QString& fontName) {
    fontName_ = fontName;
    ApplyFont();
}

void Label::SetTextSize(int size) {
    size_ = size;
    ApplyFont();
}

void Label::SetBold(bool bold) {
    bold_ = bold;
    ApplyFont();
}

void Label::SetItalic(bool italic) {
    italic_ = italic;
    ApplyFont();
}

void Label::SetUnderline(bool underline) {
    underline_ = underline;
    ApplyFont();
}

void Label::SetTextColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void Label::SetTextAlign(int align) {
    // Any value other than AlignLeft or AlignRight centres the text; text always starts at the
    // top.
    const Qt::Alignment h = align == AlignLeft    ? Qt::AlignLeft
                            : align == AlignRight ? Qt::AlignRight
                                                  : Qt::AlignHCenter;
    setAlignment(h | Qt::AlignTop);
}

void Label::SetMultiline(bool multiline) {
    setWordWrap(multiline);
}

void Label::paintEvent(QPaintEvent*) {
    // A label shorter than its text shows the lines that fit whole, never a
    // sliver of the next line's top.
    QPainter painter(this);
    const QRect area = contentsRect();
    const int lineHeight = fontMetrics().lineSpacing();
    // A contents height of 50 with a line spacing of 16 gives 3 whole lines and a clip height of
    // 48. A height of 10 still keeps one line, clipped to 10.
    const int wholeLines = std::max(1, area.height() / std::max(1, lineHeight));
    painter.setClipRect(area.x(), area.y(), area.width(),
                        std::min(area.height(), wholeLines * lineHeight));
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), text(), foregroundRole());
}

// Setting one attribute never drops another, since the font is built afresh from every stored
// field.
void Label::ApplyFont() {
    QFont font = FontByName(fontName_);
    ApplyTextSize(font, size_);
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    setFont(font);
}

} // namespace platform
