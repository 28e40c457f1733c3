// Reading a file's bytes block by block, what counts as a file that cannot be
// opened, a read that waits for good given up with the bytes read so far, and
// the Esc test that a read makes after every block.

#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <limits>
#include <new>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BinaryStream.h"
#include "Keyboard.h"
#include "ReadingThread.h"
#include "ThrottledQuery.h"
#include "UnreadablePathsTestSupport.h"

using platform::BinaryStream;

namespace {

QByteArray patternBytes(qsizetype size) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    return bytes;
}

// True once nothing holds the named pipe `fifo` open for reading: such a pipe
// refuses a new writer.
bool noReaderOf(const QByteArray& fifo) {
    const int probe = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0)
        return errno == ENXIO;
    ::close(probe);
    return false;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestFileReading : public QObject {
    Q_OBJECT

private slots:
    void readsInBlocksToTheEnd_data();
    void readsInBlocksToTheEnd();
    void followsLinks();
    void opensOnlyRegularFiles_data();
    void opensOnlyRegularFiles();
    void stoppedWaitKeepsWhatWasRead_data();
    void stoppedWaitKeepsWhatWasRead();
    void stopTestLetsReadsThatReturnThrough();
    void fileIsClosedWhenNoBufferCanBeHad();
    void throttledQueryReusesItsAnswer();
    void escapeCanBeHeldForTests();

private:
    QTemporaryDir dir_;
    QLocalServer socketServer_;
};

void TestFileReading::readsInBlocksToTheEnd_data() {
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<qsizetype>("grown"); // bytes added after the open
    QTest::addColumn<qsizetype>("block");
    QTest::addColumn<int>("blocks"); // blocks read before the bytes are taken; -1: all
    QTest::newRow("empty") << qsizetype(0) << qsizetype(0) << qsizetype(1024) << -1;
    QTest::newRow("one block") << qsizetype(1024) << qsizetype(0) << qsizetype(1024) << -1;
    QTest::newRow("one block and a byte")
        << qsizetype(1025) << qsizetype(0) << qsizetype(1024) << -1;
    // Larger than one read ahead, with blocks that straddle the reads.
    QTest::newRow("9 MB in odd blocks")
        << qsizetype(9 * 1024 * 1024 + 5) << qsizetype(0) << qsizetype(1000) << -1;
    // The stream reads far ahead; what is taken is what the caller read.
    QTest::newRow("stopped after two blocks")
        << qsizetype(9 * 1024 * 1024) << qsizetype(0) << qsizetype(1024) << 2;
    QTest::newRow("grown beyond its size at the open")
        << qsizetype(5 * 1024 * 1024) << qsizetype(3 * 1024 * 1024 + 7) << qsizetype(1024) << -1;
}

void TestFileReading::readsInBlocksToTheEnd() {
    QFETCH(qsizetype, size);
    QFETCH(qsizetype, grown);
    QFETCH(qsizetype, block);
    QFETCH(int, blocks);
    const QString path = dir_.filePath(QStringLiteral("blocks"));
    const QByteArray content = patternBytes(size + grown);
    writeFile(path, content.first(size));

    auto stream = BinaryStream::OpenForReading(QFile::encodeName(path));
    QVERIFY(stream);
    QFile growing(path);
    QVERIFY(growing.open(QIODevice::Append));
    QCOMPARE(growing.write(content.sliced(size)), grown);
    growing.close();
    int read = 0;
    while (read != blocks && !stream->AtEnd()) {
        stream->Read(block);
        ++read;
    }
    if (blocks < 0) {
        QCOMPARE(read, int((content.size() + block - 1) / block));
        stream->Read(block); // reading at the end adds nothing
    }
    QCOMPARE(stream->TakeBytes(), content.first(std::min(content.size(), read * block)));
}

void TestFileReading::followsLinks() {
    const QString target = dir_.filePath(QStringLiteral("target.txt"));
    const QString link = dir_.filePath(QStringLiteral("link.txt"));
    writeFile(target, "linked bytes");
    QVERIFY(QFile::link(target, link));
    auto stream = BinaryStream::OpenForReading(QFile::encodeName(link));
    QVERIFY(stream);
    stream->Read(1024);
    QCOMPARE(stream->TakeBytes(), QByteArray("linked bytes"));
}

void TestFileReading::opensOnlyRegularFiles_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<BinaryStream::OpenFailure>("failure");
    const auto at = [this](const char* name) { return dir_.filePath(QString::fromLatin1(name)); };

    AddUnreadablePathRows(dir_, socketServer_);
    QFile::link(at("folder"), at("folder-link"));
    QTest::newRow("link to a folder") << at("folder-link") << BinaryStream::OpenFailure::Folder;
    QTest::newRow("empty path") << QString() << BinaryStream::OpenFailure::NotFound;
    writeFile(at("plain"), "plain");
    QTest::newRow("path with NUL")
        << at("plain") + QChar(0) + QStringLiteral("x") << BinaryStream::OpenFailure::NotFound;
}

void TestFileReading::opensOnlyRegularFiles() {
    QFETCH(QString, path);
    QFETCH(BinaryStream::OpenFailure, failure);
    if (QTest::currentDataTag() == QLatin1String("unreadable") && ::geteuid() == 0)
        QSKIP("root reads every file");
    BinaryStream::OpenFailure why = BinaryStream::OpenFailure::Other;
    QVERIFY(!BinaryStream::OpenForReading(QFile::encodeName(path), {}, &why));
    QCOMPARE(why, failure);
}

void TestFileReading::stoppedWaitKeepsWhatWasRead_data() {
    QTest::addColumn<int>("written"); // bytes in the pipe before its writer falls silent
    QTest::newRow("nothing") << 0;
    QTest::newRow("less than a block") << 500;
    QTest::newRow("more than a block") << 1500;
}

// A named pipe whose writer stays silent stands for any file whose read does
// not return (/proc/kmsg, a hung network mount).
void TestFileReading::stoppedWaitKeepsWhatWasRead() {
    QFETCH(int, written);
    const QByteArray fifo = QFile::encodeName(dir_.filePath(QStringLiteral("silent")));
    ::unlink(fifo.constData());
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    const int writer = ::open(fifo.constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(writer >= 0);
    const QByteArray content = patternBytes(written);
    QCOMPARE(::write(writer, content.constData(), content.size()), ssize_t(written));

    BinaryStream::OpenNamedPipesForTesting(true);
    int asked = 0;
    auto stream = BinaryStream::OpenForReading(fifo, [&asked] { return ++asked > 1; });
    BinaryStream::OpenNamedPipesForTesting(false);
    QVERIFY(stream);
    while (!stream->AtEnd())
        stream->Read(1024);
    QVERIFY(asked > 1);
    stream->Read(1024); // a stream that stopped waiting reads no more
    QVERIFY(stream->AtEnd());
    // Taken while the abandoned read may still write after them.
    QCOMPARE(stream->TakeBytes(), content);
    stream.reset();

    // The read left waiting ends when the writer goes, and its file is closed:
    // a pipe without a reader refuses a new writer.
    ::close(writer);
    QTRY_VERIFY(noReaderOf(fifo));
}

void TestFileReading::stopTestLetsReadsThatReturnThrough() {
    const QString path = dir_.filePath(QStringLiteral("quick"));
    const QByteArray content = patternBytes(3000);
    writeFile(path, content);
    // Held from the start, a stop still lets through every read that returns.
    auto stream = BinaryStream::OpenForReading(QFile::encodeName(path), [] { return true; });
    QVERIFY(stream);
    while (!stream->AtEnd())
        stream->Read(1024);
    QCOMPARE(stream->TakeBytes(), content);
}

// A reader makes room for the bytes after the file is open; when the room
// cannot be had, the file must not stay open.
void TestFileReading::fileIsClosedWhenNoBufferCanBeHad() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer's allocator ends the program instead of throwing");
#endif
    const QByteArray fifo = QFile::encodeName(dir_.filePath(QStringLiteral("unbuffered")));
    ::unlink(fifo.constData());
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    const int fd = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(fd >= 0);
    QVERIFY(!noReaderOf(fifo));

    bool outOfMemory = false;
    try {
        platform::ReadingThread reader(platform::FileDescriptor(fd),
                                       std::numeric_limits<qsizetype>::max());
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    }
    QVERIFY(outOfMemory);
    QVERIFY(noReaderOf(fifo));
}

void TestFileReading::throttledQueryReusesItsAnswer() {
    using namespace std::chrono_literals;
    bool down = false;
    int asked = 0;
    platform::ThrottledQuery query(
        [&] {
            ++asked;
            return down;
        },
        4ms);
    const auto start = platform::ThrottledQuery::Clock::time_point();
    QCOMPARE(query.Answer(start), false);
    down = true;
    QCOMPARE(query.Answer(start + 1ms), false); // within the interval: the last answer
    QCOMPARE(query.Answer(start + 3ms), false);
    QCOMPARE(asked, 1);
    QCOMPARE(query.Answer(start + 4ms), true);
    QCOMPARE(query.Answer(start + 5ms), true);
    QCOMPARE(asked, 2);
}

void TestFileReading::escapeCanBeHeldForTests() {
    // The offscreen platform has no keyboard to ask.
    QCOMPARE(platform::Keyboard::AsyncEscapeDown(), false);
    platform::Keyboard::HoldEscapeForTesting(true);
    QCOMPARE(platform::Keyboard::AsyncEscapeDown(), true);
    platform::Keyboard::HoldEscapeForTesting(false);
    QCOMPARE(platform::Keyboard::AsyncEscapeDown(), false);
}

QTEST_MAIN(TestFileReading)
#include "test_file_reading.moc"
