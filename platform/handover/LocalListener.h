#pragma once

#include <QObject>
#include <QString>
#include <sys/types.h>

#include "SingleListener.h"

class QLocalSocket;
class QSocketNotifier;

namespace platform {

// A local socket that takes connections one by one as QLocalSockets, one in
// each turn of the event loop, so that those taken before are read in
// between. When a connection cannot be taken because the process is out of
// file descriptors (or the system out of memory), it keeps listening and
// tries again a moment later; the socket file stays in place throughout.
// (QLocalServer closes itself then and removes its socket file.)
class LocalListener : public QObject {
public:
    explicit LocalListener(QObject* parent = nullptr);
    ~LocalListener() override;

    // Listens at `path`, open to this user only; a socket file left at
    // `path` is replaced. False when it cannot.
    bool Listen(const QString& path);

    // Raised with each connection taken, a child of the listener.
    SingleListener<void(QLocalSocket*)> Accepted;

private:
    void AcceptPending();

    int fd_ = -1;
    QString path_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace platform
