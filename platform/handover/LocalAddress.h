#pragma once

#include <QByteArray>
#include <sys/un.h>

namespace platform {

// Fills `address` for the local socket at `path` (in the file system's
// encoding); false when the path is empty or too long for a socket address.
bool FillLocalAddress(sockaddr_un& address, const QByteArray& path);

} // namespace platform
