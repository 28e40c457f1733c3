// The rule that decides at load time whether a text will fit once shown and
// compared, and how much of a text an accessible answer may hold.

#include <QTest>
#include <sys/resource.h>

#include "MemoryRoom.h"
#include "TextMemoryCost.h"

using platform::MemoryRoom;
using platform::TextShape;

namespace {
constexpr quint64 kMiB = quint64(1) << 20;
constexpr quint64 kUnbounded = MemoryRoom::kUnbounded;
} // namespace

class TestTextMemoryCost : public QObject {
    Q_OBJECT

private slots:
    void fits_data();
    void fits();
    void answerUnitsThatFit_data();
    void answerUnitsThatFit();
    void roomFollowsTheAddressSpaceLimit();
};

void TestTextMemoryCost::fits_data() {
    QTest::addColumn<quint64>("lines");
    QTest::addColumn<quint64>("longestLine");
    QTest::addColumn<quint64>("otherLines");
    QTest::addColumn<quint64>("addressSpaceLeft");
    QTest::addColumn<quint64>("systemAvailable");
    QTest::addColumn<bool>("fits");

    // 14.5 million lines beside one: (10 + 28) bytes a line and 28 for the
    // other line, 6 a byte of the longest line, a quarter more, and 64 MiB.
    const quint64 many = 14500000;
    const quint64 manyCost = (38 * many + 28 + 6 * 35) * 5 / 4 + 64 * kMiB;
    QTest::newRow("many lines, room just enough")
        << many << quint64(35) << quint64(1) << manyCost << kUnbounded << true;
    QTest::newRow("many lines, a byte short")
        << many << quint64(35) << quint64(1) << manyCost - 1 << kUnbounded << false;
    QTest::newRow("many lines, the system has less than the limit leaves")
        << many << quint64(35) << quint64(1) << kUnbounded << manyCost - 1 << false;
    QTest::newRow("the other text's lines count as well")
        << many << quint64(35) << many << manyCost << kUnbounded << false;
    // A line of 200 MB is laid out at 6 bytes a byte: 1.2 GB and more.
    QTest::newRow("one long line beside 1 GB left")
        << quint64(1) << quint64(200000000) << quint64(1) << 1024 * kMiB << kUnbounded << false;
    QTest::newRow("one long line beside 2 GB left")
        << quint64(1) << quint64(200000000) << quint64(1) << 2048 * kMiB << kUnbounded << true;
    QTest::newRow("a short text needs the least room left")
        << quint64(3) << quint64(10) << quint64(3) << 64 * kMiB << kUnbounded << false;
    QTest::newRow("a short text, nothing bounds the room")
        << quint64(3) << quint64(10) << quint64(3) << kUnbounded << kUnbounded << true;
    QTest::newRow("a cost past every number does not wrap round")
        << kUnbounded << kUnbounded << quint64(1) << kUnbounded - 1 << kUnbounded << false;
}

void TestTextMemoryCost::fits() {
    QFETCH(quint64, lines);
    QFETCH(quint64, longestLine);
    QFETCH(quint64, otherLines);
    QFETCH(quint64, addressSpaceLeft);
    QFETCH(quint64, systemAvailable);
    QFETCH(bool, fits);
    QCOMPARE(platform::FitsInMemory(TextShape{lines, longestLine}, otherLines,
                                    MemoryRoom{addressSpaceLeft, systemAvailable}),
             fits);
}

void TestTextMemoryCost::answerUnitsThatFit_data() {
    QTest::addColumn<quint64>("left");
    QTest::addColumn<quint64>("units");
    QTest::newRow("less than the least room left") << 32 * kMiB << quint64(0);
    QTest::newRow("16 bytes a unit beyond it") << 64 * kMiB + 1600 << quint64(100);
    QTest::newRow("1 GB beyond it") << 1088 * kMiB << quint64(64 * kMiB);
}

void TestTextMemoryCost::answerUnitsThatFit() {
    QFETCH(quint64, left);
    QFETCH(quint64, units);
    QCOMPARE(platform::AnswerUnitsThatFit(MemoryRoom{left, kUnbounded}), units);
    QCOMPARE(platform::AnswerUnitsThatFit(MemoryRoom{kUnbounded, left}), units);
}

// The room read from the system: what the soft address-space limit leaves.
void TestTextMemoryCost::roomFollowsTheAddressSpaceLimit() {
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_AS, &saved), 0);
    if (saved.rlim_cur != RLIM_INFINITY)
        QSKIP("the address space is limited already");
    QCOMPARE(MemoryRoom::Now().addressSpaceLeft, kUnbounded);
    QVERIFY(MemoryRoom::Now().systemAvailable > 0);

    // The process holds more address space than it touches, so a limit far
    // above what it holds leaves it room.
    const std::uint64_t inUse = [] {
        rlimit probe{1ull << 62, RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &probe);
        return (1ull << 62) - MemoryRoom::Now().addressSpaceLeft;
    }();
    rlimit low = saved;
    low.rlim_cur = inUse + 512 * kMiB;
    QCOMPARE(::setrlimit(RLIMIT_AS, &low), 0);
    const std::uint64_t left = MemoryRoom::Now().addressSpaceLeft;
    QCOMPARE(::setrlimit(RLIMIT_AS, &saved), 0);
    QVERIFY2(left > 448 * kMiB && left <= 576 * kMiB, QByteArray::number(quint64(left)));
}

QTEST_APPLESS_MAIN(TestTextMemoryCost)
#include "test_text_memory_cost.moc"
