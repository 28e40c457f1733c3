// Memory that runs short: a text that does not fit is refused with a
// message; where a text was taken and something later finds no memory (the
// comparison, the lay-out of a long line, an accessible answer), both panes
// keep their texts and titles, the program goes on, and a message says so
// once. Files handed over while a message is open wait until it is closed.

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <atomic>
#include <cstdlib>
#include <new>

#include "AppTestMain.h"
#include "DocumentHandOver.h"
#include "FilesTestSupport.h"
#include "MemoryRoom.h"
#include "PaneDocumentLoader.h"
#include "Application.h"

using namespace files_test;

// Every allocation through operator new in this program, the editor
// component's and the comparison's included, is refused above this size
// while a test sets it. Every form is replaced, so that each block is
// allocated and freed by the same pair.
namespace {
std::atomic<std::size_t> refuseAbove{SIZE_MAX};

void* Allocate(std::size_t size) noexcept {
    return size > refuseAbove.load() ? nullptr : std::malloc(size ? size : 1);
}
} // namespace

void* operator new(std::size_t size) {
    if (void* block = Allocate(size))
        return block;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

class TestNoMemory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refusedTextChangesNothing_data();
    void refusedTextChangesNothing();
    void laterFailureKeepsBothTexts_data();
    void laterFailureKeepsBothTexts();
    void handOverWaitsForTheMessage();

private:
    // Both panes' texts and titles as they are now.
    QStringList Shown() const;

    QTemporaryDir dir_;
    QTemporaryDir runtime_;
    DiffWin* window_ = nullptr;
    QStringList messages_;
};

void TestNoMemory::initTestCase() {
    QVERIFY(dir_.isValid() && runtime_.isValid());
    // A socket of its own for the hand-over, so that tests run in parallel.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    WriteFile(dir_, QStringLiteral("small.txt"), "small\ntext\n");
    WriteFile(dir_, QStringLiteral("big.txt"), QByteArray(5000, 'x') + "\nend\n");
    WriteFile(dir_, QStringLiteral("other.txt"), "other\n");
    QByteArray lines;
    for (int i = 0; i < 200000; ++i)
        lines += QByteArray::number(i) + '\n';
    WriteFile(dir_, QStringLiteral("lines.txt"), lines);
    WriteFile(dir_, QStringLiteral("line.txt"), QByteArray(300000, 'y'));
}

void TestNoMemory::init() {
    window_ = FreshWindow();
    messages_.clear();
    platform::Application::SetMessageBoxHandler([this](const QString& text) { messages_ << text; });
    window_->setTextBox(Item(dir_.filePath(QStringLiteral("small.txt"))), 0, window_->titleBox(0));
    window_->txtBox(1)->SetText(QStringLiteral("edited in the right pane"));
}

void TestNoMemory::cleanup() {
    refuseAbove = SIZE_MAX;
    platform::MemoryRoom::SetForTesting(std::nullopt);
    platform::PaneDocumentLoader::RefuseBeyondForTesting(SIZE_MAX);
    platform::Application::SetMessageBoxHandler(nullptr);
}

QStringList TestNoMemory::Shown() const {
    return {window_->txtBox(0)->Text(), window_->titleBox(0)->Text(), window_->txtBox(1)->Text(),
            window_->titleBox(1)->Text()};
}

void TestNoMemory::refusedTextChangesNothing_data() {
    QTest::addColumn<bool>("byEncoding");
    QTest::addColumn<bool>("byCost"); // refused by what it would cost, not by the component
    QTest::addColumn<QString>("named");
    QTest::newRow("a file loaded") << false << false << QStringLiteral("big.txt");
    QTest::newRow("the kept bytes in another encoding")
        << true << false << QStringLiteral("small.txt");
    QTest::newRow("a file that would not fit once shown")
        << false << true << QStringLiteral("big.txt");
}

void TestNoMemory::refusedTextChangesNothing() {
    QFETCH(bool, byEncoding);
    QFETCH(bool, byCost);
    QFETCH(QString, named);
    platform::TextArea* pane = window_->txtBox(0);
    const QByteArray kept = DiffWinInspector::textClone(*window_, 0);
    const QString caption = window_->TEBmenu(0)->Caption();

    if (byCost)
        platform::MemoryRoom::SetForTesting(platform::MemoryRoom{64 << 20, 1 << 30});
    else
        platform::PaneDocumentLoader::RefuseBeyondForTesting(byEncoding ? 4 : 1000);
    if (byEncoding)
        ChooseEncoding(window_, 0, 7);
    else
        window_->setTextBox(Item(dir_.filePath(named)), 0, window_->titleBox(0));

    QCOMPARE(pane->Text(), QStringLiteral("small\ntext\n"));
    QCOMPARE(DiffWinInspector::textClone(*window_, 0), kept);
    QCOMPARE(window_->titleBox(0)->Text(), QStringLiteral("small.txt"));
    QCOMPARE(DiffWinInspector::encodingMode(*window_, 0), 0);
    QCOMPARE(window_->TEBmenu(0)->Caption(), caption);
    QCOMPARE(window_->txtBox(1)->Text(), QStringLiteral("edited in the right pane"));
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_.front().contains(named), qPrintable(messages_.front()));

    // Once there is room again, the same request goes through.
    platform::MemoryRoom::SetForTesting(std::nullopt);
    platform::PaneDocumentLoader::RefuseBeyondForTesting(SIZE_MAX);
    if (byEncoding)
        ChooseEncoding(window_, 0, 7);
    else
        window_->setTextBox(Item(dir_.filePath(named)), 0, window_->titleBox(0));
    QCOMPARE(window_->titleBox(0)->Text(), named);
    QCOMPARE(DiffWinInspector::encodingMode(*window_, 0), byEncoding ? 7 : 0);
    QCOMPARE(pane->Text().size(), byEncoding ? 11 : 5005);
    QCOMPARE(messages_.size(), 1);
}

// Where a taken text later finds no memory. Each row fails at one place,
// then finds room again.
enum class FailingAt { Comparison, LayOut, AccessibleAnswer };

void TestNoMemory::laterFailureKeepsBothTexts_data() {
    QTest::addColumn<FailingAt>("failingAt");
    QTest::addColumn<QString>("loaded"); // into the left pane first
    QTest::addColumn<QString>("message");
    QTest::newRow("the comparison after an edit")
        << FailingAt::Comparison << QStringLiteral("lines.txt")
        << QStringLiteral("メモリが足りないため比較できません。");
    QTest::newRow("the lay-out of a long line")
        << FailingAt::LayOut << QStringLiteral("line.txt")
        << QStringLiteral("「line.txt」はメモリが足りないため表示できません。");
    // A screen reader is answered what fits, without a message.
    QTest::newRow("a screen reader asking for the whole text")
        << FailingAt::AccessibleAnswer << QStringLiteral("lines.txt") << QString();
}

void TestNoMemory::laterFailureKeepsBothTexts() {
    QFETCH(FailingAt, failingAt);
    QFETCH(QString, loaded);
    QFETCH(QString, message);
    platform::TextArea* left = window_->txtBox(0);
    platform::TextArea* right = window_->txtBox(1);
    window_->setTextBox(Item(dir_.filePath(loaded)), 0, window_->titleBox(0));
    const QStringList shown = Shown();
    // A line is laid out at the first paint after the load.
    if (failingAt == FailingAt::LayOut)
        platform::MemoryRoom::SetForTesting(platform::MemoryRoom{65 << 20, 1 << 30});
    QTest::qWait(900); // the pause before the load's comparison, and a tick

    const auto fail = [&] {
        switch (failingAt) {
        case FailingAt::Comparison:
            refuseAbove = 1 << 20;
            right->SetText(right->Text() + QStringLiteral("!"));
            QTest::qWait(900); // the pause before comparing, and a tick
            break;
        case FailingAt::LayOut:
            left->viewport()->repaint();
            QTest::qWait(50);
            break;
        case FailingAt::AccessibleAnswer: {
            const int units = 1000;
            platform::MemoryRoom::SetForTesting(
                platform::MemoryRoom{(64 << 20) + 16 * units, std::uint64_t(1) << 40});
            QAccessibleTextInterface* text =
                QAccessible::queryAccessibleInterface(left)->textInterface();
            QCOMPARE(text->text(0, text->characterCount()), left->Text().left(units));
            break;
        }
        }
    };
    fail();
    fail(); // said once only
    const QStringList expected = message.isEmpty() ? QStringList() : QStringList{message};
    QTRY_COMPARE(messages_, expected);
    if (failingAt == FailingAt::Comparison)
        QCOMPARE(right->Text(), shown[2] + QStringLiteral("!!"));
    else
        QCOMPARE(Shown(), shown);

    // With room again, the next edit is compared and shown; a comparison
    // that fails after one that succeeded is said again.
    refuseAbove = SIZE_MAX;
    platform::MemoryRoom::SetForTesting(std::nullopt);
    left->SetText(left->Text() + QStringLiteral("\nadded"));
    QTest::qWait(900);
    QCOMPARE(messages_, expected);
    if (failingAt != FailingAt::Comparison)
        return;
    fail();
    QTRY_COMPARE(messages_, expected + expected);
}

// A file handed over while a refused load's message is open is loaded once
// the message is closed, not inside it.
void TestNoMemory::handOverWaitsForTheMessage() {
    platform::DocumentHandOver handOver(platform::Application::WhenNoMessage);
    handOver.SetWindow(window_);
    handOver.OpenDocument.Set(
        [](const platform::FolderItem& item) { App::Instance()->Event_OpenDocument(item); });
    QStringList shownInMessage;
    platform::Application::SetMessageBoxHandler([&](const QString& text) {
        messages_ << text;
        handOver.Start({Item(dir_.filePath(QStringLiteral("other.txt")))});
        QTest::qWait(1500); // the hand-over's wait for the window, at most 1 s
        shownInMessage = Shown();
    });
    const QStringList before = Shown();
    platform::PaneDocumentLoader::RefuseBeyondForTesting(1000);
    fCount = 0;
    App::Instance()->Event_OpenDocument(Item(dir_.filePath(QStringLiteral("big.txt"))));
    platform::PaneDocumentLoader::RefuseBeyondForTesting(SIZE_MAX);

    QCOMPARE(messages_.size(), 1);
    QCOMPARE(shownInMessage, before);
    QTRY_COMPARE(window_->titleBox(1)->Text(), QStringLiteral("other.txt"));
    QCOMPARE(Shown(), (QStringList{before[0], before[1], QStringLiteral("other\n"),
                                   QStringLiteral("other.txt")}));
    QCOMPARE(messages_.size(), 1);
}

PARAVUE_APP_TEST_MAIN(TestNoMemory)
#include "test_files_no_memory.moc"
