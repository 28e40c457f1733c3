#pragma once

#include <QByteArray>
#include <QObject>
#include <QList>
#include <QPointer>
#include <memory>

#include "FolderItem.h"
#include "SingleListener.h"

class QLocalSocket;
class QWidget;

namespace platform {

// Brings the files named to the program at start to the program, and when
// the same user already runs it on the same screen, to that running
// program instead: a local socket in the user's private runtime folder,
// named after the display and login session, carries them over, and the
// program that receives them confirms that it took them, brings its window
// forward and raises OpenDocument for them exactly as for its own, once the
// program may take them (see the constructor). Files that a running program
// did not confirm stay with the start that named them.
class DocumentHandOver : public QObject {
public:
    enum class Outcome {
        Forwarded, // a running program confirmed it took the files; this one may end
        Receiving, // this program receives the files of later starts
        Alone,     // no private folder, another program holds the socket, or
                   // whether one does cannot be told (its queue is full)
    };

    // The most connections held open at once (when one more comes, the one
    // that has brought nothing for longest is dropped), and the most bytes
    // that they may have brought all together.
    static constexpr int kMaxConnections = 16;
    static constexpr qsizetype kMaxHeldBytes = 4 * 1024 * 1024;

    // Holds an action until the program may take files, then runs it: the
    // application's messages hold files handed over while one is open, so
    // that their loads show no message over it.
    using Gate = std::function<void(std::function<void()>)>;

    // Files are raised through `whenFree`; without one, as soon as the
    // window is on screen.
    explicit DocumentHandOver(Gate whenFree = {}, QObject* parent = nullptr);

    // `files` are the files named at start; `activationToken` is what the
    // desktop gave this start to bring a window forward
    // (StartupTokens::ForThisDisplay), passed on with forwarded files. Unless
    // they were forwarded, OpenDocument is raised for the files one by one,
    // in order, once the window is on screen.
    Outcome Start(const QList<FolderItem>& files, const QByteArray& activationToken = {});

    // The window that the files go to: shown and painted before any file is
    // raised, and brought forward when a later start hands files over.
    void SetWindow(QWidget* window);

    // Raised with each file handed over.
    SingleListener<void(const FolderItem&)> OpenDocument;

    // The socket through which later starts on this display reach the
    // receiving program; empty when there is no private runtime folder.
    static QString SocketPath();

    // What a start writes to the socket for `files`; a token that is not
    // plain (IsPlainToken) is left out.
    static QByteArray Message(const QList<FolderItem>& files,
                              const QByteArray& activationToken = {});

private:
    // Receiving when nobody listened at `socket` and this program now does;
    // else Alone, with `running` connected to the program that listens,
    // where one could be reached.
    Outcome ListenOrReach(const QString& socket, std::unique_ptr<QLocalSocket>& running);
    bool Forward(QLocalSocket& running, const QList<FolderItem>& files,
                 const QByteArray& activationToken) const;
    void Receive(QLocalSocket* connection);
    void Released(QLocalSocket* connection, qsizetype heldBytes);
    void RaiseLater(const QList<FolderItem>& files);
    void Deliver(const QList<FolderItem>& files, bool bringForward, const QByteArray& token);
    void Raise(const QList<FolderItem>& files);

    const Gate whenFree_;
    QPointer<QWidget> window_;
    QList<QLocalSocket*> held_; // connections held open, the one quiet longest first
    qsizetype heldBytes_ = 0;
    QList<QList<FolderItem>> pending_; // groups of files waiting for the window
    bool waitingForWindow_ = false;
};

} // namespace platform
