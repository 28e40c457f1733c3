// A text that does not fit in memory: the pane keeps what it showed, its
// kept bytes and its title, the other pane is not touched, the program goes
// on, and a message tells the user.

#include "AppTestMain.h"
#include "FilesTestSupport.h"
#include "PaneDocumentLoader.h"
#include "Application.h"

using namespace files_test;

class TestNoMemory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refusedTextChangesNothing_data();
    void refusedTextChangesNothing();

private:
    QTemporaryDir dir_;
    DiffWin* window_ = nullptr;
    QStringList messages_;
};

void TestNoMemory::initTestCase() {
    QVERIFY(dir_.isValid());
    WriteFile(dir_, QStringLiteral("small.txt"), "small\ntext\n");
    WriteFile(dir_, QStringLiteral("big.txt"), QByteArray(5000, 'x') + "\nend\n");
}

void TestNoMemory::init() {
    window_ = FreshWindow();
    messages_.clear();
    platform::Application::SetMessageBoxHandler([this](const QString& text) { messages_ << text; });
    window_->setTextBox(Item(dir_.filePath(QStringLiteral("small.txt"))), 0, window_->titleBox(0));
    window_->txtBox(1)->SetText(QStringLiteral("edited in the right pane"));
}

void TestNoMemory::cleanup() {
    platform::PaneDocumentLoader::RefuseBeyondForTesting(SIZE_MAX);
    platform::Application::SetMessageBoxHandler(nullptr);
}

void TestNoMemory::refusedTextChangesNothing_data() {
    QTest::addColumn<bool>("byEncoding");
    QTest::addColumn<QString>("named");
    QTest::newRow("a file loaded") << false << QStringLiteral("big.txt");
    QTest::newRow("the kept bytes in another encoding") << true << QStringLiteral("small.txt");
}

void TestNoMemory::refusedTextChangesNothing() {
    QFETCH(bool, byEncoding);
    QFETCH(QString, named);
    platform::TextArea* pane = window_->txtBox(0);
    const QByteArray kept = DiffWinInspector::textClone(*window_, 0);
    const QString caption = window_->TEBmenu(0)->Caption();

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

PARAVUE_APP_TEST_MAIN(TestNoMemory)
#include "test_files_no_memory.moc"
