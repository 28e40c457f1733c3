#include "Label.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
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
    const Qt::Alignment h = align == AlignLeft    ? Qt::AlignLeft
                            : align == AlignRight ? Qt::AlignRight
                                                  : Qt::AlignHCenter;
    setAlignment(h | Qt::AlignTop);
}

void Label::SetMultiline(bool multiline) {
    setWordWrap(multiline);
}

void Label::paintEvent(QPaintEvent*) {
    // The lines stand one below the other from the top. A label shorter than
    // its text shows the lines whose box (ascent and descent) fits whole, and
    // always the first: no sliver of a further line's top, and the last line
    // shown keeps its descenders.
    //
    // No glyph of a text reaches higher above its baseline than the face's
    // size (an em), but a face may declare more room there: Japanese faces
    // keep room for marks above their tallest glyphs, which would push the
    // text to the bottom of a label made for one line. The lines are raised
    // by what a face declares beyond an em, so that a label's text stands as
    // high in any face.
    const qreal raise =
        std::max(0.0, QFontMetricsF(font()).ascent() - QFontInfo(font()).pixelSize());
    QString shown = text();
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    QTextLayout layout(shown, font(), this);
    layout.setTextOption(option);

    const QRect area = contentsRect();
    const qreal leading = std::max(0, fontMetrics().leading());
    int linesShown = 0;
    qreal top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, top - raise));
        if (linesShown > 0 && top - raise + line.height() > area.height())
            break;
        ++linesShown;
        top += line.height() + leading;
    }
    layout.endLayout();

    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    for (int i = 0; i < linesShown; ++i)
        layout.lineAt(i).draw(&painter, area.topLeft());
}

void Label::ApplyFont() {
    QFont font = FontByName(fontName_);
    ApplyTextSize(font, size_);
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    setFont(font);
}

} // namespace platform
