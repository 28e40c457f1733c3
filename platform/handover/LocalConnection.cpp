#include "LocalConnection.h"

#include "LocalAddress.h"

#include <QFile>
#include <QLocalSocket>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

LocalConnection ConnectLocal(const QString& path) {
    LocalConnection found;
    sockaddr_un address;
    if (!FillLocalAddress(address, QFile::encodeName(path)))
        return found;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return found;
    // Without blocking, a local connection is made or refused at once.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        // Only these two say that nobody listens. Any other failure (a full
        // queue, EAGAIN above all) leaves open whether a program listens.
        if (errno == ENOENT || errno == ECONNREFUSED)
            found.reach = LocalConnection::Reach::NobodyListens;
        ::close(fd);
        return found;
    }
    found.socket = std::make_unique<QLocalSocket>();
    if (!found.socket->setSocketDescriptor(fd)) {
        ::close(fd);
        found.socket.reset();
        return found;
    }
    found.reach = LocalConnection::Reach::Connected;
    return found;
}

} // namespace platform
