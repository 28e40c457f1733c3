// Times loading one large file into the left pane, offscreen, as a drop does:
//
//   bench_load utf8|sjis [MEGABYTES]
//
// makes a file of MEGABYTES (100 by default) of Japanese and ASCII lines in
// UTF-8 or Shift_JIS (the pane then set to "日本語 ShiftJIS" first) and prints
//   cat      the time cat takes to read the file, for scale;
//   read     the 1024-byte block loop with the Esc test after each block;
//   decode   the bytes decoded in the pane's encoding;
//   show     the text set into a pane;
//   load     the whole load as a drop runs it (read, decode, show, banner);
//   compare  from the end of the load until the comparison that follows has
//            run and the strip is painted, the debounce's pause included;
// with the process's peak memory after the standalone phases and, counted
// afresh, over the load and the comparison.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include <unicode/ucnv.h>

#include "MemoryReuse.h"
#include "PeakMemory.h"
#include "BinaryStream.h"
#include "Keyboard.h"
#include "TextEncoding.h"
#include "App.h"
#include "Startup.h"
#include "DiffWin.h"

struct DiffWinInspector {
    static bool dirty(const DiffWin& window) { return window.dirty; }
};

namespace {

// Starts counting the peak afresh from the current size.
void ResetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

QByteArray Encode(const char* converterName, const QString& text) {
    UErrorCode error = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(converterName, &error);
    QByteArray bytes(text.size() * 4 + 16, '\0');
    const int32_t length =
        ucnv_fromUChars(converter, bytes.data(), int32_t(bytes.size()),
                        reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()), &error);
    ucnv_close(converter);
    bytes.truncate(U_SUCCESS(error) ? length : 0);
    return bytes;
}

// Lines of about 80 bytes in UTF-8: numbered, Japanese and ASCII mixed.
void WriteFixture(const QString& path, bool shiftJis, qint64 megabytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    const qint64 target = megabytes * 1024 * 1024;
    int line = 0;
    while (file.size() < target) {
        QString chunk;
        for (int i = 0; i < 10000; ++i, ++line)
            chunk += QStringLiteral("%1 テキスト比較のための行です。The quick brown fox %2\n")
                         .arg(line, 8)
                         .arg(line % 977);
        file.write(shiftJis ? Encode("Shift_JIS", chunk) : chunk.toUtf8());
    }
    file.resize(target);
}

void WaitForComparison(DiffWin* window) {
    while (DiffWinInspector::dirty(*window))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

double Seconds(QElapsedTimer& timer) {
    return double(timer.restart()) / 1000.0;
}

} // namespace

int main(int argc, char* argv[]) {
    KeepFreedMemoryForReuse(); // as the program does
    const bool shiftJis = argc > 1 && std::strcmp(argv[1], "sjis") == 0;
    const qint64 megabytes = argc > 2 ? std::atoll(argv[2]) : 100;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    _InitFileTypes();
    const std::unique_ptr<App> app = _NewAppInstance(argc, argv);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fixture.txt"));
    WriteFixture(path, shiftJis, megabytes);
    const platform::TextEncoding encoding =
        shiftJis ? platform::Encodings::ShiftJIS() : platform::Encodings::UTF8();
    std::printf("%lld MB %s file\n", static_cast<long long>(megabytes),
                shiftJis ? "Shift_JIS" : "UTF-8");

    QElapsedTimer timer;
    timer.start();
    QProcess cat;
    cat.setStandardOutputFile(QProcess::nullDevice());
    cat.start(QStringLiteral("cat"), {path});
    cat.waitForFinished(-1);
    std::printf("  cat      %6.3f s\n", Seconds(timer));

    QByteArray bytes;
    {
        auto stream = platform::BinaryStream::OpenForReading(QFile::encodeName(path));
        while (!stream->AtEnd()) {
            stream->Read(1024);
            if (platform::Keyboard::AsyncEscapeDown())
                break;
        }
        bytes = stream->TakeBytes();
    }
    std::printf("  read     %6.3f s\n", Seconds(timer));
    QString text = encoding.Decode(bytes);
    std::printf("  decode   %6.3f s\n", Seconds(timer));
    bytes = QByteArray();
    DiffWin* window = DiffWin::Instance();
    window->txtBox(1)->SetText(text);
    std::printf("  show     %6.3f s\n", Seconds(timer));
    text = QString();
    delete window;
    std::printf("  peak memory of these phases %.0f MB\n", PeakMegabytes());

    window = DiffWin::Instance();
    if (shiftJis)
        window->TEBmenu(0)->menu()->actions().at(1)->trigger();
    WaitForComparison(window);
    ResetPeak();
    const double before = PeakMegabytes();
    timer.restart();
    window->setTextBox(platform::FolderItem(QFile::encodeName(path)), 0, window->titleBox(0));
    std::printf("  load     %6.3f s\n", Seconds(timer));
    WaitForComparison(window);
    QCoreApplication::processEvents();
    std::printf("  compare  %6.3f s (the debounce waits 0.5 to 0.6 s of it)\n", Seconds(timer));
    std::printf("  peak memory of load and comparison %.0f MB (%.0f MB before)\n", PeakMegabytes(),
                before);
    ReleaseCachedGlobals();
    return 0;
}
