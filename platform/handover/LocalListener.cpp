#include "LocalListener.h"

#include "LocalAddress.h"

#include <QFile>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

// How long to wait before taking connections again after the process ran
// out of file descriptors.
constexpr int kRetryAfterShortageMs = 200;

} // namespace

LocalListener::LocalListener(QObject* parent) : QObject(parent) {}

LocalListener::~LocalListener() {
    if (fd_ < 0)
        return;
    ::close(fd_);
    // The socket file goes with the listener, unless another program has
    // put its own in its place meanwhile.
    struct stat status;
    const QByteArray path = QFile::encodeName(path_);
    if (::lstat(path.constData(), &status) == 0 && status.st_dev == device_ &&
        status.st_ino == inode_)
        ::unlink(path.constData());
}

bool LocalListener::Listen(const QString& path) {
    const QByteArray final = QFile::encodeName(path);
    // Made under a name of its own and renamed into place, so that the
    // socket is never reachable before it is closed to others, and a file
    // left behind is replaced at once.
    const QByteArray fresh = final + ".new-" + QByteArray::number(::getpid());
    sockaddr_un address;
    if (fd_ >= 0 || !FillLocalAddress(address, fresh))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    ::unlink(fresh.constData());
    struct stat status;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(fresh.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, SOMAXCONN) != 0 ||
        ::lstat(fresh.constData(), &status) != 0 ||
        ::rename(fresh.constData(), final.constData()) != 0) {
        ::unlink(fresh.constData());
        ::close(fd);
        return false;
    }
    fd_ = fd;
    path_ = path;
    device_ = status.st_dev;
    inode_ = status.st_ino;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &LocalListener::AcceptPending);
    return true;
}

void LocalListener::AcceptPending() {
    for (;;) {
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return;
            // Out of file descriptors or memory: the connection waits in
            // the queue until some are free again.
            notifier_->setEnabled(false);
            QTimer::singleShot(kRetryAfterShortageMs, notifier_,
                               [this] { notifier_->setEnabled(true); });
            return;
        }
        auto* connection = new QLocalSocket(this);
        if (!connection->setSocketDescriptor(fd)) {
            ::close(fd);
            delete connection;
            continue;
        }
        if (Accepted)
            Accepted(connection);
        return;
    }
}

} // namespace platform
