// Files named at start: handed to the program itself, or over the user's
// private socket to the program that already runs.

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QSocketNotifier>
#include <QMutex>
#include <QThread>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <future>
#include <memory>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <vector>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <fcntl.h>
#include <unistd.h>

#include "DocumentHandOver.h"
#include "FileDescriptor.h"
#include "LocalAddress.h"
#include "PrivateRuntimeFolder.h"

using platform::DocumentHandOver;
using platform::FileDescriptor;
using platform::FolderItem;
using Outcome = DocumentHandOver::Outcome;

namespace {

// Collects what a hand-over raises.
struct Receiver {
    DocumentHandOver handOver;
    QByteArrayList opened;
    Receiver() {
        handOver.OpenDocument.Set(
            [this](const FolderItem& item) { opened.append(item.AbsolutePath()); });
    }
};

QList<FolderItem> items(const QByteArrayList& paths) {
    QList<FolderItem> list;
    for (const QByteArray& path : paths)
        list.append(FolderItem(path));
    return list;
}

// A program started with `files`, with its event loop on a thread of its own
// as a separate process has it, so that a later start made on the test's
// thread can wait for its answer. Its start begins at once; programs made one
// after the other start at the same moment.
class RunningProgram {
public:
    explicit RunningProgram(const QByteArrayList& files = {}) {
        thread_.start();
        anchor_.moveToThread(&thread_);
        outcome_ = started_.get_future().share();
        OnItsThread(Qt::QueuedConnection, [this, files] {
            handOver_ = std::make_unique<DocumentHandOver>();
            handOver_->OpenDocument.Set([this](const FolderItem& item) {
                const QMutexLocker lock(&mutex_);
                opened_.append(item.AbsolutePath());
            });
            started_.set_value(handOver_->Start(items(files)));
        });
    }
    ~RunningProgram() {
        OnItsThread(Qt::BlockingQueuedConnection, [this] { handOver_.reset(); });
        thread_.quit();
        thread_.wait();
    }

    Outcome StartOutcome() const { return outcome_.get(); }
    bool StartEnded() const {
        return outcome_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    QByteArrayList Opened() const {
        const QMutexLocker lock(&mutex_);
        return opened_;
    }
    // Holds the event loop, as a long load does, until the result goes.
    std::shared_ptr<void> Hold() {
        auto release = std::make_shared<std::promise<void>>();
        std::shared_future<void> released = release->get_future().share();
        OnItsThread(Qt::QueuedConnection, [released] { released.wait(); });
        return std::shared_ptr<void>(nullptr, [release](void*) { release->set_value(); });
    }

private:
    void OnItsThread(Qt::ConnectionType type, const std::function<void()>& work) {
        QMetaObject::invokeMethod(&anchor_, work, type);
    }

    QThread thread_;
    QObject anchor_;
    std::unique_ptr<DocumentHandOver> handOver_;
    std::promise<Outcome> started_;
    std::shared_future<Outcome> outcome_;
    mutable QMutex mutex_;
    QByteArrayList opened_;
};

QByteArrayList sorted(QByteArrayList list) {
    std::sort(list.begin(), list.end());
    return list;
}

QByteArray inCurrentFolder(const QByteArray& name) {
    return QFile::encodeName(QDir::currentPath()) + '/' + name;
}

// A program that listens at `path` but takes no connection, as one whose
// event loop a long load holds: at most `backlog` connections wait in its
// queue. Closing the result leaves the socket file behind, as a program that
// crashed does.
FileDescriptor listenWithoutTaking(const QString& path, int backlog) {
    FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address;
    ::unlink(QFile::encodeName(path).constData()); // what an earlier case left
    if (!platform::FillLocalAddress(address, QFile::encodeName(path)) ||
        ::bind(fd.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd.Get(), backlog) != 0)
        qFatal("cannot listen at %s", qPrintable(path));
    return fd;
}

ino_t inodeOf(const QString& path) {
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status.st_ino;
}

// Environment variables set for one test and put back afterwards.
class ScopedEnvironment {
public:
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_.asKeyValueRange()) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }
    void Set(const char* name, const QByteArray& value) {
        if (!saved_.contains(name))
            saved_[name] =
                qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

private:
    QMap<QByteArray, std::optional<QByteArray>> saved_;
};

// A connection from the test to the receiving program.
std::unique_ptr<QLocalSocket> connectToReceiver() {
    auto connection = std::make_unique<QLocalSocket>();
    connection->connectToServer(DocumentHandOver::SocketPath());
    if (!connection->waitForConnected(1000))
        qFatal("cannot connect to the receiving program");
    return connection;
}

// Bytes written to `connection` that the other end has not read yet; none
// once the connection has ended.
int unreadBytes(const QLocalSocket& connection) {
    if (connection.state() == QLocalSocket::UnconnectedState)
        return 0;
    int inSystem = 0;
    if (::ioctl(int(connection.socketDescriptor()), SIOCOUTQ, &inSystem) != 0)
        qFatal("cannot tell what the other end has read");
    return int(connection.bytesToWrite()) + inSystem;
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
    void quittingLeavesTheSocketOfARestart();
    void ignoresMalformedMessages_data();
    void ignoresMalformedMessages();
    void handsOverOnlyOnTheSameScreen_data();
    void handsOverOnlyOnTheSameScreen();
    void socketNameIsSafe_data();
    void socketNameIsSafe();
    void keepsReceivingAfterRunningOutOfFileDescriptors();
    void fullQueueLeavesTheSocketAlone_data();
    void fullQueueLeavesTheSocketAlone();
    void idleConnectionsMakeRoom_data();
    void idleConnectionsMakeRoom();
    void sendingConnectionIsKept();
    void startsAtOnceListenOneAtATime_data();
    void startsAtOnceListenOneAtATime();
    void listensOnlyInItsTurn();
    void boundsHeldBytes();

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
    RunningProgram first;
    QCOMPARE(first.StartOutcome(), Outcome::Receiving);
    // Only this user may connect.
    QCOMPARE(QFile::permissions(DocumentHandOver::SocketPath()) &
                 (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());

    Receiver later;
    // Names go over byte for byte, UTF-8 or not (Shift_JIS, EUC-JP).
    const QByteArrayList paths = {"rel/x.txt", "/a b/ü.txt", "/sjis/\x82\xa0.txt",
                                  "\xa4\xa2\xa4\xa4.txt", "/c"};
    QCOMPARE(later.handOver.Start(items(paths)), Outcome::Forwarded);
    const QByteArrayList expected = {inCurrentFolder("rel/x.txt"), "/a b/ü.txt",
                                     "/sjis/\x82\xa0.txt", inCurrentFolder("\xa4\xa2\xa4\xa4.txt"),
                                     "/c"};
    QTRY_COMPARE(first.Opened(), expected);
    QTest::qWait(50);
    QVERIFY(later.opened.isEmpty());

    // A later group goes the same way.
    Receiver third;
    QCOMPARE(third.handOver.Start(items({"/d"})), Outcome::Forwarded);
    QTRY_COMPARE(first.Opened(), expected + QByteArrayList{"/d"});
}

void TestHandOver::laterStartWithoutFilesRunsAlone() {
    RunningProgram first;
    QCOMPARE(first.StartOutcome(), Outcome::Receiving);
    Receiver alone;
    QCOMPARE(alone.handOver.Start({}), Outcome::Alone);
    // The first program still receives.
    Receiver later;
    QCOMPARE(later.handOver.Start(items({"/e"})), Outcome::Forwarded);
    QTRY_COMPARE(first.Opened(), QByteArrayList{"/e"});
    QVERIFY(alone.opened.isEmpty());
}

void TestHandOver::takesOverASocketLeftBehind() {
    listenWithoutTaking(DocumentHandOver::SocketPath(), 1); // and gone at once
    QVERIFY(QFile::exists(DocumentHandOver::SocketPath()));
    RunningProgram first;
    QCOMPARE(first.StartOutcome(), Outcome::Receiving);
    Receiver later;
    QCOMPARE(later.handOver.Start(items({"/f"})), Outcome::Forwarded);
    QTRY_COMPARE(first.Opened(), QByteArrayList{"/f"});
}

// A program that ends after a restart has put its own socket in place (the
// old one no longer listened) leaves the restart's socket there.
void TestHandOver::quittingLeavesTheSocketOfARestart() {
    auto quitting = std::make_unique<RunningProgram>();
    QCOMPARE(quitting->StartOutcome(), Outcome::Receiving);
    QVERIFY(QFile::remove(DocumentHandOver::SocketPath()));
    RunningProgram restart;
    QCOMPARE(restart.StartOutcome(), Outcome::Receiving);
    quitting.reset();
    Receiver later;
    QCOMPARE(later.handOver.Start(items({"/g"})), Outcome::Forwarded);
    QTRY_COMPARE(restart.Opened(), QByteArrayList{"/g"});
}

void TestHandOver::ignoresMalformedMessages_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("opened"); // before the well-formed message sent next
    const QByteArray valid = DocumentHandOver::Message(items({"/ok"}));
    const QByteArray header = valid.first(valid.size() - 4);

    QTest::newRow("well formed") << valid << QByteArrayList{"/ok"};
    QTest::newRow("well formed, with token")
        << DocumentHandOver::Message(items({"/ok"}), "host-1-2_TIME345") << QByteArrayList{"/ok"};
    const auto withToken = [](const QByteArray& token, const QByteArray& rest) {
        QByteArray length(4, '\0');
        qToBigEndian(quint32(token.size() + 1 + rest.size()), length.data());
        return QByteArray(DocumentHandOver::Message({}).first(14)) + length + token + '\0' + rest;
    };
    QTest::newRow("token with a space")
        << withToken("a b", QByteArray("/ok", 4)) << QByteArrayList();
    QTest::newRow("token with a control character")
        << withToken("a\x01", QByteArray("/ok", 4)) << QByteArrayList();
    QTest::newRow("token of 513 characters")
        << withToken(QByteArray(513, 'a'), QByteArray("/ok", 4)) << QByteArrayList();
    QTest::newRow("token of 512 characters")
        << withToken(QByteArray(512, 'a'), QByteArray("/ok", 4)) << QByteArrayList{"/ok"};
    QTest::newRow("token without paths") << withToken("abc", "") << QByteArrayList();
    QTest::newRow("nothing but NUL") << withToken("", "") << QByteArrayList();

    QTest::newRow("earlier tag, without token")
        << QByteArray("PARAVUE-OPEN-1") + valid.sliced(14) << QByteArrayList();
    // Such a start expects no answer and would not keep its files.
    QTest::newRow("earlier tag, without answer")
        << QByteArray("PARAVUE-OPEN-2") + valid.sliced(14) << QByteArrayList();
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
    RunningProgram first;
    QCOMPARE(first.StartOutcome(), Outcome::Receiving);

    QLocalSocket connection;
    connection.connectToServer(DocumentHandOver::SocketPath());
    QVERIFY(connection.waitForConnected(1000));
    connection.write(bytes);
    QVERIFY(connection.waitForBytesWritten(1000));
    QTRY_COMPARE(unreadBytes(connection), 0);

    // The program has dealt with the bytes before it takes the later start's
    // message: a message taken is answered; one refused is dropped without an
    // answer, and one cut short is waited for in vain.
    Receiver later;
    QCOMPARE(later.handOver.Start(items({"/good"})), Outcome::Forwarded);
    connection.waitForReadyRead(0);
    QCOMPARE(connection.readAll(), opened.isEmpty() ? QByteArray() : QByteArray("\x06"));
    QTRY_COMPARE(first.Opened(), opened + QByteArrayList{"/good"});
}

void TestHandOver::handsOverOnlyOnTheSameScreen_data() {
    QTest::addColumn<QByteArray>("firstDisplay");
    QTest::addColumn<QByteArray>("firstSession"); // null: unset
    QTest::addColumn<QByteArray>("laterDisplay");
    QTest::addColumn<QByteArray>("laterSession");
    QTest::addColumn<bool>("forwarded");

    QTest::newRow("same display") << QByteArray(":81") << QByteArray() << QByteArray(":81")
                                  << QByteArray() << true;
    QTest::newRow("same display, screen named")
        << QByteArray(":81") << QByteArray() << QByteArray(":81.0") << QByteArray() << true;
    QTest::newRow("other display")
        << QByteArray(":81") << QByteArray() << QByteArray(":181") << QByteArray() << false;
    QTest::newRow("same display on another host")
        << QByteArray(":81") << QByteArray() << QByteArray("host:81") << QByteArray() << false;
    QTest::newRow("same session") << QByteArray(":81") << QByteArray("4") << QByteArray(":81")
                                  << QByteArray("4") << true;
    QTest::newRow("other session")
        << QByteArray(":81") << QByteArray("4") << QByteArray(":81") << QByteArray("5") << false;
    QTest::newRow("session known to one")
        << QByteArray(":81") << QByteArray("4") << QByteArray(":81") << QByteArray() << false;
}

void TestHandOver::handsOverOnlyOnTheSameScreen() {
    QFETCH(QByteArray, firstDisplay);
    QFETCH(QByteArray, firstSession);
    QFETCH(QByteArray, laterDisplay);
    QFETCH(QByteArray, laterSession);
    QFETCH(bool, forwarded);
    ScopedEnvironment environment;
    environment.Set("DISPLAY", firstDisplay);
    environment.Set("XDG_SESSION_ID", firstSession);
    RunningProgram first;
    QCOMPARE(first.StartOutcome(), Outcome::Receiving);

    environment.Set("DISPLAY", laterDisplay);
    environment.Set("XDG_SESSION_ID", laterSession);
    Receiver later;
    QCOMPARE(later.handOver.Start(items({"/x"})),
             forwarded ? Outcome::Forwarded : Outcome::Receiving);
    const QByteArrayList files = {"/x"};
    QTRY_COMPARE(forwarded ? first.Opened() : later.opened, files);
    QCOMPARE(forwarded ? later.opened : first.Opened(), QByteArrayList());
}

void TestHandOver::socketNameIsSafe_data() {
    QTest::addColumn<QByteArray>("display");
    QTest::newRow("ordinary") << QByteArray(":0");
    QTest::newRow("climbing out") << QByteArray("../../../tmp/x:0");
    QTest::newRow("slashes, backslashes and wildcards") << QByteArray("/x/\n\t*?:0");
    QTest::newRow("very long") << QByteArray(4000, 'x');
}

void TestHandOver::socketNameIsSafe() {
    QFETCH(QByteArray, display);
    ScopedEnvironment environment;
    environment.Set("DISPLAY", display);
    environment.Set("XDG_SESSION_ID", display);
    const QString prefix = runtime_.path() + QStringLiteral("/paravue-handover-");
    const QString path = DocumentHandOver::SocketPath();
    QVERIFY2(path.startsWith(prefix), qPrintable(path));
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
    QVERIFY2(hex.match(path.mid(prefix.size())).hasMatch(), qPrintable(path));
    Receiver first;
    QCOMPARE(first.handOver.Start({}), Outcome::Receiving);
    QVERIFY(QFile::exists(path));
}

void TestHandOver::keepsReceivingAfterRunningOutOfFileDescriptors() {
    RunningProgram first;
    QCOMPARE(first.StartOutcome(), Outcome::Receiving);

    // The sanitizer build checks an object's type at the first member call
    // made on its type through a pipe of its own, which it cannot open while
    // no descriptor is left, and would then report a sound object: the types
    // that are called on while descriptors run short are called on before.
    QLocalSocket sender;
    sender.abort();
    const FileDescriptor watched(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    QSocketNotifier(watched.Get(), QSocketNotifier::Read).setEnabled(false);

    // Use up this process's file descriptors, all but one for the sender.
    rlimit saved;
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 512);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> filler;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        filler.push_back(fd);
    QVERIFY(!filler.empty());
    ::close(filler.back());
    filler.pop_back();

    sender.connectToServer(DocumentHandOver::SocketPath());
    const bool connected = sender.waitForConnected(1000);
    sender.write(DocumentHandOver::Message(items({"/while-short"})));
    sender.waitForBytesWritten(1000);
    QTest::qWait(100); // the receiver fails to take the connection meanwhile
    const QByteArrayList openedWhileShort = first.Opened();

    for (const int fd : filler)
        ::close(fd);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    QVERIFY(connected);
    QCOMPARE(openedWhileShort, QByteArrayList());

    const QByteArrayList whileShort = {"/while-short"};
    QTRY_COMPARE(first.Opened(), whileShort);
    Receiver later;
    QCOMPARE(later.handOver.Start(items({"/after"})), Outcome::Forwarded);
    QTRY_COMPARE(first.Opened(), whileShort + QByteArrayList{"/after"});
}

void TestHandOver::fullQueueLeavesTheSocketAlone_data() {
    QTest::addColumn<QByteArrayList>("files");
    QTest::newRow("with files") << QByteArrayList{"/mine"};
    QTest::newRow("without files") << QByteArrayList();
}

void TestHandOver::fullQueueLeavesTheSocketAlone() {
    QFETCH(QByteArrayList, files);
    // The running program is busy while connections fill its queue.
    const QString path = DocumentHandOver::SocketPath();
    const FileDescriptor running = listenWithoutTaking(path, 0);
    std::vector<FileDescriptor> waiting;
    sockaddr_un address;
    QVERIFY(platform::FillLocalAddress(address, QFile::encodeName(path)));
    int refused = 0;
    while (refused == 0) {
        FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (::connect(fd.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            waiting.push_back(std::move(fd));
        else
            refused = errno;
    }
    QCOMPARE(refused, EAGAIN);
    const ino_t inode = inodeOf(path);

    // The start cannot tell whether anybody listens: it keeps its files and
    // leaves the socket to the running program.
    Receiver later;
    QCOMPARE(later.handOver.Start(items(files)), Outcome::Alone);
    QCOMPARE(inodeOf(path), inode);
    QTRY_COMPARE(later.opened, files);
}

void TestHandOver::idleConnectionsMakeRoom_data() {
    QTest::addColumn<int>("idleBefore"); // connections that bring nothing, made before the start
    QTest::addColumn<int>("idleAfter");  // and after it, while the program is busy
    // Each would have held one of the program's connections for seconds:
    // this many would have kept the start waiting beyond its wait for an answer.
    QTest::newRow("after a flood") << 100 << 0;
    QTest::newRow("amid a flood") << 80 << 40;
}

void TestHandOver::idleConnectionsMakeRoom() {
    QFETCH(int, idleBefore);
    QFETCH(int, idleAfter);
    RunningProgram first;
    QCOMPARE(first.StartOutcome(), Outcome::Receiving);
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    std::future<Outcome> later;
    {
        // While the program is busy, connections wait in its queue in the
        // order made.
        const std::shared_ptr<void> busy = idleAfter > 0 ? first.Hold() : nullptr;
        for (int i = 0; i < idleBefore; ++i)
            idle.push_back(connectToReceiver());
        later = std::async(std::launch::async, [] {
            DocumentHandOver handOver;
            return handOver.Start(items({"/real"}));
        });
        if (idleAfter > 0)
            QTest::qWait(200); // the start has connected and written
        for (int i = 0; i < idleAfter; ++i)
            idle.push_back(connectToReceiver());
    }
    QCOMPARE(later.get(), Outcome::Forwarded);
    QTRY_COMPARE(first.Opened(), QByteArrayList{"/real"});
    // The program holds no more connections than its bound: the one quiet
    // longest made room. (Its end may already have been seen while waiting
    // above, so the state is watched rather than waited for.)
    QTRY_COMPARE_WITH_TIMEOUT(idle.front()->state(), QLocalSocket::UnconnectedState, 5000);
    QCOMPARE(idle.back()->state(), QLocalSocket::ConnectedState);
}

// A connection that has brought part of a message lately is not the one
// that makes room, though it came first.
void TestHandOver::sendingConnectionIsKept() {
    RunningProgram first;
    QCOMPARE(first.StartOutcome(), Outcome::Receiving);
    const QByteArray message = DocumentHandOver::Message(items({"/slow"}));
    // Each brings a byte, read before the next: the first is quiet longest.
    std::vector<std::unique_ptr<QLocalSocket>> held;
    for (int i = 0; i < DocumentHandOver::kMaxConnections; ++i) {
        held.push_back(connectToReceiver());
        held.back()->write(message.first(1));
        QTRY_COMPARE(unreadBytes(*held.back()), 0);
    }
    held.front()->write(message.sliced(1, 1));
    QTRY_COMPARE(unreadBytes(*held.front()), 0);

    const std::unique_ptr<QLocalSocket> more = connectToReceiver();
    const auto dropped = [&held] {
        for (std::size_t i = 0; i < held.size(); ++i)
            if (held[i]->state() == QLocalSocket::UnconnectedState)
                return int(i);
        return -1;
    };
    QTRY_VERIFY(dropped() >= 0);
    QCOMPARE(dropped(), 1);
    held.front()->write(message.sliced(2));
    QTRY_COMPARE(first.Opened(), QByteArrayList{"/slow"});
}

void TestHandOver::startsAtOnceListenOneAtATime_data() {
    // A program that took the starts' connections but never answered ran and
    // ended (crashed) while they waited for its answer.
    QTest::addColumn<bool>("runningEnds");
    QTest::addColumn<Outcome>("others"); // the outcome of every start but the one that listens
    QTest::newRow("nobody runs") << false << Outcome::Forwarded;
    QTest::newRow("the running program ends while they wait") << true << Outcome::Alone;
}

void TestHandOver::startsAtOnceListenOneAtATime() {
    QFETCH(bool, runningEnds);
    QFETCH(Outcome, others);
    const QByteArrayList files = {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"};
    std::unique_ptr<FileDescriptor> running;
    if (runningEnds)
        running = std::make_unique<FileDescriptor>(
            listenWithoutTaking(DocumentHandOver::SocketPath(), 16));
    std::vector<std::unique_ptr<RunningProgram>> starts;
    for (const QByteArray& file : files)
        starts.push_back(std::make_unique<RunningProgram>(QByteArrayList{file}));
    if (runningEnds) {
        // Every start has written its message and waits, or has given up.
        const int messageSize = int(DocumentHandOver::Message(items({files[0]})).size());
        std::vector<FileDescriptor> taken;
        const auto waiting = [&] {
            for (pollfd pending{running->Get(), POLLIN, 0}; ::poll(&pending, 1, 0) > 0;)
                taken.emplace_back(::accept4(running->Get(), nullptr, nullptr, SOCK_CLOEXEC));
            int count = 0;
            for (const FileDescriptor& connection : taken) {
                int received = 0;
                if (::ioctl(connection.Get(), FIONREAD, &received) == 0 && received == messageSize)
                    ++count;
            }
            for (const auto& start : starts)
                count += start->StartEnded();
            return count;
        };
        QTRY_COMPARE_WITH_TIMEOUT(waiting(), int(files.size()), 30000);
        taken.clear();
        running.reset();
    }

    const auto listens = [](const auto& start) {
        return start->StartOutcome() == Outcome::Receiving;
    };
    QCOMPARE(std::count_if(starts.begin(), starts.end(), listens), 1);
    RunningProgram* listening = std::find_if(starts.begin(), starts.end(), listens)->get();
    // Every file is opened once: by the program that listens when it was
    // handed over, else by its own start.
    QByteArrayList atListener;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const Outcome outcome = starts[i]->StartOutcome();
        if (outcome != Outcome::Receiving)
            QCOMPARE(outcome, others);
        if (outcome == Outcome::Forwarded || starts[i].get() == listening)
            atListener.append(files[i]);
        else
            QTRY_COMPARE(starts[i]->Opened(), QByteArrayList{files[i]});
    }
    QTRY_COMPARE(sorted(listening->Opened()), atListener);

    // The socket reaches the program that listens.
    Receiver later;
    QCOMPARE(later.handOver.Start(items({"/later"})), Outcome::Forwarded);
    QTRY_VERIFY(listening->Opened().contains("/later"));
}

void TestHandOver::listensOnlyInItsTurn() {
    // Another start looks whether a program listens and stalls before it
    // takes the socket (its lock is the one that starts take turns by).
    QFile::remove(DocumentHandOver::SocketPath()); // no program has run
    QLockFile looking(DocumentHandOver::SocketPath() + QStringLiteral(".lock"));
    QVERIFY(looking.lock());
    Receiver later;
    QCOMPARE(later.handOver.Start(items({"/own"})), Outcome::Alone);
    QVERIFY(!QFile::exists(DocumentHandOver::SocketPath()));
    QTRY_COMPARE(later.opened, QByteArrayList{"/own"});
}

void TestHandOver::boundsHeldBytes() {
    RunningProgram first;
    QCOMPARE(first.StartOutcome(), Outcome::Receiving);
    // Unfinished messages of the greatest length hold all the bytes that the
    // running program may hold but one.
    QByteArray length(4, '\0');
    qToBigEndian(quint32(1024 * 1024), length.data());
    const QByteArray unfinished = DocumentHandOver::Message(items({"/x"})).first(14) + length +
                                  QByteArray(1024 * 1024 - 1, 'x');
    std::vector<std::unique_ptr<QLocalSocket>> holders;
    for (qsizetype room = DocumentHandOver::kMaxHeldBytes - 1; room > 0;) {
        const qsizetype size = std::min(room, unfinished.size());
        holders.push_back(connectToReceiver());
        holders.back()->write(unfinished.first(size));
        room -= size;
    }
    for (const auto& holder : holders)
        QTRY_COMPARE(unreadBytes(*holder), 0);

    // A start whose message would pass the bound is dropped and keeps its files.
    Receiver later;
    QCOMPARE(later.handOver.Start(items({"/kept"})), Outcome::Alone);
    QTRY_COMPARE(later.opened, QByteArrayList{"/kept"});
    QCOMPARE(first.Opened(), QByteArrayList());
    for (const auto& holder : holders)
        QCOMPARE(holder->state(), QLocalSocket::ConnectedState);

    // Once one of them ends, a hand-over goes through again.
    holders.front()->abort();
    Receiver third;
    QCOMPARE(third.handOver.Start(items({"/y"})), Outcome::Forwarded);
    QTRY_COMPARE(first.Opened(), QByteArrayList{"/y"});
}

QTEST_GUILESS_MAIN(TestHandOver)
#include "test_handover.moc"
