// The program restarts itself once so that the C library hands out huge
// pages; the restarted program must find the environment it was given, so
// that the programs it starts do not inherit the setting.

#include <QTest>

#include <cstdlib>

#include "HugePages.h"

class TestHugePages : public QObject {
    Q_OBJECT

private slots:
    void restartedProgramPutsTheEnvironmentBack_data();
    void restartedProgramPutsTheEnvironmentBack();
    void settingChosenByTheStarterIsLeftAlone();
};

void TestHugePages::restartedProgramPutsTheEnvironmentBack_data() {
    QTest::addColumn<QByteArray>("found");    // what the first start left for the restarted one
    QTest::addColumn<QByteArray>("tunables"); // what the restarted one was given
    QTest::addColumn<QByteArray>("expected"); // null: no setting
    QTest::newRow("none before") << QByteArray("-") << QByteArray("glibc.malloc.hugetlb=1")
                                 << QByteArray();
    QTest::newRow("another setting before")
        << QByteArray("=glibc.malloc.arena_max=2")
        << QByteArray("glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1")
        << QByteArray("glibc.malloc.arena_max=2");
    QTest::newRow("empty before") << QByteArray("=") << QByteArray("glibc.malloc.hugetlb=1")
                                  << QByteArray("");
}

void TestHugePages::restartedProgramPutsTheEnvironmentBack() {
    QFETCH(QByteArray, found);
    QFETCH(QByteArray, tunables);
    QFETCH(QByteArray, expected);
    qputenv("PARAVUE_TUNABLES_FOUND", found);
    qputenv("GLIBC_TUNABLES", tunables);
    char* argv[] = {nullptr};
    platform::UseHugePagesForLargeBlocks(argv);
    QVERIFY(!qEnvironmentVariableIsSet("PARAVUE_TUNABLES_FOUND"));
    QCOMPARE(qEnvironmentVariableIsSet("GLIBC_TUNABLES"), !expected.isNull());
    QCOMPARE(qgetenv("GLIBC_TUNABLES"), expected.isNull() ? QByteArray() : expected);
}

// A program started with a huge-page setting of its own keeps it and is not
// started again (which here would start the test anew).
void TestHugePages::settingChosenByTheStarterIsLeftAlone() {
    qunsetenv("PARAVUE_TUNABLES_FOUND");
    qputenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=0");
    char* argv[] = {nullptr};
    platform::UseHugePagesForLargeBlocks(argv);
    QCOMPARE(qgetenv("GLIBC_TUNABLES"), QByteArray("glibc.malloc.hugetlb=0"));
    QVERIFY(!qEnvironmentVariableIsSet("PARAVUE_TUNABLES_FOUND"));
}

QTEST_GUILESS_MAIN(TestHugePages)
#include "test_huge_pages.moc"
