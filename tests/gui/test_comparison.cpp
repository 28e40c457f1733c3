// The comparison window's comparison: the first comparison when it opens,
// the change blocks and navigation lists of known texts, the line arrays
// (every kind of line end, and characters that must not start a line), and
// the change debounce driven through its timers.

#include <QTextBlock>

#include "AppTestMain.h"
#include "ComparisonTestSupport.h"

using comparison_test::Block;
using comparison_test::Blocks;
using comparison_test::ShowTexts;

// Lets QTest columns and QFETCH carry a vector of blocks, as knownTexts_data and knownTexts do.
Q_DECLARE_METATYPE(std::vector<comparison_test::Block>)

namespace {

using platform::Timer;

// Tells a repaint by identity: a step counts as repainted only when the backdrop object after it
// is a different object from the one before, not when its pixels differ.
const void* Backdrop(const DiffWin& w) {
    return w.diffCanvas()->Backdrop().get();
}

// A user's edit: one character typed at the start of the line.
void TypeInto(platform::TextArea* pane, int line) {
    // Collapsing the selection at the line's start makes the key insert "*" rather than replace
    // selected text; a real key event goes through the same change handling as a user's typing, so
    // it starts the debounce.
    const int start = pane->CharPosAtLineNum(line);
    pane->SetSelection(start, start);
    QTest::keyClicks(pane, QStringLiteral("*"));
}

} // namespace

// QTest runs private slots in the order declared, and every slot works on the one shared window,
// so panes, timers and marks left by one test are what the next one starts from.
class ComparisonTest : public QObject {
    Q_OBJECT

private:
    // Taken from DiffWin::Instance once in initTestCase and never replaced.
    DiffWin* win_ = nullptr;

private slots:
    void initTestCase() {
        win_ = DiffWin::Instance();
        QVERIFY(QTest::qWaitForWindowExposed(win_));
    }

    // Run first, before any test changes the panes.
    void opensWithItsDefaultTextsCompared() {
        const std::vector<Block> expected = {{0, 2, 0, 0}, {5, 5, 3, 3}, {17, 19, 15, 17}};
        QCOMPARE(Blocks(*win_), expected);
        // The navigation lists hold the first line of each block on each side, in block order.
        QCOMPARE(DiffWinInspector::topsA(*win_), (std::vector<int32_t>{0, 5, 17}));
        QCOMPARE(DiffWinInspector::topsB(*win_), (std::vector<int32_t>{0, 3, 15}));
        QVERIFY(Backdrop(*win_));
        QCOMPARE(DiffWinInspector::dirty(*win_), false);
        // Timer1 repeating while Timer2 is off is the watching state that the debounce table
        // starts from.
        QCOMPARE(win_->Timer1()->Mode(), int(Timer::ModeMultiple));
        QCOMPARE(win_->Timer2()->Mode(), int(Timer::ModeOff));
    }

    void knownTexts_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<std::vector<Block>>("blocks");
        QTest::newRow("equal") << "a\nb\nc"
                               << "a\nb\nc" << std::vector<Block>{};
        QTest::newRow("one line changed") << "a\nb\nc"
                                          << "a\nX\nc" << std::vector<Block>{{1, 1, 1, 1}};
        QTest::newRow("lines only on the right")
            << "a\nb\ne"
            << "a\nb\nc\nd\ne" << std::vector<Block>{{2, -1, 2, 3}};
        QTest::newRow("lines only on the left, at the end")
            << "a\nb\nc"
            << "a" << std::vector<Block>{{1, 2, 1, -1}};
        QTest::newRow("two blocks")
            << "a\nb\nc\nd\ne"
            << "a\nx\ny\nb\nc\nj\ne" << std::vector<Block>{{1, -1, 1, 2}, {3, 3, 5, 5}};
        QTest::newRow("letter case counts") << "Abc\nd"
                                            << "abc\nd" << std::vector<Block>{{0, 0, 0, 0}};
        QTest::newRow("spaces count") << "a \nb"
                                      << "a\nb" << std::vector<Block>{{0, 0, 0, 0}};
        QTest::newRow("empty left text is one empty line")
            << ""
            << "a\nb" << std::vector<Block>{{0, 0, 0, 1}};
    }

    void knownTexts() {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(std::vector<Block>, blocks);
        ShowTexts(*win_, left, right);
        QCOMPARE(Blocks(*win_), blocks);
        std::vector<int32_t> topsA;
        std::vector<int32_t> topsB;
        // The expected navigation lists are derived from the blocks, so each row also checks that
        // they agree with the block starts.
        for (const Block& b : blocks) {
            topsA.push_back(b[0]);
            topsB.push_back(b[2]);
        }
        QCOMPARE(DiffWinInspector::topsA(*win_), topsA);
        QCOMPARE(DiffWinInspector::topsB(*win_), topsB);
    }

    // compare reads the panes and resets the remembered scroll positions; it
    // neither repaints nor clears the change mark.
    void compareLeavesRepaintAndMarkAlone() {
        const QStringList lines = comparison_test::NumberedLines(80);
        ShowTexts(*win_, comparison_test::Joined(lines), comparison_test::Joined(lines));
        // A Timer1 tick records the panes' scroll positions; the check below confirms 7 and 9 were
        // taken, so that their reset to 0 by compare can be seen.
        win_->txtBox(0)->SetScrollPosition(7);
        win_->txtBox(1)->SetScrollPosition(9);
        win_->Timer1()->RaiseAction();
        QCOMPARE(DiffWinInspector::scrolTop(*win_), (std::array<int32_t, 2>{7, 9}));
        TypeInto(win_->txtBox(1), 40);
        const void* before = Backdrop(*win_);

        // Called directly, without the timers, so any repaint or clearing of the mark could come
        // only from compare itself.
        DiffWinInspector::compare(*win_);
        QCOMPARE(Blocks(*win_), (std::vector<Block>{{40, 40, 40, 40}}));
        QCOMPARE(DiffWinInspector::scrolTop(*win_), (std::array<int32_t, 2>{0, 0}));
        QCOMPARE(DiffWinInspector::dirty(*win_), true);
        QCOMPARE(Backdrop(*win_), before);
    }

    // Element k of a pane's line array is the line that the pane numbers k:
    // with only line k changed on the right, the one block is (k, k, k, k),
    // and the pane's line k holds that line.
    void lineArrays_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QStringList>("lines");
        const QStringList three = {"one", "two", "three"};
        QTest::newRow("LF") << "one\ntwo\nthree" << three;
        QTest::newRow("CR") << "one\rtwo\rthree" << three;
        QTest::newRow("CR LF") << "one\r\ntwo\r\nthree" << three;
        QTest::newRow("mixed") << "one\r\ntwo\rthree\nfour"
                               << QStringList{"one", "two", "three", "four"};
        // Only CR LF is one line end: CR CR and LF CR each end two lines, leaving an empty line
        // between "one" and "two" and between "two" and "three".
        QTest::newRow("CR CR and LF CR are two line ends")
            << "one\r\rtwo\n\rthree" << QStringList{"one", "", "two", "", "three"};
        // A line end at the very end starts one more, empty line.
        QTest::newRow("final line end") << "one\ntwo\n" << QStringList{"one", "two", ""};
        QTest::newRow("no final line end") << "one\ntwo" << QStringList{"one", "two"};
        QTest::newRow("U+2028 inside a line")
            << QStringLiteral("one\u2028more\ntwo\nthree")
            << QStringList{QStringLiteral("one\u2028more"), "two", "three"};
        QTest::newRow("empty text") << "" << QStringList{""};
    }

    void lineArrays() {
        QFETCH(QString, left);
        QFETCH(QStringList, lines);
        for (int k = 0; k < lines.size(); ++k) {
            // Only line k differs, so the one block (k, k, k, k) shows that the left pane split
            // the input into the same lines as the list.
            QStringList changed = lines;
            changed[k] = QStringLiteral("changed");
            ShowTexts(*win_, left, comparison_test::Joined(changed));
            QCOMPARE(Blocks(*win_), (std::vector<Block>{{k, k, k, k}}));

            const platform::TextArea* pane = win_->txtBox(0);
            const QString text = pane->Text();
            const int start = pane->CharPosAtLineNum(k);
            QCOMPARE(text.mid(start, lines[k].size()), lines[k]);
            const int end = start + int(lines[k].size());
            // Whatever line end the input used, the test expects the pane's text to end each line
            // with LF or with the end of the text.
            QVERIFY2(end == text.size() || text.at(end) == QLatin1Char('\n'),
                     qPrintable(QStringLiteral("line %1").arg(k)));
        }
    }

    // Characters that end a line or a paragraph elsewhere stay inside their
    // line: the pane shows the line as one row of text, and the comparison
    // sees it as one line.
    void panesShowOneLinePerLine_data() {
        QTest::addColumn<QString>("c");
        QTest::newRow("U+2028 line separator") << QStringLiteral("\u2028");
        QTest::newRow("U+2029 paragraph separator") << QStringLiteral("\u2029");
        QTest::newRow("form feed") << QStringLiteral("\f");
        QTest::newRow("vertical tab") << QStringLiteral("\v");
        QTest::newRow("NEL") << QStringLiteral("\u0085");
    }

    void panesShowOneLinePerLine() {
        QFETCH(QString, c);
        const QString left = "zero\none" + c + "more\ntwo\nthree\nfour";
        const QString right = "zero\none" + c + "more\nTWO\nthree\nfour";
        ShowTexts(*win_, left, right);
        QCOMPARE(Blocks(*win_), (std::vector<Block>{{2, 2, 2, 2}}));

        const platform::TextArea* pane = win_->txtBox(0);
        QCOMPARE(pane->Text(), left);
        QCOMPARE(pane->CharPosAtLineNum(2), int(left.indexOf(QStringLiteral("two"))));
        const auto [top1, bottom1] = comparison_test::RowsOfLine(*pane, 1);
        const auto [top2, bottom2] = comparison_test::RowsOfLine(*pane, 2);
        const auto [top3, bottom3] = comparison_test::RowsOfLine(*pane, 3);
        QVERIFY(top1 > 0);
        QCOMPARE(top2, bottom1 + 1);
        QCOMPARE(top3, bottom2 + 1);
        QCOMPARE(bottom1 - top1, bottom2 - top2);
        QCOMPARE(bottom2 - top2, bottom3 - top3);
    }

    // Each step: an event, then the timers' modes, the change mark, the number
    // of change blocks in the window, and whether the strip got a new picture.
    // The left pane's lines 10, 12 and 14 are edited; every edit adds a block
    // once it is compared.
    void debounce() {
        enum Event { Tick, Timer2Fires, Edit10, Edit12, Edit14, ScrollLeftTo4, ScrollLeftTo8 };
        struct Step {
            const char* what;
            Event event;
            int timer1;
            int timer2;
            bool dirty;
            size_t blocks;
            bool repainted;
        };
        // Traced: an edit turns Timer1 off and starts Timer2 once; Timer2 firing turns the watch
        // back on but leaves the mark; only the next tick compares, giving 3 blocks and a new
        // picture. The comparison resets the remembered positions to 0 while the left pane sits at
        // 8, so the tick after it paints again, and the third finds nothing to do.
        const Step steps[] = {
            {"watching, nothing changed", Tick, Timer::ModeMultiple, Timer::ModeOff, false, 0,
             false},
            {"a scroll alone paints nothing", ScrollLeftTo4, Timer::ModeMultiple, Timer::ModeOff,
             false, 0, false},
            {"watching, a pane scrolled", Tick, Timer::ModeMultiple, Timer::ModeOff, false, 0,
             true},
            {"watching again", Tick, Timer::ModeMultiple, Timer::ModeOff, false, 0, false},
            {"edit: waiting", Edit10, Timer::ModeOff, Timer::ModeSingle, true, 0, false},
            {"edit while waiting", Edit12, Timer::ModeOff, Timer::ModeSingle, true, 0, false},
            {"scroll while waiting", ScrollLeftTo8, Timer::ModeOff, Timer::ModeSingle, true, 0,
             false},
            {"pause over: due", Timer2Fires, Timer::ModeMultiple, Timer::ModeOff, true, 0, false},
            {"edit while due: waiting again", Edit14, Timer::ModeOff, Timer::ModeSingle, true, 0,
             false},
            {"pause over: due", Timer2Fires, Timer::ModeMultiple, Timer::ModeOff, true, 0, false},
            {"due: compared and painted", Tick, Timer::ModeMultiple, Timer::ModeOff, false, 3,
             true},
            {"positions reset by the comparison: painted once more", Tick, Timer::ModeMultiple,
             Timer::ModeOff, false, 3, true},
            {"watching, nothing changed", Tick, Timer::ModeMultiple, Timer::ModeOff, false, 3,
             false},
        };

        const QString text = comparison_test::Joined(comparison_test::NumberedLines(60));
        ShowTexts(*win_, text, text);
        // Earlier tests may leave Timer1 in another mode, so the table starts from watching.
        win_->Timer1()->SetMode(Timer::ModeMultiple);
        for (const Step& step : steps) {
            const void* before = Backdrop(*win_);
            switch (step.event) {
            case Tick:
                win_->Timer1()->RaiseAction();
                break;
            case Timer2Fires:
                win_->Timer2()->RaiseAction();
                break;
            case Edit10:
                TypeInto(win_->txtBox(0), 10);
                break;
            case Edit12:
                TypeInto(win_->txtBox(0), 12);
                break;
            case Edit14:
                TypeInto(win_->txtBox(0), 14);
                break;
            case ScrollLeftTo4:
                win_->txtBox(0)->SetScrollPosition(4);
                break;
            case ScrollLeftTo8:
                win_->txtBox(0)->SetScrollPosition(8);
                break;
            }
            const QByteArray where = step.what;
            QVERIFY2(win_->Timer1()->Mode() == step.timer1, where);
            // A timer counts exactly when its mode is not off.
            QVERIFY2(win_->Timer1()->IsCounting() == (step.timer1 != Timer::ModeOff), where);
            QVERIFY2(win_->Timer2()->Mode() == step.timer2, where);
            QVERIFY2(win_->Timer2()->IsCounting() == (step.timer2 != Timer::ModeOff), where);
            QVERIFY2(DiffWinInspector::dirty(*win_) == step.dirty, where);
            QVERIFY2(DiffWinInspector::diffs(*win_).size() == step.blocks, where);
            QVERIFY2((Backdrop(*win_) != before) == step.repainted, where);
        }
    }

    // Typing keeps the watch off, so nothing is compared or painted until the
    // pause; then one tick compares the whole burst and later ticks do
    // nothing.
    void burstOfTypingComparesOnce() {
        // Short enough that typing at its end does not scroll the pane.
        const QString text = comparison_test::Joined(comparison_test::NumberedLines(10));
        ShowTexts(*win_, text, text);
        win_->Timer1()->SetMode(Timer::ModeMultiple);
        platform::TextArea* pane = win_->txtBox(1);
        pane->setFocus();
        pane->SetSelection(pane->Length(), pane->Length());
        const void* before = Backdrop(*win_);
        for (const Qt::Key key : {Qt::Key_X, Qt::Key_Y, Qt::Key_Z, Qt::Key_Return, Qt::Key_W}) {
            QTest::keyClick(pane, key);
            QCOMPARE(win_->Timer1()->Mode(), int(Timer::ModeOff));
            QVERIFY(!win_->Timer1()->IsCounting());
            QCOMPARE(win_->Timer2()->Mode(), int(Timer::ModeSingle));
            QVERIFY(DiffWinInspector::dirty(*win_));
        }
        QVERIFY(DiffWinInspector::diffs(*win_).empty());
        QCOMPARE(Backdrop(*win_), before);

        // Timer2 is raised first, ending the pause as in the debounce table, so the tick that
        // follows finds the change due and compares it.
        win_->Timer2()->RaiseAction();
        win_->Timer1()->RaiseAction();
        QCOMPARE(Blocks(*win_), (std::vector<Block>{{9, 9, 9, 10}}));
        const void* compared = Backdrop(*win_);
        QVERIFY(compared != before);
        // The pane never scrolled, so the reset positions match and these ticks repaint nothing,
        // unlike the tick after the comparison in debounce.
        for (int tick = 0; tick < 3; ++tick)
            win_->Timer1()->RaiseAction();
        QCOMPARE(Backdrop(*win_), compared);
        QVERIFY(!DiffWinInspector::dirty(*win_));
    }
};

PARAVUE_APP_TEST_MAIN(ComparisonTest)
#include "test_comparison.moc"
