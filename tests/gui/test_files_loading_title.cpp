// The loading title is painted at once, and nothing else: a pane whose new
// text still waits for its paint (a long line takes long to lay out) is
// painted by the event loop, not before the next file is read.

#include "AppTestMain.h"
#include "FilesTestSupport.h"

using namespace files_test;

namespace {

// Counts the paints of a text.
struct Paints {
    explicit Paints(platform::TextArea* text) {
        QObject::connect(text, &QsciScintillaBase::SCN_PAINTED, text, [this] { ++count; });
    }
    int count = 0;
};

} // namespace

class TestLoadingTitle : public QObject {
    Q_OBJECT

private slots:
    void paintsOnlyTheTitle();
};

void TestLoadingTitle::paintsOnlyTheTitle() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = WriteFile(dir, QStringLiteral("second.txt"), "second");
    DiffWin* window = FreshWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::qWait(50);
    window->txtBox(0)->SetText(QStringLiteral("a first file, not yet painted"));
    Paints pane(window->txtBox(0));
    Paints title(window->titleBox(1));

    window->setTextBox(Item(path), 1, window->titleBox(1));
    QVERIFY(title.count > 0);
    QCOMPARE(pane.count, 0);
    QTRY_VERIFY(pane.count > 0);
}

PARAVUE_APP_TEST_MAIN(TestLoadingTitle)
#include "test_files_loading_title.moc"
