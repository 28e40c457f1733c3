#include "DocumentHandOver.h"

#include "PrivateRuntimeFolder.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <memory>
#include <optional>

namespace platform {

// A message: the tag, the length of the rest as a big-endian 32-bit number,
// then each absolute path, byte for byte as the system gave it, followed by a
// NUL byte.
namespace {

constexpr QByteArrayView kTag = "PARAVUE-OPEN-1";
constexpr qsizetype kHeaderSize = kTag.size() + 4;
constexpr quint32 kMaxPayload = 1024 * 1024;

constexpr int kConnectTimeoutMs = 1000;
constexpr int kWriteTimeoutMs = 5000;
constexpr int kLockTimeoutMs = 5000;
// A connection that has not brought a whole message by then is dropped.
constexpr int kReceiveTimeoutMs = 10000;

// The paths of a whole payload; none when anything about it is wrong.
std::optional<QList<FolderItem>> decodePayload(QByteArrayView payload) {
    if (payload.isEmpty() || !payload.endsWith('\0'))
        return std::nullopt;
    QList<FolderItem> paths;
    for (const QByteArray& name : payload.chopped(1).toByteArray().split('\0')) {
        if (!name.startsWith('/'))
            return std::nullopt;
        paths.append(FolderItem(name));
    }
    return paths;
}

// What a connection has brought so far.
struct Reading {
    enum State { Partial, Whole, Malformed } state;
    QList<FolderItem> paths; // of a whole message
};

Reading readMessage(QByteArrayView received) {
    if (!kTag.startsWith(received.first(std::min(received.size(), kTag.size()))))
        return {Reading::Malformed, {}};
    if (received.size() < kHeaderSize)
        return {Reading::Partial, {}};
    const quint32 length = qFromBigEndian<quint32>(received.data() + kTag.size());
    if (length > kMaxPayload || received.size() > kHeaderSize + qsizetype(length))
        return {Reading::Malformed, {}};
    if (received.size() < kHeaderSize + qsizetype(length))
        return {Reading::Partial, {}};
    std::optional<QList<FolderItem>> paths = decodePayload(received.sliced(kHeaderSize));
    if (!paths)
        return {Reading::Malformed, {}};
    return {Reading::Whole, *paths};
}

} // namespace

DocumentHandOver::DocumentHandOver(QObject* parent) : QObject(parent) {}

QString DocumentHandOver::SocketPath() {
    const QString folder = PrivateRuntimeFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/paravue-handover");
}

QByteArray DocumentHandOver::Message(const QList<FolderItem>& files) {
    QByteArray payload;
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

DocumentHandOver::Outcome DocumentHandOver::Start(const QList<FolderItem>& files) {
    const QString socket = SocketPath();
    if (socket.isEmpty()) {
        RaiseLater(files);
        return Outcome::Alone;
    }
    // Two programs started at once must not both take the socket.
    QLockFile lock(socket + QStringLiteral(".lock"));
    lock.tryLock(kLockTimeoutMs);
    if (!files.isEmpty() && Forward(socket, files))
        return Outcome::Forwarded;
    RaiseLater(files);
    return Listen(socket) ? Outcome::Receiving : Outcome::Alone;
}

bool DocumentHandOver::Forward(const QString& socket, const QList<FolderItem>& files) const {
    QLocalSocket connection;
    connection.connectToServer(socket);
    if (!connection.waitForConnected(kConnectTimeoutMs))
        return false;
    connection.write(Message(files));
    while (connection.bytesToWrite() > 0) {
        if (!connection.waitForBytesWritten(kWriteTimeoutMs))
            return false;
    }
    connection.disconnectFromServer();
    return true;
}

bool DocumentHandOver::Listen(const QString& socket) {
    // Another program receives already. A socket file that nobody answers is
    // left from a program that ended without closing it; listening replaces it.
    QLocalSocket probe;
    probe.connectToServer(socket);
    if (probe.waitForConnected(kConnectTimeoutMs))
        return false;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &DocumentHandOver::AcceptConnections);
    return server_->listen(socket);
}

void DocumentHandOver::AcceptConnections() {
    while (QLocalSocket* connection = server_->nextPendingConnection())
        Receive(connection);
}

void DocumentHandOver::Receive(QLocalSocket* connection) {
    auto received = std::make_shared<QByteArray>();
    connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
    QTimer::singleShot(kReceiveTimeoutMs, connection, &QLocalSocket::abort);
    connect(connection, &QLocalSocket::readyRead, this, [this, connection, received] {
        *received += connection->readAll();
        const Reading reading = readMessage(*received);
        if (reading.state == Reading::Partial)
            return;
        if (reading.state == Reading::Malformed) {
            connection->abort();
            return;
        }
        connection->disconnectFromServer();
        Raise(reading.paths);
    });
}

void DocumentHandOver::RaiseLater(const QList<FolderItem>& files) {
    if (!files.isEmpty())
        QTimer::singleShot(0, this, [this, files] { Raise(files); });
}

void DocumentHandOver::Raise(const QList<FolderItem>& files) {
    for (const FolderItem& file : files) {
        if (OpenDocument)
            OpenDocument(file);
    }
}

} // namespace platform
