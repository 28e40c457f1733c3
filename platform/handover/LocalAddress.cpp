/*
 * Fills a zeroed Unix-domain socket address from a byte path.
 */
#include "LocalAddress.h"

#include <cstring>
#include <sys/socket.h>

namespace platform {

bool FillLocalAddress(sockaddr_un& address, const QByteArray& path) {
    address = {};
    address.sun_family = AF_UNIX;
    // Refusing a path of sun_path's full size keeps its last byte as the zero left by the reset
    // above.
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), path.size());
    return true;
}

} // namespace platform
