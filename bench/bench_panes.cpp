// What a user waits for with large texts in the panes, for one or more builds
// of the program side by side, next to cat of the same files. Drives the real
// program from outside, as a user would: starts it with files, watches its
// strip on the screen, gives input through XTEST and reads the program's CPU
// time and peak memory (VmHWM) from /proc. Needs an X server without a window
// manager; bench_panes.sh provides one.
//
//   bench_panes FIXTURE_DIR PARAVUE...
//
// With BENCH_ROUNDS=N in the environment only the starts with large files are
// timed, each N times, cat and the builds in turn within every round, and
// their medians are printed with their ratios to cat and to the first build.
// With BENCH_CASES=strip only the strip cases run, with BENCH_CASES=load all
// others, with any other value the cases (or with BENCH_ROUNDS the starts)
// whose first row holds it. Each case makes its files just before it runs.
//
// "shown" is the time from the start of the program until its strip shows the
// files' comparison (the designed pause of about 0.6 s before a comparison
// included): every pair agrees in its first lines, which the strip then
// paints all light blue, while the default texts shown at start differ right
// at the top. The peak is read half a second later.

#include <X11/keysym.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "panes/Fixtures.h"
#include "panes/Process.h"
#include "panes/Strip.h"
#include "panes/XSession.h"

namespace {

using Clock = std::chrono::steady_clock;
using Picture = bool (*)(const Image&);

constexpr double kLaunchTimeout = 300;
constexpr double kAnswerTimeout = 30;
constexpr int kRounds = 10;

// The comparison window's design, relative to the strip: each pane is 286
// pixels wide beside it, and the left pane's encoding button (184 by 22) ends
// 1 pixel left of it, 25 pixels above it.
constexpr int kPaneWidth = 286;
constexpr Rect kEncodingButton{-185, -25, 184, 22};
// A point inside the first lines of a pane, and one inside its first line.
constexpr int kHeadRow = 45;
constexpr int kFirstLineRow = 12;
// Between the title groups above the strip: a spot of the window without a
// help tag, where the pointer rests so that no help tag covers a watched part.
constexpr int kRestAboveStrip = 30;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

Clock::time_point After(double seconds) {
    return Clock::now() +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

void Pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename... Args> std::string Format(const char* format, Args... args) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// A start: seconds until the comparison showed, and the peak memory then.
struct Shown {
    double seconds;
    double megabytes;
};

std::string ShownCell(Shown shown) {
    return Format("%6.2f s %6.0f MB", shown.seconds, shown.megabytes);
}

// Each program gets a runtime folder of its own, so that a start never hands
// its files to a program of an earlier case.
void FreshRuntimeFolder(const std::string& fixtures) {
    static int count = 0;
    const std::string folder = fixtures + "/runtime-" + std::to_string(++count);
    mkdir(folder.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

// The program's comparison window once its strip is painted.
struct ComparisonWindow {
    WindowId id;
    Rect strip; // in the window's coordinates

    Rect LeftPane() const { return {strip.x - kPaneWidth, strip.y, kPaneWidth, strip.height}; }
    Rect RightPane() const { return {strip.x + strip.width, strip.y, kPaneWidth, strip.height}; }
};

void RestPointer(XSession& x, const ComparisonWindow& window) {
    const Rect at = x.Geometry(window.id);
    x.MovePointer(at.x + window.strip.x + window.strip.width / 2,
                  at.y + window.strip.y - kRestAboveStrip);
}

ComparisonWindow WaitForStrip(const XSession& x, Process& program, Clock::time_point deadline) {
    while (Clock::now() < deadline && program.Running()) {
        for (WindowId id : x.Windows(program.Id()))
            if (const std::optional<Rect> found = strip::Find(x, id))
                return {id, *found};
        Pause(0.002);
    }
    throw std::runtime_error(program.Running() ? "no strip on the screen" : "the program ended");
}

void WaitForPicture(const XSession& x, Process& program, const ComparisonWindow& window,
                    Picture shows, Clock::time_point deadline) {
    while (Clock::now() < deadline && program.Running()) {
        if (shows(x.Grab(window.id, window.strip)))
            return;
        Pause(0.002);
    }
    throw std::runtime_error(program.Running() ? "the strip never showed the comparison"
                                               : "the program ended");
}

// Seconds from since until a part of the window no longer shows before; none
// when that takes longer than kAnswerTimeout.
std::optional<double> WaitForChange(const XSession& x, const ComparisonWindow& window,
                                    const Rect& part, const Image& before,
                                    Clock::time_point since) {
    while (Since(since) < kAnswerTimeout) {
        if (x.Grab(window.id, part) != before)
            return Since(since);
        Pause(0.0005);
    }
    return std::nullopt;
}

// A step the program did not answer in time: a figure, not a fault of the run.
struct NoAnswer : std::runtime_error {
    using std::runtime_error::runtime_error;
};

double Answer(std::optional<double> seconds, const char* what) {
    if (!seconds)
        throw NoAnswer(Format("no answer to %s within %.0f s", what, kAnswerTimeout));
    return *seconds;
}

// The program's CPU time per second while nothing is asked of it.
double IdleRate(const Process& program, double seconds) {
    const double before = program.CpuSeconds();
    Pause(seconds);
    return (program.CpuSeconds() - before) / seconds;
}

struct Launched {
    std::unique_ptr<Process> program;
    ComparisonWindow window;
    Shown shown;
};

Launched Launch(const XSession& x, const std::string& fixtures, const std::string& paravue,
                const std::vector<std::string>& files, Picture shows) {
    FreshRuntimeFolder(fixtures);
    const Clock::time_point start = Clock::now();
    auto program = std::make_unique<Process>(paravue, files);
    const Clock::time_point deadline = After(kLaunchTimeout);
    const ComparisonWindow window = WaitForStrip(x, *program, deadline);
    WaitForPicture(x, *program, window, shows, deadline);
    const double seconds = Since(start);
    Pause(0.5); // anything that still follows the comparison
    const double megabytes = program->PeakMegabytes();
    return {std::move(program), window, {seconds, megabytes}};
}

// One character typed into the first lines of the left pane, then taken back,
// in turn: the CPU the program uses from after the key's own handling until
// the strip shows the new comparison (the comparison and the strip's repaint),
// less what it uses at rest.
std::string EditCell(XSession& x, Process& program, const ComparisonWindow& window) {
    const Rect at = x.Geometry(window.id);
    const Rect pane = window.LeftPane();
    x.Click(at.x + pane.x + 120, at.y + pane.y + kHeadRow);
    RestPointer(x, window);
    Pause(1.0);
    const double idle = IdleRate(program, 2.0);
    std::vector<double> cpu;
    for (int round = 0; round < kRounds; ++round) {
        const Image before = x.Grab(window.id, window.strip);
        const Clock::time_point typed = Clock::now();
        x.Key(round % 2 == 0 ? XK_x : XK_BackSpace);
        Pause(0.25); // the key is handled; the pause before the comparison runs on
        const double start = program.CpuSeconds();
        const Clock::time_point from = Clock::now();
        Answer(WaitForChange(x, window, window.strip, before, typed), "an edit");
        Pause(0.15);
        cpu.push_back(program.CpuSeconds() - start - idle * Since(from));
    }
    return Format("%8.1f ms CPU", Median(cpu) * 1000);
}

// Keys typed at the end of a pane at ten a second, as a brisk typist does:
// the CPU per key while typing (the comparison that follows the pause
// excluded, less the CPU at rest), then the seconds from the last key until
// the program is back at rest, that comparison included.
struct Typing {
    double cpuPerKey;
    double settle;
};

Typing TypeAtEnd(XSession& x, Process& program, const ComparisonWindow& window, const Rect& pane) {
    constexpr int kKeys = 30;
    constexpr double kKeyGap = 0.1;
    constexpr double kRestSlice = 0.05;
    const Rect at = x.Geometry(window.id);
    x.Click(at.x + pane.x + 120, at.y + pane.y + kHeadRow);
    x.Key(XK_End, XK_Control_L);
    RestPointer(x, window);
    Pause(1.5);
    const double idle = IdleRate(program, 2.0);
    const double start = program.CpuSeconds();
    const Clock::time_point from = Clock::now();
    for (int key = 0; key < kKeys; ++key) {
        x.Key(key % 2 == 0 ? XK_x : XK_BackSpace);
        Pause(kKeyGap);
    }
    // The comparison waits half a second after the last key, so what is
    // used until then is the keys' own.
    const double typed = program.CpuSeconds() - start - idle * Since(from);
    const Clock::time_point last = Clock::now();
    // At rest once a slice of time after the comparison's pause costs no
    // more than twice the rate at rest.
    double settle = 0;
    for (Pause(0.6); Since(last) < kAnswerTimeout;) {
        const double before = program.CpuSeconds();
        Pause(kRestSlice);
        if ((program.CpuSeconds() - before) / kRestSlice <= std::max(2 * idle, 0.05)) {
            settle = Since(last) - kRestSlice;
            break;
        }
    }
    return {typed / kKeys, settle};
}

// Typing at the end of the 200k-line left pane and of the 200-line right
// pane, in turn over the rounds, in one program.
void TypingCells(XSession& x, Process& program, const ComparisonWindow& window,
                 std::vector<std::string>& cells) {
    constexpr int kTypingRounds = 4;
    std::vector<double> bigKey, smallKey, bigSettle, smallSettle;
    for (int round = 0; round < kTypingRounds; ++round) {
        const Typing big = TypeAtEnd(x, program, window, window.LeftPane());
        const Typing small = TypeAtEnd(x, program, window, window.RightPane());
        bigKey.push_back(big.cpuPerKey);
        bigSettle.push_back(big.settle);
        smallKey.push_back(small.cpuPerKey);
        smallSettle.push_back(small.settle);
    }
    cells.push_back(Format("%6.2f ms / %.2f ms: %.2fx", Median(bigKey) * 1000,
                           Median(smallKey) * 1000, Median(bigKey) / Median(smallKey)));
    cells.push_back(Format("%6.2f s / %.2f s", Median(bigSettle), Median(smallSettle)));
}

// Times until a step shows on the screen and the CPU the program uses for it
// (what follows the step within a quarter second included, less the CPU at
// rest); median and slowest over the rounds.
std::string StepCell(XSession& x, Process& program, const ComparisonWindow& window,
                     const Rect& watched, const char* what,
                     const std::function<void(int round)>& step) {
    const double idle = IdleRate(program, 2.0);
    std::vector<double> answers, cpu;
    for (int round = 0; round < kRounds; ++round) {
        const Image before = x.Grab(window.id, watched);
        const double start = program.CpuSeconds();
        const Clock::time_point from = Clock::now();
        step(round);
        answers.push_back(Answer(WaitForChange(x, window, watched, before, from), what));
        Pause(0.25);
        cpu.push_back(program.CpuSeconds() - start - idle * Since(from));
    }
    return Format("%6.1f ms (max %.1f; CPU %.1f)", Median(answers) * 1000,
                  *std::max_element(answers.begin(), answers.end()) * 1000, Median(cpu) * 1000);
}

// The wheel over the left pane, down and up in turn; the caret waits in the
// right pane, away from the watched part.
std::string ScrollCell(XSession& x, Process& program, const ComparisonWindow& window) {
    const Rect at = x.Geometry(window.id);
    const Rect left = window.LeftPane();
    const Rect right = window.RightPane();
    x.Click(at.x + right.x + 120, at.y + right.y + kHeadRow);
    Pause(1.0);
    const Rect watched{left.x + 4, left.y + 4, 200, 150};
    return StepCell(x, program, window, watched, "a scroll", [&](int round) {
        x.Wheel(at.x + left.x + 140, at.y + left.y + 200, round % 2 == 0);
    });
}

// The window 2 pixels wider and back in turn, which moves the strip by one
// pixel; watched where the left pane meets the strip.
std::string ResizeCell(XSession& x, Process& program, const ComparisonWindow& window) {
    const Rect at = x.Geometry(window.id);
    const Rect watched{window.strip.x - 3, window.strip.y, 7, window.strip.height};
    RestPointer(x, window);
    Pause(1.0);
    return StepCell(x, program, window, watched, "a resize", [&](int round) {
        x.Resize(window.id, at.width + (round % 2 == 0 ? 2 : 0), at.height);
    });
}

// The CPU used over 5 s at rest after loading (the left pane has the focus from
// the start); then clicks into the left pane's first line, at two places in
// turn, each timed until the caret shows at the place clicked.
void IdleAndClickCells(XSession& x, Process& program, const ComparisonWindow& window,
                       std::vector<std::string>& cells) {
    cells.push_back(Format("%7.0f %% of a core", IdleRate(program, 5.0) * 100));
    const Rect at = x.Geometry(window.id);
    const Rect pane = window.LeftPane();
    std::vector<double> answers;
    for (int round = 0; round < kRounds; ++round) {
        const int cx = pane.x + (round % 2 == 0 ? 60 : 200);
        const int cy = pane.y + kFirstLineRow;
        const Rect watched{cx - 10, cy - 8, 20, 16};
        const Image before = x.Grab(window.id, watched);
        const Clock::time_point from = Clock::now();
        x.Click(at.x + cx, at.y + cy);
        answers.push_back(Answer(WaitForChange(x, window, watched, before, from), "a click"));
        RestPointer(x, window);
        Pause(0.3);
    }
    cells.push_back(Format("%6.0f ms (max %.0f)", Median(answers) * 1000,
                           *std::max_element(answers.begin(), answers.end()) * 1000));
}

// Sets the left pane to "日本語 ShiftJIS" through its encoding menu.
void ChooseShiftJis(XSession& x, Process& program, const ComparisonWindow& window) {
    const Rect at = x.Geometry(window.id);
    const Rect button{window.strip.x + kEncodingButton.x, window.strip.y + kEncodingButton.y,
                      kEncodingButton.width, kEncodingButton.height};
    const Image caption = x.Grab(window.id, button);
    x.Click(at.x + button.x + button.width / 2, at.y + button.y + button.height / 2);
    // The menu: a window of its own with the eight rows of equal height.
    const Clock::time_point from = Clock::now();
    while (Since(from) < 5) {
        for (WindowId id : x.Windows(program.Id())) {
            const Rect menu = x.Geometry(id);
            if (id == window.id || menu.height < 80)
                continue;
            x.Click(menu.x + menu.width / 2, menu.y + menu.height * 3 / 16);
            Answer(WaitForChange(x, window, button, caption, Clock::now()), "the encoding menu");
            return;
        }
        Pause(0.01);
    }
    throw std::runtime_error("no encoding menu");
}

// Files handed over to a program whose left pane is set to "日本語 ShiftJIS"
// first: the encoding is chosen before the file comes, so the program is
// started without files and they are handed to it.
Shown HandOverShiftJis(XSession& x, const std::string& fixtures, const std::string& paravue,
                       const std::vector<std::string>& files) {
    FreshRuntimeFolder(fixtures);
    Process program(paravue, {});
    const Clock::time_point deadline = After(kLaunchTimeout);
    const ComparisonWindow window = WaitForStrip(x, program, deadline);
    ChooseShiftJis(x, program, window);
    Pause(1.5); // the default text shown again and compared
    const Clock::time_point start = Clock::now();
    Process handOver(paravue, files);
    WaitForPicture(x, program, window, strip::UpperHalfSame, deadline);
    const double seconds = Since(start);
    Pause(0.5);
    return {seconds, program.PeakMegabytes()};
}

// A case: one start of the program and the rows it gives, one cell each, in
// order; a failure leaves the cells it has filled. The strip cases time the
// indicator strip's repaint against a peer that differs in one thing.
struct Case {
    bool strip;
    std::vector<std::string> rows;
    std::vector<std::string> files; // for cat, made by write before the case runs
    std::function<void()> write;
    std::function<void(XSession&, const std::string& paravue, std::vector<std::string>& cells)> run;
};

// Whether BENCH_CASES=`only` names the case: "strip" or "load" for the one
// kind or the other, else a text its first row holds.
bool Chosen(const Case& c, const std::string& only) {
    if (only == "strip" || only == "load")
        return c.strip == (only == "strip");
    return c.rows.front().find(only) != std::string::npos;
}

void PrintRow(const std::string& what, const std::string& floor,
              const std::vector<std::string>& cells) {
    std::printf("%-50s %-16s", what.c_str(), floor.c_str());
    for (const std::string& cell : cells)
        std::printf("  %-26s", cell.c_str());
    std::printf("\n");
    std::fflush(stdout);
}

std::string Size(const std::string& path) {
    return Format("%.1f MB", static_cast<double>(std::filesystem::file_size(path)) / 1048576.0);
}

std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// A start with large files, for BENCH_ROUNDS.
struct Start {
    std::string what;
    std::vector<std::string> files; // given at launch, or handed over in Shift_JIS
    bool handedOver;
    std::function<void()> write; // makes the files, before the start's rounds
};

// Each start `rounds` times; within a round cat first, then the builds, in
// turn forwards and backwards so that neither end of a round is favoured.
// Medians, with their ratios to cat and to the first build.
void TimeStarts(XSession& x, const std::string& fixtures, const std::vector<Start>& starts,
                const std::vector<std::string>& builds, int rounds) {
    for (const Start& start : starts) {
        start.write();
        std::vector<double> cat;
        std::vector<std::vector<Shown>> shown(builds.size());
        for (int round = 0; round < rounds; ++round) {
            cat.push_back(RunToEnd("cat", start.files).seconds);
            for (size_t turn = 0; turn < builds.size(); ++turn) {
                const size_t build = round % 2 == 0 ? turn : builds.size() - 1 - turn;
                try {
                    shown[build].push_back(
                        start.handedOver
                            ? HandOverShiftJis(x, fixtures, builds[build], start.files)
                            : Launch(x, fixtures, builds[build], start.files, strip::UpperHalfSame)
                                  .shown);
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "%s, [%zu]: %s\n", start.what.c_str(), build + 1,
                                 e.what());
                }
            }
        }
        std::vector<std::string> cells;
        std::optional<double> first;
        for (const std::vector<Shown>& runs : shown) {
            if (runs.empty()) {
                cells.push_back("failed");
                continue;
            }
            std::vector<double> seconds, megabytes;
            for (const Shown& run : runs) {
                seconds.push_back(run.seconds);
                megabytes.push_back(run.megabytes);
            }
            const double median = Median(seconds);
            std::string cell =
                ShownCell({median, Median(megabytes)}) + Format(" %.1fx cat", median / Median(cat));
            if (first)
                cell += Format(" %.2fx [1]", median / *first);
            else
                first = median;
            cells.push_back(cell);
        }
        PrintRow(start.what, Format("%6.2f s", Median(cat)), cells);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_panes FIXTURE_DIR PARAVUE...\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::vector<std::string> builds(argv + 2, argv + argc);
    const char* const only = std::getenv("BENCH_CASES");
    XSession x;

    const std::string pair200kA = dir + "/200k-a.txt", pair200kB = dir + "/200k-b.txt";
    const std::string pair1mA = dir + "/1m-a.txt", pair1mB = dir + "/1m-b.txt";
    const std::string fewA = dir + "/500k-500-a.txt", fewB = dir + "/500k-500-b.txt";
    const std::string manyA = dir + "/500k-50000-a.txt", manyB = dir + "/500k-50000-b.txt";
    const std::string utf8 = dir + "/utf8.txt", utf8Head = dir + "/utf8-head.txt";
    const std::string sjis = dir + "/sjis.txt", sjisHead = dir + "/sjis-head.txt";
    const std::string line = dir + "/line.txt", lineOther = dir + "/line-other.txt";
    const std::string shortLine = dir + "/short.txt", shortOther = dir + "/short-other.txt";
    const std::string pair200A = dir + "/200-a.txt", pair200B = dir + "/200-b.txt";
    constexpr std::int64_t kMegabyte = 1 << 20;
    constexpr std::int64_t kShortLine = 100;

    std::printf("Pairs: numbered lines of about 80 bytes, differing in the given number of "
                "blocks.\nLong files: UTF-8 or Shift_JIS, beside a UTF-8 file of their first %d "
                "lines. Single lines:\nbeside a short different line. Each case lists its "
                "files and their sizes.\n",
                fixtures::kEqualHead);
    std::printf("shown: from launch until the strip shows the comparison; then peak memory "
                "(VmHWM).\nSteps: time until the screen answers, median and slowest of %d; "
                "CPU: median, less the CPU at rest.\n",
                kRounds);
    std::printf("Load average at the start (others' work slows every figure): %s\n",
                LoadAverage().c_str());
    for (size_t i = 0; i < builds.size(); ++i)
        std::printf("[%zu] %s\n", i + 1, builds[i].c_str());
    std::vector<std::string> header;
    for (size_t i = 0; i < builds.size(); ++i)
        header.push_back(Format("[%zu]", i + 1));
    std::printf("\n");
    PrintRow("case", "cat A B", header);

    using Cells = std::vector<std::string>;
    const auto pair = [](const std::string& a, const std::string& b, int lines, int blocks) {
        return [=] { fixtures::WritePair(a, b, lines, blocks); };
    };
    const auto singleLine = [](const std::string& a, const std::string& b, std::int64_t bytes) {
        return [=] { fixtures::WriteSingleLine(a, b, bytes); };
    };
    const auto utf8File = [&] {
        fixtures::WriteLongFile(utf8, utf8Head, 100 * kMegabyte, fixtures::Encoding::Utf8);
    };
    const auto sjisFile = [&] {
        fixtures::WriteLongFile(sjis, sjisHead, 100 * kMegabyte, fixtures::Encoding::ShiftJis);
    };

    if (const char* rounds = std::getenv("BENCH_ROUNDS")) {
        std::vector<Start> starts = {
            {"200-line pair, 2 hunks: shown, peak", {pair200A, pair200B}, false,
             pair(pair200A, pair200B, 200, 2)},
            {"200k-line pair, 2,000 hunks: shown, peak", {pair200kA, pair200kB}, false,
             pair(pair200kA, pair200kB, 200000, 2000)},
            {"1M-line pair, 10,000 hunks: shown, peak", {pair1mA, pair1mB}, false,
             pair(pair1mA, pair1mB, 1000000, 10000)},
            {"100 MB UTF-8 file: shown, peak", {utf8, utf8Head}, false, utf8File},
            {"100 MB Shift_JIS file: shown (handed over), peak", {sjis, sjisHead}, true, sjisFile},
        };
        if (only)
            std::erase_if(starts, [&](const Start& start) {
                return start.what.find(only) == std::string::npos;
            });
        TimeStarts(x, dir, starts, builds, std::max(1, std::atoi(rounds)));
        std::printf("Load average at the end: %s\n", LoadAverage().c_str());
        return 0;
    }

    // The wheel over a pane: the strip repaints for the blocks in view.
    const auto wheelCase = [&](const std::string& a, const std::string& b, int blocks) {
        return Case{true,
                    {Format("500k-line pair, %d blocks: wheel step in a pane", blocks)},
                    {a, b},
                    pair(a, b, 500000, blocks),
                    [&x, &dir, a, b](XSession&, const std::string& paravue, Cells& cells) {
                        Launched run = Launch(x, dir, paravue, {a, b}, strip::UpperHalfSame);
                        cells.push_back(ScrollCell(x, *run.program, run.window));
                    }};
    };
    // A resize step: the strip repaints twice, probing the lines in view.
    const auto resizeCase = [&](const std::string& what, const std::string& a,
                                const std::string& b, std::int64_t bytes) {
        return Case{true,
                    {what + ": resize step (2 px)"},
                    {a, b},
                    singleLine(a, b, bytes),
                    [&x, &dir, a, b](XSession&, const std::string& paravue, Cells& cells) {
                        Launched run =
                            Launch(x, dir, paravue, {a, b}, strip::OnlyFirstLineDiffers);
                        cells.push_back(ResizeCell(x, *run.program, run.window));
                    }};
    };
    const std::vector<Case> cases = {
        {false,
         {"200k-line pair, 2,000 hunks: shown, peak", "  one-character edit: the comparison",
          "  scroll step (wheel) in a 200k-line pane", "  resize step (2 px) with 200k-line panes"},
         {pair200kA, pair200kB},
         pair(pair200kA, pair200kB, 200000, 2000),
         [&](XSession& x, const std::string& paravue, Cells& cells) {
             Launched run = Launch(x, dir, paravue, {pair200kA, pair200kB}, strip::UpperHalfSame);
             cells.push_back(ShownCell(run.shown));
             cells.push_back(EditCell(x, *run.program, run.window));
             cells.push_back(ScrollCell(x, *run.program, run.window));
             cells.push_back(ResizeCell(x, *run.program, run.window));
         }},
        {false,
         {"200k-line pane beside a 200-line one: shown, peak",
          "  typing at the end: CPU per key, 200k / 200 lines",
          "  typing at the end: back at rest after last key"},
         {pair200kA, pair200B},
         [&] {
             fixtures::WritePair(pair200kA, pair200kB, 200000, 2000);
             fixtures::WritePair(pair200A, pair200B, 200, 2);
         },
         [&](XSession& x, const std::string& paravue, Cells& cells) {
             Launched run = Launch(x, dir, paravue, {pair200kA, pair200B}, strip::UpperHalfSame);
             cells.push_back(ShownCell(run.shown));
             TypingCells(x, *run.program, run.window, cells);
         }},
        {false,
         {"1M-line pair, 10,000 hunks: shown, peak"},
         {pair1mA, pair1mB},
         pair(pair1mA, pair1mB, 1000000, 10000),
         [&](XSession& x, const std::string& paravue, Cells& cells) {
             cells.push_back(ShownCell(
                 Launch(x, dir, paravue, {pair1mA, pair1mB}, strip::UpperHalfSame).shown));
         }},
        {false,
         {"100 MB UTF-8 file: shown, peak"},
         {utf8, utf8Head},
         utf8File,
         [&](XSession& x, const std::string& paravue, Cells& cells) {
             cells.push_back(
                 ShownCell(Launch(x, dir, paravue, {utf8, utf8Head}, strip::UpperHalfSame).shown));
         }},
        {false,
         {"100 MB Shift_JIS file: shown (handed over), peak"},
         {sjis, sjisHead},
         [&] {
             fixtures::WriteLongFile(sjis, sjisHead, 100 * kMegabyte,
                                     fixtures::Encoding::ShiftJis);
         },
         [&](XSession& x, const std::string& paravue, Cells& cells) {
             cells.push_back(ShownCell(HandOverShiftJis(x, dir, paravue, {sjis, sjisHead})));
         }},
        {false,
         {"10 MB single line: shown, peak", "  CPU at rest after loading (focused), 5 s",
          "  click in the line answered"},
         {line, lineOther},
         singleLine(line, lineOther, 10 * kMegabyte),
         [&](XSession& x, const std::string& paravue, Cells& cells) {
             Launched run = Launch(x, dir, paravue, {line, lineOther}, strip::OnlyFirstLineDiffers);
             cells.push_back(ShownCell(run.shown));
             IdleAndClickCells(x, *run.program, run.window, cells);
         }},
        wheelCase(fewA, fewB, 500),
        wheelCase(manyA, manyB, 50000),
        resizeCase("short single line", shortLine, shortOther, kShortLine),
        resizeCase("10 MB single line", line, lineOther, 10 * kMegabyte),
    };

    for (const Case& c : cases) {
        if (only && !Chosen(c, only))
            continue;
        c.write();
        std::string files = "files:";
        for (const std::string& file : c.files)
            files.append(" ")
                .append(std::filesystem::path(file).filename().string())
                .append(" (")
                .append(Size(file))
                .append(")");
        std::printf("%s\n", files.c_str());
        const RunFigures floor = RunToEnd("cat", c.files);
        std::vector<Cells> columns;
        for (const std::string& paravue : builds) {
            Cells cells;
            try {
                c.run(x, paravue, cells);
            } catch (const NoAnswer& e) {
                cells.resize(c.rows.size(), e.what());
            } catch (const std::exception& e) {
                cells.resize(c.rows.size(), std::string("failed: ") + e.what());
            }
            columns.push_back(std::move(cells));
        }
        for (size_t row = 0; row < c.rows.size(); ++row) {
            Cells cells;
            for (const Cells& column : columns)
                cells.push_back(column[row]);
            PrintRow(c.rows[row], row == 0 ? ShownCell({floor.seconds, floor.peakMegabytes}) : "",
                     cells);
        }
    }
    return 0;
}
