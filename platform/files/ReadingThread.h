#pragma once

#include <QByteArray>

#include <functional>
#include <memory>
#include <optional>

#include "FileDescriptor.h"

namespace platform {

// One file's reads, made on a thread of their own so that whoever waits for
// a read can stop waiting: even a regular file can keep a read waiting for
// good (/proc/kmsg, a hung network mount). The bytes go one after another
// into one buffer, where they stay until they are taken, so that they are
// copied nowhere on the way. A read that was not waited for to its end is
// left to the thread, with the buffer and the file, and nothing waits for
// that thread, not even the end of the program.
class ReadingThread {
public:
    // Takes over the open file `file`; makes room for `expectedSize` bytes
    // at once. Throws std::bad_alloc when the room cannot be had, and
    // std::system_error when no thread can be started; the file is closed then.
    ReadingThread(FileDescriptor file, qsizetype expectedSize);
    // The file is closed once the thread is done with it.
    ~ReadingThread();
    ReadingThread(const ReadingThread&) = delete;
    ReadingThread& operator=(const ReadingThread&) = delete;

    // Reads up to `count` more bytes of the file after those read before and
    // returns how many: 0 at the end, -1 after an error. While the read
    // waits, `stopWaiting` (when given) is asked now and then; once it says
    // so, Read returns nothing and the read in progress is abandoned: the
    // reader must read no more.
    std::optional<qsizetype> Read(qsizetype count, const std::function<bool()>& stopWaiting);

    // The first `count` bytes read (no more than were read), without a copy
    // unless an abandoned read still runs; the reader must read no more.
    QByteArray TakeBytes(qsizetype count);

private:
    struct Shared;
    // The thread's loop: one read for each request, until the owner has gone.
    static void ReadOnRequest(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_;
};

} // namespace platform
