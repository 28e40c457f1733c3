#include "LocalListener.h"

#include <QFile>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

// How long to wait before taking connections again after the process ran
// out of file descriptors.
constexpr int kRetryAfterShortageMs = 200;

bool fillAddress(sockaddr_un& address, const QByteArray& path) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), path.size());
    return true;
}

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
    if (fd_ >= 0 || !fillAddress(address, fresh))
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
    UpdateNotifier();
    return true;
}

void LocalListener::SetAccepting(bool accepting) {
    accepting_ = accepting;
    UpdateNotifier();
}

void LocalListener::UpdateNotifier() {
    if (notifier_)
        notifier_->setEnabled(accepting_ && !waitingForResources_);
}

void LocalListener::AcceptPending() {
    while (accepting_ && !waitingForResources_) {
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return;
            // Out of file descriptors or memory: the connection waits in
            // the queue until some are free again.
            waitingForResources_ = true;
            UpdateNotifier();
            QTimer::singleShot(kRetryAfterShortageMs, this, [this] {
                waitingForResources_ = false;
                UpdateNotifier();
            });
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
    }
}

} // namespace platform
