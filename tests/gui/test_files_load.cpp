// Loading a file into a pane: the bytes kept unchanged, names that are no
// UTF-8, the title while and after reading, the Esc key that stops a read
// after the current block or while it waits, and every kind of input that
// cannot be read changing nothing.

#include <QLocalServer>

#include <sys/stat.h>
#include <unistd.h>

#include "AppTestMain.h"
#include "BinaryStream.h"
#include "FilesTestSupport.h"
#include "Keyboard.h"
#include "UnreadablePathsTestSupport.h"

using namespace files_test;

namespace {

// The title box text while a read is underway. paintsTheLoadingTitleBeforeReading expects it as
// the first text painted.
const QString kLoadingTitle = QStringLiteral("読込み中（Escキーで中断可）");

// Records the title box's text each time it is painted.
class PaintedTexts : public QObject {
public:
    // The filter sits on the viewport because the box's text is painted there.
    explicit PaintedTexts(platform::TextArea* box) : box_(box) {
        box->viewport()->installEventFilter(this);
    }
    // Texts in the order they were painted. The first entry is the first paint after this object
    // was made.
    QStringList texts;

protected:
    // Returning false lets each paint go on as usual; recording never blocks one.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            texts.append(box_->Text());
        return false;
    }

private:
    platform::TextArea* box_;
};

} // namespace

class TestFileLoading : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keepsTheBytesAndShowsTheName();
    void namesThatAreNotUtf8_data();
    void namesThatAreNotUtf8();
    void paintsTheLoadingTitleBeforeReading();
    void linkLoadsItsTarget();
    void emptyFiles();
    void unreadableInputsChangeNothing_data();
    void unreadableInputsChangeNothing();
    void awkwardBytesLoad_data();
    void awkwardBytesLoad();
    void escapeStopsAfterTheCurrentBlock_data();
    void escapeStopsAfterTheCurrentBlock();
    void escapeStopsAReadThatWaits_data();
    void escapeStopsAReadThatWaits();
    void loadsA200MBFile();

private:
    void load(const QString& path, int pane) {
        window_->setTextBox(Item(path), pane, window_->titleBox(pane));
    }

    QTemporaryDir dir_;
    // Kept for the whole run and handed to AddUnreadablePathRows when the rows are built.
    QLocalServer socketServer_;
    DiffWin* window_ = nullptr;
};

void TestFileLoading::initTestCase() {
    QVERIFY(dir_.isValid());
}

void TestFileLoading::init() {
    window_ = FreshWindow();
}

// Releases the simulated Esc even when a slot fails while holding it, so later reads are not
// stopped.
void TestFileLoading::cleanup() {
    platform::Keyboard::HoldEscapeForTesting(false);
}

// CRLF, lone CR and LF all appear in the file. The kept bytes stay as they were, while the shown
// text has every line end as "\n".
void TestFileLoading::keepsTheBytesAndShowsTheName() {
    const QByteArray bytes = "first line\r\nsecond\rthird\n日本語\n";
    load(WriteFile(dir_, QStringLiteral("some name.txt"), bytes), 1);
    QCOMPARE(DiffWinInspector::textClone(*window_, 1), bytes);
    QCOMPARE(window_->txtBox(1)->Text(), QStringLiteral("first line\nsecond\nthird\n日本語\n"));
    QCOMPARE(window_->titleBox(1)->Text(), QStringLiteral("some name.txt"));
    QCOMPARE(window_->titleBox(0)->Text(), QStringLiteral("Text A"));
}

void TestFileLoading::namesThatAreNotUtf8_data() {
    QTest::addColumn<QByteArray>("folder"); // made in the test folder; empty: none
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("link"); // a link to the file, loaded instead; empty: none
    QTest::addColumn<QString>("title");

    // "あ" in Shift_JIS and in EUC-JP; "日本" in Shift_JIS ends in '{'.
    QTest::newRow("Shift_JIS name")
        << QByteArray() << QByteArray("\x82\xa0.txt") << QByteArray() << "\uFFFD\uFFFD.txt";
    QTest::newRow("EUC-JP name") << QByteArray() << QByteArray("\xa4\xa2.txt") << QByteArray()
                                 << "\uFFFD\uFFFD.txt";
    // The folder's name is not UTF-8 but the file's is, and the title shows only the file's name.
    QTest::newRow("Shift_JIS folder")
        << QByteArray("\x82\xa0") << QByteArray("plain.txt") << QByteArray() << "plain.txt";
    // The title is the target's name, with replacement characters, not the link's name: a link
    // shows its target's name, as in linkLoadsItsTarget.
    QTest::newRow("link to a Shift_JIS name")
        << QByteArray() << QByteArray("\x93\xfa\x96\x7b.txt") << QByteArray("\x82\xa0-link")
        << "\uFFFD\uFFFD\uFFFD{.txt";
}

void TestFileLoading::namesThatAreNotUtf8() {
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, link);
    QFETCH(QString, title);
    // Paths are built as raw bytes, because these names cannot pass through a QString unchanged.
    const QByteArray base = QFile::encodeName(dir_.path()) + '/';
    RemovedAtEnd made;
    if (!folder.isEmpty()) {
        QCOMPARE(::mkdir((base + folder).constData(), 0700), 0);
        made.paths.append(base + folder);
        // The folder is prefixed so WriteFileNamed writes the file inside it.
        name = folder + '/' + name;
    }
    const QByteArray bytes = "content of a file\n";
    QByteArray path = WriteFileNamed(dir_, name, bytes);
    made.paths.append(path);
    if (!link.isEmpty()) {
        QCOMPARE(::symlink(path.constData(), (base + link).constData()), 0);
        path = base + link;
        made.paths.append(path);
    }
    // Built from the byte path with platform::FolderItem, not through load's Item(QString).
    window_->setTextBox(platform::FolderItem(path), 1, window_->titleBox(1));
    QCOMPARE(DiffWinInspector::textClone(*window_, 1), bytes);
    // The content is plain ASCII, so fromLatin1 gives the expected text.
    QCOMPARE(window_->txtBox(1)->Text(), QString::fromLatin1(bytes));
    QCOMPARE(window_->titleBox(1)->Text(), title);
}

void TestFileLoading::paintsTheLoadingTitleBeforeReading() {
    const QString path = WriteFile(dir_, QStringLiteral("painted.txt"), "x");
    // The window must be on screen, or no paint happens and painted.texts stays empty.
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    PaintedTexts painted(window_->titleBox(0));
    load(path, 0);
    QVERIFY(!painted.texts.isEmpty());
    // The first paint already shows the loading title, and the file's name replaces it only when
    // the read is done.
    QCOMPARE(painted.texts.first(), kLoadingTitle);
    QCOMPARE(window_->titleBox(0)->Text(), QStringLiteral("painted.txt"));
}

void TestFileLoading::linkLoadsItsTarget() {
    const QString target = WriteFile(dir_, QStringLiteral("target.txt"), "target bytes");
    const QString link = dir_.filePath(QStringLiteral("alias.txt"));
    QVERIFY(QFile::link(target, link));
    load(link, 0);
    QCOMPARE(window_->txtBox(0)->Text(), QStringLiteral("target bytes"));
    QCOMPARE(window_->titleBox(0)->Text(), QStringLiteral("target.txt"));
}

// Two empty files count as equal texts. After the first load pane 1 still holds its default text,
// so the banner is hidden until the second load.
void TestFileLoading::emptyFiles() {
    const QString empty = WriteFile(dir_, QStringLiteral("empty.txt"), QByteArray());
    load(empty, 0);
    QCOMPARE(window_->txtBox(0)->Text(), QString());
    QCOMPARE(window_->titleBox(0)->Text(), QStringLiteral("empty.txt"));
    QVERIFY(!window_->SameFilm()->Visible());
    load(empty, 1);
    QVERIFY(window_->SameFilm()->Visible());
}

void TestFileLoading::unreadableInputsChangeNothing_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<platform::BinaryStream::OpenFailure>("failure"); // none for no item
    // Here the path is empty and the failure is a default one. The remaining rows come from
    // AddUnreadablePathRows.
    QTest::newRow("no item") << QString() << platform::BinaryStream::OpenFailure{};
    AddUnreadablePathRows(dir_, socketServer_);
}

void TestFileLoading::unreadableInputsChangeNothing() {
    QFETCH(QString, path);
    QFETCH(platform::BinaryStream::OpenFailure, failure);
    // Running as root, the file without read permission can be opened, so the row would not fail.
    if (QTest::currentDataTag() == QLatin1String("unreadable") && ::geteuid() == 0)
        QSKIP("root reads every file");

    // Both panes hold the same file, so the banner shows.
    const QString same = WriteFile(dir_, QStringLiteral("same.txt"), "same\n");
    load(same, 0);
    load(same, 1);
    QVERIFY(window_->SameFilm()->Visible());

    // setTextBox returns no failure when there is no item, and the row's failure otherwise.
    const std::optional<platform::BinaryStream::OpenFailure> got =
        window_->setTextBox(Item(path), 0, window_->titleBox(0));
    if (path.isEmpty())
        QVERIFY(!got);
    else
        QCOMPARE(got, std::optional(failure));
    // The failed load left text, title, kept bytes and banner as they were before it.
    QCOMPARE(window_->txtBox(0)->Text(), QStringLiteral("same\n"));
    QCOMPARE(window_->titleBox(0)->Text(), QStringLiteral("same.txt"));
    QCOMPARE(DiffWinInspector::textClone(*window_, 0), QByteArray("same\n"));
    QVERIFY(window_->SameFilm()->Visible());
}

void TestFileLoading::awkwardBytesLoad_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // The length is given because the literal holds NUL bytes. Each NUL is kept and shown as
    // U+0000.
    QTest::newRow("NUL bytes") << QByteArray("a\0b\0\n\0", 6)
                               << QString::fromLatin1("a\0b\0\n\0", 6);
    // 0xff and 0xfe each become one U+FFFD, and the cut-off sequence 0xe3 0x81 becomes a single
    // one.
    QTest::newRow("invalid UTF-8")
        << QByteArray("ok \xff\xfe \xe3\x81 end") << QStringLiteral("ok \uFFFD\uFFFD \uFFFD end");
    // One 10 MB line with no newline.
    const QByteArray longLine(10 * 1024 * 1024, 'x');
    QTest::newRow("a 10 MB line") << longLine << QString::fromLatin1(longLine);
}

void TestFileLoading::awkwardBytesLoad() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    load(WriteFile(dir_, QStringLiteral("awkward.bin"), bytes), 0);
    QCOMPARE(DiffWinInspector::textClone(*window_, 0), bytes);
    QCOMPARE(window_->txtBox(0)->Text(), text);
    QCOMPARE(window_->titleBox(0)->Text(), QStringLiteral("awkward.bin"));
}

void TestFileLoading::escapeStopsAfterTheCurrentBlock_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<int>("kept");
    // Reads go in 1024-byte blocks, and Esc held stops after the first one. So 1025 bytes keep
    // 1024, without Esc all 1025 are kept, and an empty file keeps 0.
    QTest::newRow("1024 bytes, Esc held") << 1024 << true << 1024;
    QTest::newRow("1025 bytes, Esc held") << 1025 << true << 1024;
    QTest::newRow("1025 bytes") << 1025 << false << 1025;
    QTest::newRow("empty, Esc held") << 0 << true << 0;
}

void TestFileLoading::escapeStopsAfterTheCurrentBlock() {
    QFETCH(int, size);
    QFETCH(bool, escape);
    QFETCH(int, kept);
    QByteArray bytes(size, '\0');
    // The letters a to z repeat, so a cut-off copy can be compared against the right prefix.
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    const QString path = WriteFile(dir_, QStringLiteral("blocks.txt"), bytes);

    platform::Keyboard::HoldEscapeForTesting(escape);
    load(path, 1);
    // A stopped read counts as a whole one: what was read is kept and shown.
    QCOMPARE(DiffWinInspector::textClone(*window_, 1), bytes.first(kept));
    QCOMPARE(window_->txtBox(1)->Text(), QString::fromLatin1(bytes.first(kept)));
    QCOMPARE(window_->titleBox(1)->Text(), QStringLiteral("blocks.txt"));
}

void TestFileLoading::escapeStopsAReadThatWaits_data() {
    QTest::addColumn<int>("written"); // bytes in the pipe before its writer falls silent
    QTest::addColumn<int>("kept");
    // The kept bytes are the smaller of the bytes written and one 1024-byte block.
    QTest::newRow("nothing") << 0 << 0;
    QTest::newRow("less than a block") << 500 << 500;
    QTest::newRow("more than a block") << 1500 << 1024;
}

// A named pipe whose writer stays silent stands for any file whose read does
// not return (/proc/kmsg, a hung network mount): Esc held ends the wait.
void TestFileLoading::escapeStopsAReadThatWaits() {
    QFETCH(int, written);
    QFETCH(int, kept);
    const QString path = dir_.filePath(QStringLiteral("silent"));
    const QByteArray fifo = QFile::encodeName(path);
    ::unlink(fifo.constData());
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    // Opening read-write does not block without a reader, and it keeps a writer open, so the
    // loader's read waits instead of seeing the end of the file.
    const int writer = ::open(fifo.constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(writer >= 0);
    const QByteArray bytes(written, 'w');
    QCOMPARE(::write(writer, bytes.constData(), bytes.size()), ssize_t(written));

    // This switch lets the load open the named pipe. It is turned off right after the load.
    platform::BinaryStream::OpenNamedPipesForTesting(true);
    platform::Keyboard::HoldEscapeForTesting(true);
    load(path, 0);
    platform::BinaryStream::OpenNamedPipesForTesting(false);
    ::close(writer);
    QCOMPARE(DiffWinInspector::textClone(*window_, 0), bytes.first(kept));
    QCOMPARE(window_->txtBox(0)->Text(), QString::fromLatin1(bytes.first(kept)));
    QCOMPARE(window_->titleBox(0)->Text(), QStringLiteral("silent"));
}

// 2048 lines × 102400 bytes = 209715200 bytes = 200 × 1024 × 1024.
void TestFileLoading::loadsA200MBFile() {
    // 2048 lines of 100 KB, written line by line to keep the test's own memory low.
    const QString path = dir_.filePath(QStringLiteral("big.txt"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray line(100 * 1024, 'y');
        // The newline is the last byte of each 100 KB line, not an extra one.
        line.back() = '\n';
        for (int i = 0; i < 2048; ++i)
            QCOMPARE(file.write(line), line.size());
    }
    load(path, 0);
    QCOMPARE(DiffWinInspector::textClone(*window_, 0).size(), qsizetype(200) * 1024 * 1024);
    QCOMPARE(window_->txtBox(0)->Length(), 200 * 1024 * 1024);
    QCOMPARE(window_->titleBox(0)->Text(), QStringLiteral("big.txt"));
    // Removes the 200 MB file now rather than leaving it in the folder for the rest of the run.
    QFile::remove(path);
}

PARAVUE_APP_TEST_MAIN(TestFileLoading)
#include "test_files_load.moc"
