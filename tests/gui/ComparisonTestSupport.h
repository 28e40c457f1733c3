#pragma once

// What the comparison, strip and navigation tests share: a way into the
// window's comparison state, texts of numbered lines, and the rows at which
// a pane shows a line.

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <array>
#include <utility>
#include <vector>

#include "DiffWin.h"

struct DiffWinInspector {
    static void compare(DiffWin& w) { w.compare(); }
    static void updateDiffCanvas(DiffWin& w) { w.updateDiffCanvas(); }
    static const std::vector<ZemloDiff::Difference>& diffs(const DiffWin& w) { return w.diffs; }
    static const std::vector<int32_t>& topsA(const DiffWin& w) { return w.topsA; }
    static const std::vector<int32_t>& topsB(const DiffWin& w) { return w.topsB; }
    static std::array<int32_t, 2> scrolTop(const DiffWin& w) { return w.scrolTop; }
    static bool dirty(const DiffWin& w) { return w.dirty; }
};

namespace comparison_test {

// A change block as four numbers, for QCOMPARE.
using Block = std::array<int32_t, 4>;

inline std::vector<Block> Blocks(const DiffWin& w) {
    std::vector<Block> blocks;
    for (const ZemloDiff::Difference& d : DiffWinInspector::diffs(w))
        blocks.push_back({d.DeletedStart(), d.DeletedEnd(), d.AddedStart(), d.AddedEnd()});
    return blocks;
}

// count lines "<prefix><n>", n from 0, joined by LF without a final LF.
inline QStringList NumberedLines(int count, const QString& prefix = QStringLiteral("line ")) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << prefix + QString::number(i);
    return lines;
}

inline QString Joined(const QStringList& lines) {
    return lines.join(QLatin1Char('\n'));
}

// Sets both panes' texts and lets the change debounce run to its end by
// firing its timers at once: the texts are compared and the strip painted.
// Then the 100-ms timer is switched off, so that nothing runs unless the
// test drives it.
inline void ShowTexts(DiffWin& w, const QString& left, const QString& right) {
    w.txtBox(0)->SetText(left);
    w.txtBox(1)->SetText(right);
    w.txtBox(0)->SetScrollPosition(0);
    w.txtBox(1)->SetScrollPosition(0);
    w.Timer2()->RaiseAction();
    w.Timer1()->RaiseAction();
    w.Timer1()->SetMode(platform::Timer::ModeOff);
}

// A user's paste of text at the start of line.
inline void PasteAtLine(platform::TextArea& pane, int line, const QString& text) {
    const int start = pane.CharPosAtLineNum(line);
    pane.SetSelection(start, start);
    QApplication::clipboard()->setText(text);
    pane.Paste();
}

// The first and last pixel row (in the pane's own coordinates) at which the
// pane answers line's start offset, found by a plain scan over the pane's
// height; {-1, -1} when no row shows the line.
inline std::pair<int, int> RowsOfLine(const platform::TextArea& pane, int line) {
    const int start = pane.CharPosAtLineNum(line);
    int first = -1;
    int last = -1;
    for (int y = 0; y < pane.Height(); ++y) {
        if (pane.CharPosAtXY(4, y) != start)
            continue;
        if (first < 0)
            first = y;
        last = y;
    }
    return {first, last};
}

// A colour as a 16-bit picture stores it.
inline QRgb In16Bits(const QColor& colour) {
    QImage pixel(1, 1, QImage::Format_RGB16);
    pixel.fill(colour);
    return pixel.pixel(0, 0);
}

inline const QRgb kSame = In16Bits(QColor(0x99, 0xCC, 0xFF));
inline const QRgb kDifferent = In16Bits(QColor(0xFF, 0xCC, 0x00));

} // namespace comparison_test
