// The indicator strip: the rows that the halving search finds for line
// edges, and the picture read back from the strip: its size and depth, the
// agreeing colour, a block's edges on the rows of its lines, the tips of
// the triangles of one-sided blocks, and blocks above or below the view,
// which are not drawn when they are out of view in both panes.

#include <QPainter>
#include <QTextBlock>

#include "AppTestMain.h"
#include "ComparisonTestSupport.h"
#include "StripGeometry.h"

using comparison_test::Joined;
using comparison_test::kDifferent;
using comparison_test::kSame;
using comparison_test::NumberedLines;
using comparison_test::RowsOfLine;
using comparison_test::ShowTexts;

namespace {

constexpr int kStripWidth = 60;
constexpr int kPaneHeight = 402;

// The row at which the straight edge from (0, y0) to (stripWidth, y1)
// crosses the middle of column x.
double EdgeAt(int y0, int y1, int x) {
    return y0 + (y1 - y0) * (x + 0.5) / kStripWidth;
}

// The strip drawn from every block, each one probed in both panes; the
// window draws only the blocks that can paint and must give these pixels.
QImage EveryBlockDrawn(DiffWin& w) {
    QImage picture(w.diffCanvas()->Width(), w.diffCanvas()->Height(), QImage::Format_RGB16);
    picture.fill(QColor::fromRgb(kSame));
    QPainter g(&picture);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor::fromRgb(kDifferent));
    const auto row = [&w](int pane, int32_t line, bool topEdge) {
        return StripGeometry::yPosOfLine(*w.txtBox(pane), line, topEdge);
    };
    for (const ZemloDiff::Difference& block : DiffWinInspector::diffs(w)) {
        const int leftTop = row(0, block.DeletedStart(), true);
        const int leftBottom = block.DeletedEnd() >= 0 ? row(0, block.DeletedEnd(), false) : leftTop;
        const int rightTop = row(1, block.AddedStart(), true);
        const int rightBottom =
            block.AddedEnd() >= 0 ? row(1, block.AddedEnd(), false) : rightTop;
        if (leftTop <= leftBottom && rightTop <= rightBottom) {
            const QPoint corners[4] = {{0, leftTop},
                                       {0, leftBottom},
                                       {picture.width(), rightBottom},
                                       {picture.width(), rightTop}};
            g.drawPolygon(corners, 4);
        }
    }
    return picture;
}

} // namespace

class StripTest : public QObject {
    Q_OBJECT

private:
    DiffWin* win_ = nullptr;

    QImage Picture() const { return *win_->diffCanvas()->Backdrop(); }

    // Checks one pixel; where names the check in a failure.
    static bool Is(const QImage& picture, int x, int y, QRgb colour, const char* where) {
        const bool ok = picture.pixel(x, y) == colour;
        if (!ok)
            qWarning("%s: pixel (%d, %d) is %08x", where, x, y, picture.pixel(x, y));
        return ok;
    }

    // Scrolls the panes and repaints the strip as the 100-ms watch does.
    void ScrollTo(int left, int right) {
        win_->txtBox(0)->SetScrollPosition(left);
        win_->txtBox(1)->SetScrollPosition(right);
        win_->Timer1()->RaiseAction();
    }

private slots:
    void initTestCase() {
        win_ = DiffWin::Instance();
        QVERIFY(QTest::qWaitForWindowExposed(win_));
        QCOMPARE(win_->txtBox(0)->Height(), kPaneHeight);
        QCOMPARE(win_->txtBox(1)->Height(), kPaneHeight);
    }

    // Panes scrolled to line 50 of 200.
    void lineEdges_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("topEdge");
        QTest::addColumn<int>("expected"); // -1: the line's first row; -2: its last row
        QTest::newRow("visible line, top") << 55 << true << -1;
        QTest::newRow("visible line, bottom") << 55 << false << -2;
        QTest::newRow("first visible line, top") << 50 << true << -1;
        QTest::newRow("first visible line, bottom") << 50 << false << -2;
        QTest::newRow("above the view, top") << 10 << true << 4;
        QTest::newRow("above the view, bottom") << 49 << false << 4;
        QTest::newRow("first line of the text, above the view") << 0 << true << 4;
        QTest::newRow("below the view, top") << 150 << true << 398;
        QTest::newRow("below the view, bottom") << 199 << false << 398;
    }

    void lineEdges() {
        QFETCH(int, line);
        QFETCH(bool, topEdge);
        QFETCH(int, expected);
        const QString text = Joined(NumberedLines(200));
        ShowTexts(*win_, text, text);
        ScrollTo(50, 50);
        const auto [first, last] = RowsOfLine(*win_->txtBox(0), line);
        if (expected == -1)
            expected = first;
        if (expected == -2)
            expected = last;
        QVERIFY(expected >= 0);
        QCOMPARE(StripGeometry::yPosOfLine(*win_->txtBox(0), line, topEdge), expected);
    }

    // Below an empty last line the pane answers that line's start on every
    // row, so its bottom edge is found at the walk's limit.
    void bottomOfAnEmptyLastLine() {
        ShowTexts(*win_, QStringLiteral("a\nb\n"), QStringLiteral("a\nb\n"));
        QCOMPARE(StripGeometry::yPosOfLine(*win_->txtBox(0), 2, false), 100000);
        QCOMPARE(StripGeometry::yPosOfLine(*win_->txtBox(0), 2, true),
                 RowsOfLine(*win_->txtBox(0), 2).first);
    }

    // Lines typed above a block move it: after the comparison the pane's line
    // offsets and the block's rows are those of the edited text.
    void stripFollowsAnEditThatAddsLines() {
        QStringList right = NumberedLines(40);
        right[20] = QStringLiteral("other 20");
        ShowTexts(*win_, Joined(NumberedLines(40)), Joined(right));
        const int rowBefore = StripGeometry::yPosOfLine(*win_->txtBox(0), 20, true);

        platform::TextArea* left = win_->txtBox(0);
        comparison_test::PasteAtLine(*left, 5, QStringLiteral("new\nnew\n"));
        win_->Timer2()->RaiseAction();
        win_->Timer1()->RaiseAction();
        QCOMPARE(comparison_test::Blocks(*win_),
                 (std::vector<comparison_test::Block>{{5, 6, 5, -1}, {22, 22, 20, 20}}));

        const QString text = left->Text();
        int offset = 0;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int k = 0; k < lines.size(); ++k) {
            QCOMPARE(left->CharPosAtLineNum(k), offset);
            offset += int(lines[k].size()) + 1;
        }
        const int rowAfter = StripGeometry::yPosOfLine(*win_->txtBox(0), 22, true);
        QCOMPARE(rowAfter, RowsOfLine(*left, 22).first);
        QVERIFY(rowAfter > rowBefore);
        QVERIFY(Is(Picture(), 0, rowAfter, kDifferent, "moved block"));
    }

    void equalTextsPaintThePlainColour() {
        const QString text = Joined(NumberedLines(50));
        ShowTexts(*win_, text, text);
        const QImage picture = Picture();
        QCOMPARE(picture.size(), QSize(kStripWidth, kPaneHeight));
        QCOMPARE(picture.format(), QImage::Format_RGB16);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                QVERIFY(Is(picture, x, y, kSame, "equal texts"));
    }

    // Lines 3 and 4 differ on both sides: the block spans their rows across
    // the whole strip.
    void blockOnTheRowsOfItsLines() {
        QStringList right = NumberedLines(20);
        right[3] = QStringLiteral("other 3");
        right[4] = QStringLiteral("other 4");
        ShowTexts(*win_, Joined(NumberedLines(20)), Joined(right));
        QCOMPARE(comparison_test::Blocks(*win_),
                 (std::vector<comparison_test::Block>{{3, 4, 3, 4}}));
        const int top = RowsOfLine(*win_->txtBox(0), 3).first;
        const int bottom = RowsOfLine(*win_->txtBox(0), 4).second;
        QCOMPARE(RowsOfLine(*win_->txtBox(1), 3).first, top);
        QVERIFY(top > 0 && bottom > top + 10);

        const QImage picture = Picture();
        for (int x : {0, kStripWidth / 2, kStripWidth - 1}) {
            QVERIFY(Is(picture, x, top - 1, kSame, "line 2"));
            QVERIFY(Is(picture, x, top, kDifferent, "top row of line 3"));
            QVERIFY(Is(picture, x, bottom - 1, kDifferent, "line 4"));
            QVERIFY(Is(picture, x, bottom + 1, kSame, "line 5"));
        }
    }

    // Lines only on one side: a triangle whose tip sits at the top edge of the
    // line before which they stand on the other side.
    void oneSidedBlocksAreTriangles_data() {
        QTest::addColumn<bool>("onlyRight");
        QTest::newRow("lines only in the right pane") << true;
        QTest::newRow("lines only in the left pane") << false;
    }

    void oneSidedBlocksAreTriangles() {
        QFETCH(bool, onlyRight);
        QStringList longer = NumberedLines(20);
        longer.insert(5, QStringLiteral("extra 1"));
        longer.insert(6, QStringLiteral("extra 2"));
        const QString shorter = Joined(NumberedLines(20));
        ShowTexts(*win_, onlyRight ? shorter : Joined(longer),
                  onlyRight ? Joined(longer) : shorter);
        const comparison_test::Block block =
            onlyRight ? comparison_test::Block{5, -1, 5, 6} : comparison_test::Block{5, 6, 5, -1};
        QCOMPARE(comparison_test::Blocks(*win_), (std::vector<comparison_test::Block>{block}));

        // Both panes show line 5 on the same rows; the lines present on one
        // side only are lines 5 and 6 there.
        platform::TextArea* longPane = win_->txtBox(onlyRight ? 1 : 0);
        const int tip = RowsOfLine(*win_->txtBox(onlyRight ? 0 : 1), 5).first;
        QCOMPARE(RowsOfLine(*longPane, 5).first, tip);
        const int bottom = RowsOfLine(*longPane, 6).second;
        const int tipColumn = onlyRight ? 0 : kStripWidth - 1;
        const int wideColumn = onlyRight ? kStripWidth - 1 : 0;

        const QImage picture = Picture();
        for (int x : {0, kStripWidth / 2, kStripWidth - 1})
            QVERIFY(Is(picture, x, tip - 1, kSame, "above the block"));
        QVERIFY(Is(picture, wideColumn, tip, kDifferent, "wide side, first row"));
        QVERIFY(Is(picture, wideColumn, bottom - 1, kDifferent, "wide side, last row"));
        QVERIFY(Is(picture, wideColumn, bottom + 1, kSame, "wide side, below"));
        QVERIFY(Is(picture, tipColumn, tip + 2, kSame, "beside the tip"));
        const int half = int(EdgeAt(tip, bottom, kStripWidth / 2));
        QVERIFY(Is(picture, kStripWidth / 2, half - 2, kDifferent, "middle, inside"));
        QVERIFY(Is(picture, kStripWidth / 2, half + 2, kSame, "middle, outside"));
    }

    // A block out of the left pane's view is drawn from row 4 (above it) or
    // row 398 (below it) to its lines in the right pane.
    void blocksOutOfView_data() {
        QTest::addColumn<int>("leftScroll");
        QTest::addColumn<int>("row");
        QTest::newRow("above the view") << 130 << 4;
        QTest::newRow("below the view") << 0 << 398;
    }

    void blocksOutOfView() {
        QFETCH(int, leftScroll);
        QFETCH(int, row);
        QStringList right = NumberedLines(200);
        right[100] = QStringLiteral("other 100");
        ShowTexts(*win_, Joined(NumberedLines(200)), Joined(right));
        ScrollTo(leftScroll, 95);
        QCOMPARE(StripGeometry::yPosOfLine(*win_->txtBox(0), 100, true), row);
        QCOMPARE(StripGeometry::yPosOfLine(*win_->txtBox(0), 100, false), row);
        const auto [top, bottom] = RowsOfLine(*win_->txtBox(1), 100);
        QVERIFY(top > 0);

        // Both edges run from the row at the left side to the line's rows at the
        // right side.
        const QImage picture = Picture();
        for (int x : {kStripWidth / 2, kStripWidth - 1}) {
            const double upper = EdgeAt(row, top, x);
            const double lower = EdgeAt(row, bottom, x);
            QVERIFY(Is(picture, x, int(upper) + 1, kDifferent, "inside, near the upper edge"));
            QVERIFY(Is(picture, x, int(lower) - 1, kDifferent, "inside, near the lower edge"));
            QVERIFY(Is(picture, x, int(upper) - 2, kSame, "above the upper edge"));
            QVERIFY(Is(picture, x, int(lower) + 2, kSame, "below the lower edge"));
        }
    }

    // Lines 40 to 60 differ on both sides, the panes scrolled to line 50: the
    // block begins above the view and runs from row 4 to the bottom of line 60.
    void longBlockFromAboveTheView() {
        QStringList right = NumberedLines(200);
        for (int line = 40; line <= 60; ++line)
            right[line] = QStringLiteral("other %1").arg(line);
        ShowTexts(*win_, Joined(NumberedLines(200)), Joined(right));
        ScrollTo(50, 50);
        QCOMPARE(comparison_test::Blocks(*win_),
                 (std::vector<comparison_test::Block>{{40, 60, 40, 60}}));
        const int bottom = RowsOfLine(*win_->txtBox(0), 60).second;
        QVERIFY(bottom > 100);

        const QImage picture = Picture();
        for (int x : {0, kStripWidth / 2, kStripWidth - 1}) {
            QVERIFY(Is(picture, x, 3, kSame, "above the first probed row"));
            QVERIFY(Is(picture, x, 4, kDifferent, "first probed row"));
            QVERIFY(Is(picture, x, bottom - 1, kDifferent, "line 60"));
            QVERIFY(Is(picture, x, bottom + 1, kSame, "line 61"));
        }
    }

    // Out of view on both sides: all four corners on row 4, or on row 398,
    // so the polygon is flat and the strip stays plain; neither block is
    // drawn at all.
    void blocksOutOfViewOnBothSides() {
        QStringList right = NumberedLines(200);
        right[10] = QStringLiteral("other 10");
        right[150] = QStringLiteral("other 150");
        ShowTexts(*win_, Joined(NumberedLines(200)), Joined(right));
        ScrollTo(60, 60);
        for (int pane : {0, 1}) {
            for (bool topEdge : {true, false}) {
                QCOMPARE(StripGeometry::yPosOfLine(*win_->txtBox(pane), 10, topEdge), 4);
                QCOMPARE(StripGeometry::yPosOfLine(*win_->txtBox(pane), 150, topEdge), 398);
            }
        }
        QVERIFY(StripGeometry::blocksThatPaint(DiffWinInspector::diffs(*win_), *win_->txtBox(0),
                                               *win_->txtBox(1))
                    .empty());
        const QImage picture = Picture();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                QVERIFY(Is(picture, x, y, kSame, "both out of view"));
    }

    // Blocks of every kind all along both texts (changed lines, lines on one
    // side only, at the very start and after the last line), the panes
    // scrolled apart in every direction: blocks out of view on opposite
    // sides cross the strip, those out of view on one side run to its edge.
    void stripEqualsEveryBlockDrawn() {
        const QStringList left = NumberedLines(400);
        QStringList right = left;
        for (int line = 390; line >= 0; line -= 13) {
            switch (line / 13 % 3) {
            case 0:
                right[line] = QStringLiteral("other %1").arg(line);
                break;
            case 1:
                right.removeAt(line);
                break;
            default:
                right.insert(line, QStringLiteral("added %1").arg(line));
                break;
            }
        }
        right.prepend(QStringLiteral("added first"));
        right << QStringLiteral("added last");
        ShowTexts(*win_, Joined(left), Joined(right));
        QVERIFY(comparison_test::Blocks(*win_).size() > 30);

        for (int leftScroll : {0, 12, 100, 180, 260, 390}) {
            for (int rightScroll : {0, 12, 100, 190, 270, 395}) {
                ScrollTo(leftScroll, rightScroll);
                QVERIFY2(Picture() == EveryBlockDrawn(*win_),
                         qPrintable(QStringLiteral("left at %1, right at %2")
                                        .arg(win_->txtBox(0)->ScrollPosition())
                                        .arg(win_->txtBox(1)->ScrollPosition())));
            }
        }
    }
};

PARAVUE_APP_TEST_MAIN(StripTest)
#include "test_strip.moc"
