// Navigation: the four buttons under the strip and the mouse wheel move
// both panes; the strip follows at the next tick of the 100-ms watch.

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include "AppTestMain.h"
#include "ComparisonTestSupport.h"

using comparison_test::Joined;
using comparison_test::NumberedLines;
using comparison_test::ShowTexts;

namespace {

// 300 lines on the left, 310 on the right, with change blocks that start at
// left lines 5, 30 and 80 and right lines 5, 32 and 90.
std::pair<QString, QString> ThreeBlocks() {
    const QStringList left = NumberedLines(300);
    QStringList right = left.mid(0, 5);
    right << "right 5a"
          << "right 5b"
          << "right 5c";
    right << left.mid(6, 24);
    for (int i = 0; i < 9; ++i)
        right << QStringLiteral("right 30-%1").arg(i);
    right << left.mid(31, 49);
    right << "right 80";
    right << left.mid(81);
    return {Joined(left), Joined(right)};
}

int MaximumScroll(const platform::TextArea* pane) {
    return pane->verticalScrollBar()->maximum();
}

} // namespace

class NavigationTest : public QObject {
    Q_OBJECT

private:
    DiffWin* win_ = nullptr;

    std::pair<int, int> Positions() const {
        return {win_->txtBox(0)->ScrollPosition(), win_->txtBox(1)->ScrollPosition()};
    }

    void Press(platform::BevelButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    void TurnWheel(QWidget* over, int angle) {
        const QPointF at(over->width() / 2.0, over->height() / 2.0);
        QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &event);
    }

private slots:
    void initTestCase() {
        win_ = DiffWin::Instance();
        QVERIFY(QTest::qWaitForWindowExposed(win_));
        QCOMPARE(win_->txtBox(0)->Height(), 402);
    }

    void init() {
        const auto [left, right] = ThreeBlocks();
        ShowTexts(*win_, left, right);
    }

    // Lead-in 10 at the design height: jump positions -5, 20, 70 on the left
    // and -5, 22, 80 on the right.
    void presses() {
        QCOMPARE(comparison_test::Blocks(*win_),
                 (std::vector<comparison_test::Block>{
                     {5, 5, 5, 7}, {30, 30, 32, 40}, {80, 80, 90, 90}}));
        struct Step {
            const char* what;
            platform::BevelButton* button;
            int left;
            int right;
        };
        const Step steps[] = {
            {"Next from the top passes over the first block", win_->NextBtn(), 20, 22},
            {"Next", win_->NextBtn(), 70, 80},
            {"Next past the last block stays there", win_->NextBtn(), 70, 80},
            {"Prev", win_->PrevBtn(), 20, 22},
            {"Prev to the first block, shown from the top", win_->PrevBtn(), 0, 0},
            {"Next", win_->NextBtn(), 20, 22},
            {"Top", win_->TopBtn(), 0, 0},
        };
        for (const Step& step : steps) {
            Press(step.button);
            QVERIFY2(Positions() == std::make_pair(step.left, step.right), step.what);
        }
    }

    // Prev and Next look at the left pane's top line only.
    void searchesFollowTheLeftPane() {
        win_->txtBox(0)->SetScrollPosition(50);
        win_->txtBox(1)->SetScrollPosition(3);
        Press(win_->PrevBtn());
        QCOMPARE(Positions(), std::make_pair(20, 22));
        win_->txtBox(0)->SetScrollPosition(50);
        win_->txtBox(1)->SetScrollPosition(200);
        Press(win_->NextBtn());
        QCOMPARE(Positions(), std::make_pair(70, 80));
    }

    // The lead-in is the left pane's height over 40: 12 lines at 480 pixels.
    void leadInFollowsThePaneHeight() {
        const QSize size = win_->size();
        win_->resize(size.width(), size.height() + 78);
        QCOMPARE(win_->txtBox(0)->Height(), 480);
        Press(win_->NextBtn());
        const auto positions = Positions();
        win_->resize(size);
        QCOMPARE(positions, std::make_pair(18, 20));
    }

    // A button only scrolls; the watch repaints the strip at its next tick.
    void theStripFollowsAtTheNextTick() {
        const void* before = win_->diffCanvas()->Backdrop().get();
        Press(win_->NextBtn());
        QCOMPARE(win_->diffCanvas()->Backdrop().get(), before);
        win_->Timer1()->RaiseAction();
        QVERIFY(win_->diffCanvas()->Backdrop().get() != before);
    }

    // Each pane goes to its own end.
    void bottom() {
        const QStringList lines = NumberedLines(100);
        ShowTexts(*win_, Joined(lines), Joined(lines.mid(0, 10)));
        Press(win_->BtmBtn());
        QVERIFY(MaximumScroll(win_->txtBox(0)) > 0);
        QCOMPARE(Positions(),
                 std::make_pair(MaximumScroll(win_->txtBox(0)), MaximumScroll(win_->txtBox(1))));
    }

    // Without change blocks Next goes to the end and Prev to the beginning.
    void noBlocks() {
        const QString text = Joined(NumberedLines(100));
        ShowTexts(*win_, text, text);
        QVERIFY(DiffWinInspector::topsA(*win_).empty());
        win_->txtBox(0)->SetScrollPosition(30);
        win_->txtBox(1)->SetScrollPosition(30);
        Press(win_->NextBtn());
        const int end = MaximumScroll(win_->txtBox(0));
        QVERIFY(end > 30);
        QCOMPARE(Positions(), std::make_pair(end, end));
        Press(win_->PrevBtn());
        QCOMPARE(Positions(), std::make_pair(0, 0));
    }

    // Over the strip the wheel moves both panes by its lines, also when one
    // of them is already at its end; over a pane it moves that pane alone.
    void wheel() {
        const int lines = QApplication::wheelScrollLines();
        QVERIFY(lines > 0);
        win_->txtBox(0)->SetScrollPosition(10);
        win_->txtBox(1)->SetScrollPosition(20);
        TurnWheel(win_->diffCanvas(), -120); // one notch down
        QCOMPARE(Positions(), std::make_pair(10 + lines, 20 + lines));
        TurnWheel(win_->diffCanvas(), 120);
        QCOMPARE(Positions(), std::make_pair(10, 20));

        const int end = MaximumScroll(win_->txtBox(0));
        win_->txtBox(0)->SetScrollPosition(end);
        TurnWheel(win_->diffCanvas(), -120);
        QCOMPARE(Positions(), std::make_pair(end, 20 + lines));

        win_->txtBox(0)->SetScrollPosition(10);
        win_->txtBox(1)->SetScrollPosition(20);
        TurnWheel(win_->txtBox(0)->viewport(), -120);
        QVERIFY(win_->txtBox(0)->ScrollPosition() > 10);
        QCOMPARE(win_->txtBox(1)->ScrollPosition(), 20);
    }
};

PARAVUE_APP_TEST_MAIN(NavigationTest)
#include "test_navigation.moc"
