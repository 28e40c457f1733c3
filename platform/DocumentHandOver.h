#pragma once

#include <QList>
#include <QObject>
#include <functional>

#include "FolderItem.h"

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

    // `files` are the files named at start. Unless they were forwarded,
    // OpenDocument is raised for them one by one, in order, once the event
    // loop runs.
    Outcome Start(const QList<FolderItem>& files);

    // Raised with each file handed over.
    std::function<void(const FolderItem&)> OpenDocument;

    // The socket through which later starts reach the receiving program;
    // empty when there is no private runtime folder.
    static QString SocketPath();

    // What a start writes to the socket for `files`.
    static QByteArray Message(const QList<FolderItem>& files);

private:
    bool Forward(const QString& socket, const QList<FolderItem>& files) const;
    bool Listen(const QString& socket);
    void AcceptConnections();
    void Receive(QLocalSocket* connection);
    void RaiseLater(const QList<FolderItem>& files);
    void Raise(const QList<FolderItem>& files);

    QLocalServer* server_ = nullptr;
};

} // namespace platform
