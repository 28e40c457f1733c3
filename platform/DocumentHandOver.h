#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QLocalServer;
class QLocalSocket;

namespace platform {

// Brings the files named to the program at start to the program, and when
// the same user already runs it, to that running program instead: a local
// socket in the user's private runtime folder carries them over, and the
// program that receives them raises OpenDocument for them exactly as for its
// own.
class DocumentHandOver : public QObject {
public:
    enum class Outcome {
        Forwarded, // a running program took the files; this one may end
        Receiving, // this program receives the files of later starts
        Alone,     // no private folder, or another program holds the socket
    };

    explicit DocumentHandOver(QObject* parent = nullptr);

    // `files` are the files named at start, relative to the current folder or
    // absolute. Unless they were forwarded, OpenDocument is raised for them one
    // by one, in order, once the event loop runs.
    Outcome Start(const QStringList& files);

    // Raised with the absolute path of each file handed over.
    std::function<void(const QString&)> OpenDocument;

    // The socket through which later starts reach the receiving program;
    // empty when there is no private runtime folder.
    static QString SocketPath();

    // What a start writes to the socket for `files` (absolute paths).
    static QByteArray Message(const QStringList& files);

private:
    bool Forward(const QString& socket, const QStringList& files) const;
    bool Listen(const QString& socket);
    void AcceptConnections();
    void Receive(QLocalSocket* connection);
    void RaiseLater(const QStringList& files);
    void Raise(const QStringList& files);

    QLocalServer* server_ = nullptr;
};

} // namespace platform
