// Files named at start: handed to the program itself, or over the user's
// private socket to the program that already runs.

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "DocumentHandOver.h"
#include "PrivateRuntimeFolder.h"

using platform::DocumentHandOver;
using platform::FolderItem;
using Outcome = DocumentHandOver::Outcome;

namespace {

// Collects the paths of what a hand-over raises.
struct Receiver {
    DocumentHandOver handOver;
    QByteArrayList opened;
    Receiver() {
        handOver.OpenDocument = [this](const FolderItem& item) {
            opened.append(item.AbsolutePath());
        };
    }
};

QList<FolderItem> items(const QByteArrayList& paths) {
    QList<FolderItem> list;
    for (const QByteArray& path : paths)
        list.append(FolderItem(path));
    return list;
}

QByteArray inCurrentFolder(const QByteArray& name) {
    return QFile::encodeName(QDir::currentPath()) + '/' + name;
}

// Leaves a socket file behind as a program that crashed would.
void leaveStaleSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), name.size());
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    QCOMPARE(::listen(fd, 1), 0);
    ::close(fd);
    QVERIFY(QFile::exists(path));
}

} // namespace

class TestHandOver : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void privateRuntimeFolder_data();
    void privateRuntimeFolder();
    void firstProgramOpensItsOwnFilesInOrder();
    void laterStartForwardsItsFiles();
    void laterStartWithoutFilesRunsAlone();
    void takesOverASocketLeftBehind();
    void ignoresMalformedMessages_data();
    void ignoresMalformedMessages();

private:
    QTemporaryDir runtime_;
    QTemporaryDir temp_;
};

void TestHandOver::initTestCase() {
    // Each test program has its own runtime folder, so that tests run in parallel.
    QVERIFY(runtime_.isValid() && temp_.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    qputenv("TMPDIR", QFile::encodeName(temp_.path()));
    QCOMPARE(platform::PrivateRuntimeFolder(), runtime_.path());
}

void TestHandOver::privateRuntimeFolder_data() {
    QTest::addColumn<QByteArray>("runtime"); // XDG_RUNTIME_DIR; empty: unset
    QTest::addColumn<QFile::Permissions>("runtimeMode");
    QTest::addColumn<QString>("ownFolderState"); // "", "open" (0755) or "link"
    QTest::addColumn<bool>("expectOwnFolder");   // else empty

    const QFile::Permissions privateMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFile::Permissions groupMode = privateMode | QFile::ReadGroup | QFile::ExeGroup;
    QTest::newRow("runtime folder shared with the group")
        << QByteArray("shared") << groupMode << QString() << true;
    QTest::newRow("runtime folder missing")
        << QByteArray("missing") << privateMode << QString() << true;
    QTest::newRow("unset: own folder made") << QByteArray() << privateMode << QString() << true;
    QTest::newRow("own folder open to others")
        << QByteArray() << privateMode << QStringLiteral("open") << false;
    QTest::newRow("own folder is a link")
        << QByteArray() << privateMode << QStringLiteral("link") << false;
}

void TestHandOver::privateRuntimeFolder() {
    QFETCH(QByteArray, runtime);
    QFETCH(QFile::Permissions, runtimeMode);
    QFETCH(QString, ownFolderState);
    QFETCH(bool, expectOwnFolder);

    QTemporaryDir temp;
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    const QString own = temp.filePath(QStringLiteral("paravue-%1").arg(::geteuid()));
    if (ownFolderState == QLatin1String("open"))
        QVERIFY(QDir().mkdir(own, QFile::Permissions(0x7755)));
    if (ownFolderState == QLatin1String("link")) {
        QVERIFY(
            QDir().mkdir(temp.filePath(QStringLiteral("elsewhere")), QFile::Permissions(0x7700)));
        QVERIFY(QFile::link(temp.filePath(QStringLiteral("elsewhere")), own));
    }
    if (runtime.isEmpty()) {
        qunsetenv("XDG_RUNTIME_DIR");
    } else {
        const QString folder = temp.filePath(QString::fromLatin1(runtime));
        if (runtime != "missing")
            QVERIFY(QDir().mkdir(folder, runtimeMode));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    }

    const QString folder = platform::PrivateRuntimeFolder();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    qputenv("TMPDIR", QFile::encodeName(temp_.path()));
    QCOMPARE(folder, expectOwnFolder ? own : QString());
    if (expectOwnFolder) {
        struct stat status;
        QCOMPARE(::lstat(QFile::encodeName(own).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, 0700u);
    }
}

void TestHandOver::firstProgramOpensItsOwnFilesInOrder() {
    Receiver first;
    QCOMPARE(first.handOver.Start(items({"b.txt", "/data/a.txt"})), Outcome::Receiving);
    QVERIFY(first.opened.isEmpty()); // not before the event loop runs
    const QByteArrayList expected = {inCurrentFolder("b.txt"), "/data/a.txt"};
    QTRY_COMPARE(first.opened, expected);
}

void TestHandOver::laterStartForwardsItsFiles() {
    Receiver first;
    QCOMPARE(first.handOver.Start({}), Outcome::Receiving);
    // Only this user may connect.
    QCOMPARE(QFile::permissions(DocumentHandOver::SocketPath()) &
                 (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());

    // Names go over byte for byte, UTF-8 or not (Shift_JIS, EUC-JP).
    Receiver later;
    const QByteArrayList paths = {"rel/x.txt", "/a b/ü.txt", "/sjis/\x82\xa0.txt",
                                  "\xa4\xa2\xa4\xa4.txt", "/c"};
    QCOMPARE(later.handOver.Start(items(paths)), Outcome::Forwarded);
    const QByteArrayList expected = {inCurrentFolder("rel/x.txt"), "/a b/ü.txt",
                                     "/sjis/\x82\xa0.txt", inCurrentFolder("\xa4\xa2\xa4\xa4.txt"),
                                     "/c"};
    QTRY_COMPARE(first.opened, expected);
    QTest::qWait(50);
    QVERIFY(later.opened.isEmpty());

    // A later group goes the same way.
    Receiver third;
    QCOMPARE(third.handOver.Start(items({"/d"})), Outcome::Forwarded);
    QTRY_COMPARE(first.opened, expected + QByteArrayList{"/d"});
}

void TestHandOver::laterStartWithoutFilesRunsAlone() {
    Receiver first;
    QCOMPARE(first.handOver.Start({}), Outcome::Receiving);
    Receiver alone;
    QCOMPARE(alone.handOver.Start({}), Outcome::Alone);
    // The first program still receives.
    Receiver later;
    QCOMPARE(later.handOver.Start(items({"/e"})), Outcome::Forwarded);
    QTRY_COMPARE(first.opened, QByteArrayList{"/e"});
    QVERIFY(alone.opened.isEmpty());
}

void TestHandOver::takesOverASocketLeftBehind() {
    leaveStaleSocket(DocumentHandOver::SocketPath());
    Receiver first;
    QCOMPARE(first.handOver.Start({}), Outcome::Receiving);
    Receiver later;
    QCOMPARE(later.handOver.Start(items({"/f"})), Outcome::Forwarded);
    QTRY_COMPARE(first.opened, QByteArrayList{"/f"});
}

void TestHandOver::ignoresMalformedMessages_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("opened"); // before the well-formed message sent next
    const QByteArray valid = DocumentHandOver::Message(items({"/ok"}));
    const QByteArray header = valid.first(valid.size() - 4); // for a 4-byte payload

    QTest::newRow("well formed") << valid << QByteArrayList{"/ok"};

    QTest::newRow("other tag") << QByteArray("PARAVUE-OPEN-2") + valid.sliced(14)
                               << QByteArrayList();
    QTest::newRow("not a message") << QByteArray("GET / HTTP/1.0\r\n\r\n") << QByteArrayList();
    QTest::newRow("length beyond the limit")
        << valid.first(14) + QByteArray("\x7f\xff\xff\xff", 4) + "/x" << QByteArrayList();
    QTest::newRow("no NUL after the last path")
        << header + QByteArray("/ok!", 4) << QByteArrayList();
    QTest::newRow("relative path") << header + QByteArray("ok!\0", 4) << QByteArrayList();
    QTest::newRow("empty path") << DocumentHandOver::Message({FolderItem(), FolderItem("/ok")})
                                << QByteArrayList();
    QTest::newRow("bytes after the message") << valid + "x" << QByteArrayList();
    QTest::newRow("cut short") << valid.chopped(1) << QByteArrayList();
}

void TestHandOver::ignoresMalformedMessages() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, opened);
    Receiver first;
    QCOMPARE(first.handOver.Start({}), Outcome::Receiving);

    QLocalSocket connection;
    connection.connectToServer(DocumentHandOver::SocketPath());
    QVERIFY(connection.waitForConnected(1000));
    connection.write(bytes);
    QVERIFY(connection.waitForBytesWritten(1000));
    connection.disconnectFromServer();
    QTRY_COMPARE(connection.state(), QLocalSocket::UnconnectedState);

    Receiver later;
    QCOMPARE(later.handOver.Start(items({"/good"})), Outcome::Forwarded);
    // The two connections may be served in either order.
    const auto sorted = [](QByteArrayList list) {
        std::sort(list.begin(), list.end());
        return list;
    };
    const QByteArrayList expected = sorted(opened + QByteArrayList{"/good"});
    QTRY_COMPARE(sorted(first.opened), expected);
    QTest::qWait(100);
    QCOMPARE(sorted(first.opened), expected);
}

QTEST_GUILESS_MAIN(TestHandOver)
#include "test_handover.moc"
