// A path kept as the bytes the system gave: made absolute, followed through
// links, named for display with U+FFFD only there, and taken from the command
// line without the loss that decoding it to text brings.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <unistd.h>
#include <vector>

#include "Application.h"
#include "FolderItem.h"

using platform::FolderItem;

namespace {

// The working folder as bytes through Qt's file name encoding; the expected absolute paths of
// relative names are built on it.
QByteArray currentFolder() {
    return QFile::encodeName(QDir::currentPath());
}

} // namespace

class TestFolderItem : public QObject {
    Q_OBJECT

private slots:
    void absolutePath_data();
    void absolutePath();
    void displayName_data();
    void displayName();
    void linksOnBytePaths();
    void launchItemsKeepTheBytes();
};

// Rows give the expected absolute path, with an empty one meaning a null item. The NUL row passes
// its length, 16, so the bytes after the NUL stay in the path.
void TestFolderItem::absolutePath_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("absolute"); // empty: no item
    const QByteArray here = currentFolder() + '/';
    QTest::newRow("absolute") << QByteArray("/a/b.txt") << QByteArray("/a/b.txt");
    QTest::newRow("relative") << QByteArray("rel/b.txt") << here + "rel/b.txt";
    // A relative name that is not UTF-8 is expected to be joined to the working folder byte for
    // byte.
    QTest::newRow("Shift_JIS, relative") << QByteArray("\x82\xa0.txt") << here + "\x82\xa0.txt";
    QTest::newRow("EUC-JP, absolute") << QByteArray("/\xa4\xa2") << QByteArray("/\xa4\xa2");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    // The system would stop reading at the NUL and open "/etc/passwd".
    QTest::newRow("NUL inside") << QByteArray("/etc/passwd\0.txt", 16) << QByteArray();
}

void TestFolderItem::absolutePath() {
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, absolute);
    const FolderItem item(path);
    QCOMPARE(item.AbsolutePath(), absolute);
    // An item is null exactly when it has no absolute path, as with the empty and NUL rows.
    QCOMPARE(item.IsNull(), absolute.isEmpty());
}

void TestFolderItem::displayName_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("UTF-8") << QByteArray("/tmp/日本語.txt") << QStringLiteral("日本語.txt");
    // Bytes that are not valid UTF-8 appear as U+FFFD in the display name only; the path keeps
    // them.
    QTest::newRow("Shift_JIS") << QByteArray("/tmp/\x93\xfa\x96\x7b.txt")
                               << QStringLiteral("\uFFFD\uFFFD\uFFFD{.txt");
    QTest::newRow("EUC-JP folder") << QByteArray("/\xa4\xa2/plain") << QStringLiteral("plain");
    // A trailing slash is dropped before the last part is taken, while the root is named "/".
    QTest::newRow("folder with a slash") << QByteArray("/tmp/dir/") << QStringLiteral("dir");
    QTest::newRow("root") << QByteArray("/") << QStringLiteral("/");
}

void TestFolderItem::displayName() {
    QFETCH(QByteArray, path);
    QFETCH(QString, name);
    QCOMPARE(FolderItem(path).DisplayName(), name);
}

// The file and the links are made with the C library and system calls on raw bytes, so no name is
// decoded on the way to the disk.
void TestFolderItem::linksOnBytePaths() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray base = QFile::encodeName(dir.path()) + '/';
    const QByteArray file = base + "\x82\xa0.txt";
    const QByteArray link = base + "\xa4\xa2-link";
    const QByteArray broken = base + "broken";
    std::FILE* made = std::fopen(file.constData(), "w");
    QVERIFY(made);
    std::fclose(made);
    QCOMPARE(::symlink(file.constData(), link.constData()), 0);
    QCOMPARE(::symlink((base + "missing").constData(), broken.constData()), 0);

    QVERIFY(FolderItem(file).Exists());
    QVERIFY(!FolderItem(file).Alias());
    QVERIFY(FolderItem(link).Alias());
    QVERIFY(FolderItem(link).Exists());
    // The temporary folder may itself lie behind a link.
    const QByteArray realBase = QFile::encodeName(QDir(dir.path()).canonicalPath()) + '/';
    // Target follows the link to a canonical path, so it is compared against the real base rather
    // than the temporary folder's path.
    QCOMPARE(FolderItem(link).Target().AbsolutePath(), realBase + "\x82\xa0.txt");
    QVERIFY(FolderItem(broken).Alias());
    QVERIFY(!FolderItem(broken).Exists());
    // A link to a missing file is an alias that does not exist and whose target is null.
    QVERIFY(FolderItem(broken).Target().IsNull());
    for (const QByteArray& path : {broken, link, file})
        std::remove(path.constData());
}

// Qt takes its own options from the command line; what it decodes to text
// would have lost the names that are no UTF-8.
void TestFolderItem::launchItemsKeepTheBytes() {
    QList<QByteArray> paths;
    // The expected list matches the arguments main passes after "-platform offscreen", which Qt
    // takes for itself. "-" is kept as a relative file name.
    for (const FolderItem& item : platform::Application::Instance()->LaunchItems())
        paths.append(item.AbsolutePath());
    QCOMPARE(paths, (QByteArrayList{currentFolder() + "/\x82\xa0.txt", "/data/\xa4\xa2.txt",
                                    currentFolder() + "/-"}));
}

// Application is given a made-up argument list so that its launch items hold exactly these bytes.
// QTest still gets the real argc and argv.
int main(int argc, char* argv[]) {
    char program[] = "paravue";
    char platformOption[] = "-platform";
    char platformName[] = "offscreen";
    char shiftJis[] = "\x82\xa0.txt";
    char eucJp[] = "/data/\xa4\xa2.txt";
    char dash[] = "-";
    std::vector<char*> arguments = {program, platformOption, platformName, shiftJis,
                                    eucJp,   dash,           nullptr};
    // The count leaves out the trailing nullptr, which keeps the argument array terminated.
    int count = int(arguments.size()) - 1;
    platform::Application app(count, arguments.data());
    TestFolderItem test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_folder_item.moc"
