// Files dropped on the comparison window: the first file goes to the pane it
// was dropped on (the left one for the background), a second file to the
// other pane, later items nowhere; text dropped on a pane is the pane's own.

#include "AppTestMain.h"
#include "FilesTestSupport.h"

#include <QDir>

using namespace files_test;

namespace {

// What a pane shows after the drop: a file's content and name, or "default"
// for the pane as it opened.
struct PaneAfter {
    QString content;
    QString title;
};

} // namespace

class TestFileDrops : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void dropsFiles_data();
    void dropsFiles();
    void dropsFilesWhoseNamesAreNotUtf8();
    void droppedFilesAreCopiedNeverMoved_data();
    void droppedFilesAreCopiedNeverMoved();
    void textDroppedOnAPaneIsInsertedThere_data();
    void textDroppedOnAPaneIsInsertedThere();

private:
    QTemporaryDir dir_;
    DiffWin* window_ = nullptr;
};

void TestFileDrops::initTestCase() {
    QVERIFY(dir_.isValid());
    WriteFile(dir_, QStringLiteral("a.txt"), "file a\n");
    WriteFile(dir_, QStringLiteral("b.txt"), "file b\n");
    WriteFile(dir_, QStringLiteral("c.txt"), "file c\n");
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
}

void TestFileDrops::init() {
    window_ = FreshWindow();
}

void TestFileDrops::dropsFiles_data() {
    QTest::addColumn<QString>("target");    // "background", "left" or "right"
    QTest::addColumn<QStringList>("items"); // file names in the folder, or a web address
    QTest::addColumn<QString>("left");      // file now in the left pane; empty: unchanged
    QTest::addColumn<QString>("right");

    const QString a = QStringLiteral("a.txt"), b = QStringLiteral("b.txt"),
                  c = QStringLiteral("c.txt");
    const QString web = QStringLiteral("https://example.org/page");
    const QString folder = QStringLiteral("folder");
    QTest::newRow("background, one") << "background" << QStringList{a} << a << QString();
    QTest::newRow("background, two") << "background" << QStringList{a, b} << a << b;
    QTest::newRow("background, three") << "background" << QStringList{a, b, c} << a << b;
    QTest::newRow("left, one") << "left" << QStringList{a} << a << QString();
    QTest::newRow("left, two") << "left" << QStringList{a, b} << a << b;
    QTest::newRow("right, one") << "right" << QStringList{a} << QString() << a;
    QTest::newRow("right, two") << "right" << QStringList{a, b} << b << a;
    QTest::newRow("right, three") << "right" << QStringList{a, b, c} << b << a;
    QTest::newRow("no file first") << "background" << QStringList{web, a} << QString() << QString();
    QTest::newRow("no file second") << "left" << QStringList{a, web, b} << a << QString();
    QTest::newRow("folder") << "right" << QStringList{folder} << QString() << QString();
    QTest::newRow("folder, then a file")
        << "background" << QStringList{folder, a} << QString() << a;
}

void TestFileDrops::dropsFiles() {
    QFETCH(QString, target);
    QFETCH(QStringList, items);
    QFETCH(QString, left);
    QFETCH(QString, right);

    QList<QUrl> urls;
    for (const QString& item : items)
        urls.append(item.startsWith(QLatin1String("https:")) ? QUrl(item)
                                                             : FileUrl(dir_.filePath(item)));
    QMimeData data;
    data.setUrls(urls);

    const QStringList defaults = {window_->txtBox(0)->Text(), window_->txtBox(1)->Text()};
    QWidget* widget = target == QLatin1String("background") ? window_->Content()
                      : target == QLatin1String("left")     ? window_->txtBox(0)->viewport()
                                                            : window_->txtBox(1)->viewport();
    QVERIFY(Drop(widget, QPoint(10, 10), data));

    const QString expected[2] = {left, right};
    const QString designTitles[2] = {QStringLiteral("Text A"), QStringLiteral("Text B")};
    for (int pane = 0; pane < 2; ++pane) {
        if (expected[pane].isEmpty()) {
            QCOMPARE(window_->txtBox(pane)->Text(), defaults[pane]);
            QCOMPARE(window_->titleBox(pane)->Text(), designTitles[pane]);
        } else {
            QCOMPARE(window_->txtBox(pane)->Text(),
                     QStringLiteral("file %1\n").arg(expected[pane].at(0)));
            QCOMPARE(window_->titleBox(pane)->Text(), expected[pane]);
        }
    }
}

// The desktop sends file URLs with the name's bytes percent-encoded, UTF-8 or
// not.
void TestFileDrops::dropsFilesWhoseNamesAreNotUtf8() {
    RemovedAtEnd made;
    made.paths = {WriteFileNamed(dir_, "\x82\xa0.txt", "Shift_JIS name\n"),
                  WriteFileNamed(dir_, "\xa4\xa2 %41.txt", "EUC-JP name\n")};
    QByteArray uris;
    for (const QByteArray& path : made.paths)
        uris += "file://" + path.toPercentEncoding("/") + "\r\n";
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), uris);
    QVERIFY(Drop(window_->txtBox(1)->viewport(), QPoint(10, 10), data));
    QCOMPARE(window_->txtBox(1)->Text(), QStringLiteral("Shift_JIS name\n"));
    QCOMPARE(window_->titleBox(1)->Text(), QStringLiteral("\uFFFD\uFFFD.txt"));
    QCOMPARE(window_->txtBox(0)->Text(), QStringLiteral("EUC-JP name\n"));
    QCOMPARE(window_->titleBox(0)->Text(), QStringLiteral("\uFFFD\uFFFD %41.txt"));
}

// The program only reads what is dropped: the file manager must never be
// told that the files moved, or it deletes them.
void TestFileDrops::droppedFilesAreCopiedNeverMoved_data() {
    QTest::addColumn<QString>("target"); // "background" or "pane"
    QTest::addColumn<Qt::DropActions>("offered");
    QTest::addColumn<Qt::KeyboardModifiers>("held");
    QTest::addColumn<bool>("taken");

    const Qt::DropActions copyOrMove = Qt::CopyAction | Qt::MoveAction;
    for (const char* name : {"background", "pane"}) {
        const QString target = QString::fromLatin1(name);
        QTest::addRow("%s, move proposed", name)
            << target << copyOrMove << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
        QTest::addRow("%s, copy proposed", name)
            << target << copyOrMove << Qt::KeyboardModifiers(Qt::NoModifier) << true;
        // A GTK file manager offers only a move while Shift is held.
        QTest::addRow("%s, only a move offered", name)
            << target << Qt::DropActions(Qt::MoveAction) << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << true;
    }
}

void TestFileDrops::droppedFilesAreCopiedNeverMoved() {
    QFETCH(QString, target);
    QFETCH(Qt::DropActions, offered);
    QFETCH(Qt::KeyboardModifiers, held);
    QFETCH(bool, taken);

    QMimeData data;
    data.setUrls({FileUrl(dir_.filePath(QStringLiteral("a.txt")))});
    const QString before = window_->txtBox(0)->Text();
    QWidget* widget = target == QLatin1String("background") ? window_->Content()
                                                            : window_->txtBox(0)->viewport();
    Qt::DropAction action = Qt::IgnoreAction;
    Drop(widget, QPoint(10, 10), data, offered, held, &action);

    QCOMPARE(action, taken ? Qt::CopyAction : Qt::IgnoreAction);
    QCOMPARE(window_->txtBox(0)->Text(), taken ? QStringLiteral("file a\n") : before);
}

// Text from another program is copied: a source told Move (an editor, with
// Shift held) would delete it.
void TestFileDrops::textDroppedOnAPaneIsInsertedThere_data() {
    QTest::addColumn<Qt::DropActions>("offered");
    QTest::addColumn<Qt::KeyboardModifiers>("held");
    QTest::newRow("copy offered") << Qt::DropActions(Qt::CopyAction)
                                  << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("move proposed")
        << (Qt::CopyAction | Qt::MoveAction) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("only a move offered")
        << Qt::DropActions(Qt::MoveAction) << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void TestFileDrops::textDroppedOnAPaneIsInsertedThere() {
    QFETCH(Qt::DropActions, offered);
    QFETCH(Qt::KeyboardModifiers, held);
    const QString before = window_->txtBox(1)->Text();
    QMimeData data;
    data.setText(QStringLiteral("dropped words"));
    Qt::DropAction action = Qt::IgnoreAction;
    Drop(window_->txtBox(1)->viewport(), QPoint(5, 5), data, offered, held, &action);
    QCOMPARE(action, Qt::CopyAction);

    const QString after = window_->txtBox(1)->Text();
    QCOMPARE(after.size(), before.size() + 13);
    QVERIFY(after.contains(QStringLiteral("dropped words")));
    QCOMPARE(window_->titleBox(1)->Text(), QStringLiteral("Text B"));
    // The kept bytes are still those of the default text.
    QCOMPARE(DiffWinInspector::textClone(*window_, 1), before.toUtf8());
}

PARAVUE_APP_TEST_MAIN(TestFileDrops)
#include "test_files_drop.moc"
