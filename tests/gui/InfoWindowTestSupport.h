#pragma once

// Shared by the tests of the about, credits and usage-help windows: a
// control's bounds, resizing a window's content area, the pointer entering a
// control, and the rows a wrapping text is shown in.

#include <QCoreApplication>
#include <QEvent>
#include <QRect>
#include <QRegularExpression>
#include <QTest>

#include "Control.h"
#include "TextArea.h"
#include "Window.h"

// A control's geometry as its window keeps it.
inline QRect bounds(const platform::Control* c) {
    return {c->Left(), c->Top(), c->Width(), c->Height()};
}

// Resizes the window so that its content area is width by height, and waits
// until the window reports that size.
inline void resizeContent(platform::Window* w, int width, int height) {
    w->resize(width, w->height() - w->Height() + height);
    QTRY_COMPARE(w->Width(), width);
    QTRY_COMPARE(w->Height(), height);
}

// The pointer enters the control.
inline void enter(const platform::Control* control) {
    QEvent enterEvent(QEvent::Enter);
    QCoreApplication::sendEvent(control->Widget(), &enterEvent);
}

// Whether the control shows a cursor of its own rather than its window's.
inline bool hasOwnCursor(const platform::Control* control) {
    return control->Widget()->testAttribute(Qt::WA_SetCursor);
}

// The rows on screen of a text area's text, as wrapping has laid them out.
inline QStringList displayRows(const platform::TextArea* area) {
    using Sci = QsciScintillaBase;
    const QByteArray text = area->Text().toUtf8();
    QStringList rows;
    long rowStart = 0;
    long rowY = area->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0, 0L);
    for (long p = 0; p < text.size();
         p = area->SendScintilla(Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(p))) {
        const long y = area->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0, p);
        if (y == rowY)
            continue;
        rows << QString::fromUtf8(text.mid(rowStart, p - rowStart));
        rowStart = p;
        rowY = y;
    }
    rows << QString::fromUtf8(text.mid(rowStart));
    return rows;
}

// The rows that break a Japanese text where it must not break: rows that
// begin with closing punctuation, and list numbers left alone on a row.
inline QStringList wronglyBrokenRows(const platform::TextArea* area) {
    static const QRegularExpression loneNumber(QStringLiteral("^\\d+\\.\\s*$"));
    QStringList wrong;
    for (const QString& row : displayRows(area))
        if (row.startsWith(QChar(u'。')) || row.startsWith(QChar(u'、')) ||
            row.startsWith(QChar(u'）')) || row.startsWith(QChar(u'」')) ||
            loneNumber.match(row).hasMatch())
            wrong << row;
    return wrong;
}

// Resizes the window's content to width by height and checks that, once the
// text area has wrapped again, it shows more than `lines` rows and breaks
// none where Japanese must not break.
inline void verifyRowsBreakWhereTheyMay(platform::Window* w, const platform::TextArea* area,
                                        int width, int height, int lines) {
    resizeContent(w, width, height);
    // The rows are laid out again soon after the resize.
    QTRY_VERIFY2(displayRows(area).size() > lines && wronglyBrokenRows(area).isEmpty(),
                 qPrintable(wronglyBrokenRows(area).join(QStringLiteral(" | "))));
}
