// Reading a file's bytes block by block, what counts as a file that cannot be
// opened, and the Esc test that a read makes after every block.

#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include "BinaryStream.h"
#include "Keyboard.h"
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
    void throttledQueryReusesItsAnswer();
    void escapeCanBeHeldForTests();

private:
    QTemporaryDir dir_;
    QLocalServer socketServer_;
};

void TestFileReading::readsInBlocksToTheEnd_data() {
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<qsizetype>("block");
    QTest::newRow("empty") << qsizetype(0) << qsizetype(1024);
    QTest::newRow("one block") << qsizetype(1024) << qsizetype(1024);
    QTest::newRow("one block and a byte") << qsizetype(1025) << qsizetype(1024);
    // Larger than the stream's own buffer, with blocks that straddle its refills.
    QTest::newRow("3 MB in odd blocks") << qsizetype(3 * 1024 * 1024 + 5) << qsizetype(1000);
}

void TestFileReading::readsInBlocksToTheEnd() {
    QFETCH(qsizetype, size);
    QFETCH(qsizetype, block);
    const QString path = dir_.filePath(QStringLiteral("blocks"));
    const QByteArray content = patternBytes(size);
    writeFile(path, content);

    auto stream = BinaryStream::OpenForReading(path);
    QVERIFY(stream);
    QByteArray read;
    int blocks = 0;
    while (!stream->AtEnd()) {
        const qsizetype before = read.size();
        stream->Read(read, block);
        QCOMPARE(read.size() - before, std::min(block, size - before));
        ++blocks;
    }
    QCOMPARE(blocks, int((size + block - 1) / block));
    QCOMPARE(read, content);
    stream->Read(read, block); // reading at the end adds nothing
    QCOMPARE(read.size(), size);
}

void TestFileReading::followsLinks() {
    const QString target = dir_.filePath(QStringLiteral("target.txt"));
    const QString link = dir_.filePath(QStringLiteral("link.txt"));
    writeFile(target, "linked bytes");
    QVERIFY(QFile::link(target, link));
    auto stream = BinaryStream::OpenForReading(link);
    QVERIFY(stream);
    QByteArray read;
    stream->Read(read, 1024);
    QCOMPARE(read, QByteArray("linked bytes"));
}

void TestFileReading::opensOnlyRegularFiles_data() {
    QTest::addColumn<QString>("path");
    const auto at = [this](const char* name) { return dir_.filePath(QString::fromLatin1(name)); };

    AddUnreadablePathRows(dir_, socketServer_);
    QFile::link(at("folder"), at("folder-link"));
    QTest::newRow("link to a folder") << at("folder-link");
    QTest::newRow("empty path") << QString();
    writeFile(at("plain"), "plain");
    QTest::newRow("path with NUL") << at("plain") + QChar(0) + QStringLiteral("x");
}

void TestFileReading::opensOnlyRegularFiles() {
    QFETCH(QString, path);
    if (QTest::currentDataTag() == QLatin1String("unreadable") && ::geteuid() == 0)
        QSKIP("root reads every file");
    QVERIFY(!BinaryStream::OpenForReading(path));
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
