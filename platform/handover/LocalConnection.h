#pragma once

#include <QString>
#include <memory>

class QLocalSocket;

namespace platform {

// What a connection to a local socket found there.
struct LocalConnection {
    enum class Reach {
        Connected,     // a program listens; `socket` is connected to it
        NobodyListens, // no socket there, or one that nobody listens at any more
        Unknown,       // a program may listen but cannot be reached now (its queue is full)
    };
    Reach reach = Reach::Unknown;
    std::unique_ptr<QLocalSocket> socket;
};

// Connects to the socket at `path` at once, without waiting for room in its
// queue.
LocalConnection ConnectLocal(const QString& path);

} // namespace platform
