// End to end, as a user sees it: starts the real program with two files of
// 200,000 lines that differ in about 1% of their lines, scattered, and
// watches the screen until the strip shows their comparison. Prints the time
// from the start of the program to that moment and the program's peak
// memory. Needs an X server; bench_startup.sh provides one.
//
//   bench_startup PARAVUE [LINES]
//
// The files agree in their first 60 lines, so the strip's upper part turns
// all light blue once the files are compared, while the default texts shown
// at start differ right at the top.

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <optional>

#include "PeakMemory.h"

namespace {

constexpr QRgb kSame = 0x99CCFF;
constexpr QRgb kDifferent = 0xFFCC00;
constexpr int kStripWidth = 60;
constexpr int kEqualHead = 60;

// The strip is drawn at 16 bits per pixel: colours match to that depth.
bool Matches(QRgb pixel, QRgb colour) {
    return qRed(pixel) >> 3 == qRed(colour) >> 3 && qGreen(pixel) >> 2 == qGreen(colour) >> 2 &&
           qBlue(pixel) >> 3 == qBlue(colour) >> 3;
}

bool IsStripColour(QRgb pixel) {
    return Matches(pixel, kSame) || Matches(pixel, kDifferent);
}

QString Line(int number) {
    return QStringLiteral("%1 テキスト比較のための行です。The quick brown fox jumps %2\n")
        .arg(number, 6)
        .arg(number % 97);
}

// Two files: the second with about 1% of the first's lines changed, removed or
// added, at random places after the first kEqualHead lines.
void WriteFiles(const QString& left, const QString& right, int lines) {
    QString a, b;
    QRandomGenerator random(20240601);
    for (int i = 0; i < lines; ++i) {
        a += Line(i);
        const bool edit = i >= kEqualHead && random.bounded(100) == 0;
        if (!edit) {
            b += Line(i);
            continue;
        }
        switch (random.bounded(3)) {
        case 0:
            b += Line(i).replace(QStringLiteral("brown"), QStringLiteral("black"));
            break;
        case 1:
            break; // removed
        default:
            b += Line(i) + QStringLiteral("追加された行 %1\n").arg(i);
            break;
        }
    }
    QFile fa(left), fb(right);
    if (!fa.open(QIODevice::WriteOnly) || !fb.open(QIODevice::WriteOnly))
        qFatal("cannot write the fixtures");
    fa.write(a.toUtf8());
    fb.write(b.toUtf8());
}

struct Strip {
    int left, top, height;
};

// The strip: the tallest column of exactly kStripWidth pixels in its colours.
std::optional<Strip> FindStrip(const QImage& screen) {
    std::optional<Strip> best;
    for (int y = 0; y < screen.height(); y += 8) {
        int run = 0;
        for (int x = 0; x <= screen.width(); ++x) {
            if (x < screen.width() && IsStripColour(screen.pixel(x, y))) {
                ++run;
                continue;
            }
            if (run == kStripWidth) {
                const int left = x - run;
                int top = y, bottom = y;
                while (top > 0 && IsStripColour(screen.pixel(left, top - 1)))
                    --top;
                while (bottom + 1 < screen.height() &&
                       IsStripColour(screen.pixel(left, bottom + 1)))
                    ++bottom;
                if (!best || bottom - top + 1 > best->height)
                    best = Strip{left, top, bottom - top + 1};
            }
            run = 0;
        }
    }
    return best;
}

// True once the strip's upper part, where the files agree, is all light blue.
bool ShowsTheFilesCompared(const QImage& screen) {
    const std::optional<Strip> strip = FindStrip(screen);
    if (!strip || strip->height < 200)
        return false;
    for (int y = strip->top; y < strip->top + strip->height / 2; ++y)
        for (int x = strip->left; x < strip->left + kStripWidth; ++x)
            if (!Matches(screen.pixel(x, y), kSame))
                return false;
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2)
        qFatal("usage: bench_startup PARAVUE [LINES]");
    const int lines = argc > 2 ? std::atoi(argv[2]) : 200000;
    QTemporaryDir dir;
    const QString left = dir.filePath(QStringLiteral("left.txt"));
    const QString right = dir.filePath(QStringLiteral("right.txt"));
    WriteFiles(left, right, lines);
    std::printf("two files of %d lines, %lld and %lld bytes\n", lines,
                static_cast<long long>(QFile(left).size()),
                static_cast<long long>(QFile(right).size()));

    QProcess paravue;
    paravue.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    paravue.start(QString::fromLocal8Bit(argv[1]), {left, right});
    if (!paravue.waitForStarted())
        qFatal("cannot start %s", argv[1]);
    QScreen* screen = QGuiApplication::primaryScreen();
    bool shown = false;
    while (timer.elapsed() < 120000 && paravue.state() == QProcess::Running) {
        if (ShowsTheFilesCompared(
                screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32))) {
            shown = true;
            break;
        }
        QThread::msleep(5);
    }
    const double seconds = timer.elapsed() / 1000.0;
    QThread::msleep(500); // anything that still follows the comparison
    const double peak = PeakMegabytes(paravue.processId());
    paravue.kill();
    paravue.waitForFinished();
    if (!shown) {
        std::printf("the strip never showed the comparison\n");
        return 1;
    }
    std::printf("strip shows the comparison %.2f s after the start; peak memory %.0f MB\n", seconds,
                peak);
    return 0;
}
