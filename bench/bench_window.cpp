// Times the comparison window's live work on large texts, offscreen: two
// texts of 100,000 lines that differ in about 5,000 blocks.
//   - compare after a one-line edit of the left pane,
//   - updateDiffCanvas after both panes have scrolled,
//   - one step of a live resize: the window one pixel wider or narrower, its
//     edge locks applied and adjustSize run through the Resizing event, which
//     lays the panes out and repaints the strip; and adjustSize alone, at an
//     unchanged size, where the panes keep their layout.
// Prints the median and the slowest of each, and the median number of minor
// page faults: on machines where touching fresh memory is slow these explain
// much of the time.
//
//   bench_window [ROUNDS]

#include <QApplication>
#include <QElapsedTimer>
#include <QClipboard>
#include <sys/resource.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "MemoryReuse.h"
#include "App.h"
#include "Startup.h"
#include "DiffWin.h"

struct DiffWinInspector {
    static void compare(DiffWin& w) { w.compare(); }
    static void updateDiffCanvas(DiffWin& w) { w.updateDiffCanvas(); }
    static size_t blockCount(const DiffWin& w) { return w.diffs.size(); }
};

namespace {

constexpr int kLines = 100000;
constexpr int kEvery = 20; // one changed line in kEvery: 5,000 blocks

QString makeText(bool changed) {
    QString text;
    text.reserve(kLines * 40);
    for (int i = 0; i < kLines; ++i) {
        const bool differs = changed && i % kEvery == kEvery / 2;
        text += QStringLiteral("%1 line %2 of the sample text\n")
                    .arg(differs ? QStringLiteral("changed") : QStringLiteral("common"))
                    .arg(i);
    }
    return text;
}

struct Figures {
    double median;
    double slowest;
    long pageFaults;
};

long minorPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Runs prepare (untimed) and then work (timed) rounds times; milliseconds.
Figures measure(int rounds, const std::function<void(int)>& prepare,
                const std::function<void()>& work) {
    std::vector<double> times;
    std::vector<long> faults;
    for (int round = 0; round < rounds; ++round) {
        prepare(round);
        const long faultsBefore = minorPageFaults();
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        faults.push_back(minorPageFaults() - faultsBefore);
    }
    std::sort(times.begin(), times.end());
    std::sort(faults.begin(), faults.end());
    return {times[times.size() / 2], times.back(), faults[faults.size() / 2]};
}

void print(const char* what, const Figures& f) {
    std::printf("%-42s median %7.2f ms   slowest %7.2f ms   page faults %6ld\n", what, f.median,
                f.slowest, f.pageFaults);
}

} // namespace

int main(int argc, char* argv[]) {
    KeepFreedMemoryForReuse(); // as the program does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    _InitFileTypes();
    const std::unique_ptr<App> app = _NewAppInstance(argc, argv);
    DiffWin& win = *DiffWin::Instance();
    QApplication::processEvents();

    win.txtBox(0)->SetText(makeText(false));
    win.txtBox(1)->SetText(makeText(true));
    // The benchmark drives the work itself.
    win.Timer1()->SetMode(platform::Timer::ModeOff);
    win.Timer2()->SetMode(platform::Timer::ModeOff);
    DiffWinInspector::compare(win);
    std::printf("%d lines per pane, %zu change blocks\n", kLines,
                DiffWinInspector::blockCount(win));

    platform::TextArea* left = win.txtBox(0);
    print("compare after a one-line edit",
          measure(
              rounds,
              [&](int round) {
                  const int at = left->CharPosAtLineNum(kLines / 2 + round);
                  left->SetSelection(at, at);
                  QApplication::clipboard()->setText(QStringLiteral("x"));
                  left->Paste();
                  win.Timer1()->SetMode(platform::Timer::ModeOff);
                  win.Timer2()->SetMode(platform::Timer::ModeOff);
              },
              [&] { DiffWinInspector::compare(win); }));

    print("updateDiffCanvas after a scroll", measure(
                                                 rounds,
                                                 [&](int round) {
                                                     const int line = (round * 7919) % kLines;
                                                     win.txtBox(0)->SetScrollPosition(line);
                                                     win.txtBox(1)->SetScrollPosition(line);
                                                 },
                                                 [&] { DiffWinInspector::updateDiffCanvas(win); }));

    int width = win.width();
    print("resize step (adjustSize)",
          measure(
              rounds, [&](int round) { width += round % 2 == 0 ? 1 : -1; },
              [&] { win.resize(width, win.height()); }));
    print("  of which adjustSize at an unchanged size",
          measure(
              rounds, [](int) {}, [&] { win.Event_Resizing(); }));
    return 0;
}
