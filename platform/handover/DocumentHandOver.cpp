#include "DocumentHandOver.h"

#include "DisplaySession.h"
#include "LocalConnection.h"
#include "LocalListener.h"
#include "PrivateRuntimeFolder.h"
#include "WindowActivation.h"
#include "WindowOnScreen.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>
#include <QWidget>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace platform {

// A message: the tag, the length of the rest as a big-endian 32-bit number,
// then the activation token (possibly empty) and each absolute path, byte for
// byte as the system gave it, every field followed by a NUL byte. The
// receiving program answers a whole message that it takes with one byte,
// kTaken, before it closes the connection; a start that does not get that
// answer keeps its files.
namespace {

constexpr QByteArrayView kTag = "PARAVUE-OPEN-3";
constexpr char kTaken = '\x06';
constexpr qsizetype kHeaderSize = kTag.size() + 4;
constexpr quint32 kMaxPayload = 1024 * 1024;

constexpr int kWriteTimeoutMs = 5000;
// How long a start waits for the answer: the receiving program's event loop
// may be held by a long load before it reads the message.
constexpr int kAnswerTimeoutMs = 30000;
// The lock is held for a moment only; waiting longer means something is amiss.
// It is tried again at a short fixed interval: QLockFile's own wait doubles
// its pauses, and many starts at once on a busy machine would each get only a
// few tries before giving up and opening windows of their own.
constexpr int kLockTimeoutMs = 5000;
constexpr int kLockRetryMs = 10;
// A connection that has not brought a whole message by then is dropped.
constexpr int kReceiveTimeoutMs = 10000;
// What Qt may read ahead of us from one connection.
constexpr qint64 kReadBufferSize = 64 * 1024;

bool LockWithin(QLockFile& lock, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(kLockRetryMs));
    }
    return true;
}

// A whole message's content.
struct HandOver {
    QByteArray token;
    QList<FolderItem> paths;
};

// The fields of a whole payload; none when anything about it is wrong.
std::optional<HandOver> DecodePayload(QByteArrayView payload) {
    const qsizetype tokenEnd = payload.indexOf('\0');
    if (tokenEnd < 0 || !payload.endsWith('\0'))
        return std::nullopt;
    HandOver handOver{payload.first(tokenEnd).toByteArray(), {}};
    if (!handOver.token.isEmpty() && !IsPlainToken(handOver.token))
        return std::nullopt;
    const QByteArrayView paths = payload.sliced(tokenEnd + 1);
    if (paths.isEmpty())
        return std::nullopt;
    for (const QByteArray& name : paths.chopped(1).toByteArray().split('\0')) {
        if (!name.startsWith('/'))
            return std::nullopt;
        handOver.paths.append(FolderItem(name));
    }
    return handOver;
}

// What a connection has brought so far.
struct Reading {
    enum State { Partial, Whole, Malformed } state;
    HandOver handOver; // of a whole message
};

Reading ReadMessage(QByteArrayView received) {
    if (!kTag.startsWith(received.first(std::min(received.size(), kTag.size()))))
        return {Reading::Malformed, {}};
    if (received.size() < kHeaderSize)
        return {Reading::Partial, {}};
    const quint32 length = qFromBigEndian<quint32>(received.data() + kTag.size());
    if (length > kMaxPayload || received.size() > kHeaderSize + qsizetype(length))
        return {Reading::Malformed, {}};
    if (received.size() < kHeaderSize + qsizetype(length))
        return {Reading::Partial, {}};
    std::optional<HandOver> handOver = DecodePayload(received.sliced(kHeaderSize));
    if (!handOver)
        return {Reading::Malformed, {}};
    return {Reading::Whole, *handOver};
}

} // namespace

DocumentHandOver::DocumentHandOver(Gate whenFree, QObject* parent)
    : QObject(parent), whenFree_(std::move(whenFree)) {}

QString DocumentHandOver::SocketPath() {
    const QString folder = PrivateRuntimeFolder();
    return folder.isEmpty() ? QString()
                            : folder + QStringLiteral("/paravue-handover-") + DisplaySessionName();
}

QByteArray DocumentHandOver::Message(const QList<FolderItem>& files,
                                     const QByteArray& activationToken) {
    QByteArray payload = (IsPlainToken(activationToken) ? activationToken : QByteArray()) + '\0';
    for (const FolderItem& file : files) {
        const QByteArray name = file.AbsolutePath() + '\0';
        if (payload.size() + name.size() > kMaxPayload)
            break; // more files than any hand-over can use
        payload += name;
    }
    QByteArray length(4, '\0');
    qToBigEndian(quint32(payload.size()), length.data());
    return kTag.toByteArray() + length + payload;
}

DocumentHandOver::Outcome DocumentHandOver::Start(const QList<FolderItem>& files,
                                                  const QByteArray& activationToken) {
    const QString socket = SocketPath();
    Outcome outcome = Outcome::Alone;
    if (!socket.isEmpty()) {
        std::unique_ptr<QLocalSocket> running;
        outcome = ListenOrReach(socket, running);
        if (running && !files.isEmpty()) {
            if (Forward(*running, files, activationToken))
                return Outcome::Forwarded;
            // The running program may have ended meanwhile: then this one
            // takes its place.
            outcome = ListenOrReach(socket, running);
        }
    }
    RaiseLater(files);
    return outcome;
}

void DocumentHandOver::SetWindow(QWidget* window) {
    window_ = window;
}

DocumentHandOver::Outcome DocumentHandOver::ListenOrReach(const QString& socket,
                                                          std::unique_ptr<QLocalSocket>& running) {
    // Starts made at the same moment look one after the other, so that only
    // the first to find nobody listening takes the socket. The lock is not
    // held while waiting for another program.
    QLockFile lock(socket + QStringLiteral(".lock"));
    if (!LockWithin(lock, kLockTimeoutMs))
        return Outcome::Alone;
    LocalConnection found = ConnectLocal(socket);
    running = std::move(found.socket);
    if (found.reach != LocalConnection::Reach::NobodyListens)
        return Outcome::Alone;
    // A socket file that nobody listens at is left from a program that
    // ended without closing it (a crash, SIGTERM); listening replaces it.
    auto* listener = new LocalListener(this);
    if (!listener->Listen(socket)) {
        delete listener;
        return Outcome::Alone;
    }
    listener->Accepted.Set([this](QLocalSocket* connection) { Receive(connection); });
    return Outcome::Receiving;
}

bool DocumentHandOver::Forward(QLocalSocket& running, const QList<FolderItem>& files,
                               const QByteArray& activationToken) const {
    running.write(Message(files, activationToken));
    while (running.bytesToWrite() > 0) {
        if (!running.waitForBytesWritten(kWriteTimeoutMs))
            return false;
    }
    // The bytes are only with the system now: the running program may still
    // drop them (too many bytes held, a connection quiet for too long, or
    // too slow a sender).
    if (!running.waitForReadyRead(kAnswerTimeoutMs))
        return false;
    return running.read(1) == QByteArray(1, kTaken);
}

void DocumentHandOver::Receive(QLocalSocket* connection) {
    // A connection that brings nothing must not keep out a start that
    // brings files: when all are taken, the one quiet longest makes room.
    if (held_.size() >= kMaxConnections)
        held_.takeFirst()->abort();
    held_.append(connection);
    auto received = std::make_shared<QByteArray>();
    connection->setReadBufferSize(kReadBufferSize);
    connect(connection, &QObject::destroyed, this,
            [this, connection, received] { Released(connection, received->size()); });
    connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
    QTimer::singleShot(kReceiveTimeoutMs, connection, &QLocalSocket::abort);
    connect(connection, &QLocalSocket::readyRead, this, [this, connection, received] {
        if (const qsizetype at = held_.indexOf(connection); at >= 0)
            held_.move(at, held_.size() - 1);
        const QByteArray more = connection->readAll();
        if (heldBytes_ + more.size() > kMaxHeldBytes) {
            connection->abort();
            return;
        }
        heldBytes_ += more.size();
        *received += more;
        const Reading reading = ReadMessage(*received);
        if (reading.state == Reading::Partial)
            return;
        if (reading.state == Reading::Malformed) {
            connection->abort();
            return;
        }
        // A start that has stopped waiting has closed its end, so the answer
        // cannot be written: it keeps its files, and so they are not taken here.
        connection->write(&kTaken, 1);
        if (!connection->flush()) {
            connection->abort();
            return;
        }
        connection->disconnectFromServer();
        Deliver(reading.handOver.paths, true, reading.handOver.token);
    });
}

void DocumentHandOver::Released(QLocalSocket* connection, qsizetype heldBytes) {
    heldBytes_ -= heldBytes;
    held_.removeOne(connection);
}

void DocumentHandOver::RaiseLater(const QList<FolderItem>& files) {
    // The window exists once the event loop runs.
    if (!files.isEmpty())
        QTimer::singleShot(0, this, [this, files] { Deliver(files, false, {}); });
}

void DocumentHandOver::Deliver(const QList<FolderItem>& files, bool bringForward,
                               const QByteArray& token) {
    if (bringForward && window_)
        BringForward(window_, token);
    pending_.append(files);
    if (waitingForWindow_)
        return;
    waitingForWindow_ = true;
    WhenOnScreen(window_, bringForward, this, [this] {
        // Files handed over while the gate holds them join those waiting.
        auto raisePending = [self = QPointer(this)] {
            if (!self)
                return;
            self->waitingForWindow_ = false;
            for (const QList<FolderItem>& group : std::exchange(self->pending_, {}))
                self->Raise(group);
        };
        if (whenFree_)
            whenFree_(std::move(raisePending));
        else
            raisePending();
    });
}

void DocumentHandOver::Raise(const QList<FolderItem>& files) {
    for (const FolderItem& file : files) {
        if (OpenDocument)
            OpenDocument(file);
    }
}

} // namespace platform
