#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

#include "FileDescriptor.h"

namespace platform {

// One file's reads, made on a thread of their own so that whoever waits for
// a read can stop waiting: even a regular file can keep a read waiting for
// good (/proc/kmsg, a hung network mount). A read that was not waited for to
// its end is left to the thread, with the thread's own buffer and file, and
// nothing waits for that thread, not even the end of the program.
class ReadingThread {
public:
    // Takes over the open file `file`; reads up to `bufferSize` bytes at a
    // time. Throws std::bad_alloc when the buffer cannot be had, and
    // std::system_error when no thread can be started; the file is closed then.
    ReadingThread(FileDescriptor file, qsizetype bufferSize);
    // The file is closed once the thread is done with it.
    ~ReadingThread();
    ReadingThread(const ReadingThread&) = delete;
    ReadingThread& operator=(const ReadingThread&) = delete;

    // Reads the next bytes of the file into Buffer() and returns how many: 0
    // at the end, -1 after an error. While the read waits, `stopWaiting` (when
    // given) is asked now and then; once it says so, Read returns nothing and
    // the read in progress is abandoned: the reader must read no more.
    std::optional<qsizetype> Read(const std::function<bool()>& stopWaiting);

    // The bytes of the last read; valid until the next one.
    const char* Buffer() const;

private:
    struct Shared;
    // The thread's loop: one read for each request, until the owner has gone.
    static void ReadOnRequest(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_;
};

} // namespace platform
