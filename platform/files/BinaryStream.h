#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

#include "ReadingThread.h"

namespace platform {

// A file opened for reading its bytes from the start. Only regular files
// open, symbolic links followed: a folder has no bytes, and a named pipe, a
// device or a socket could block the reader or never end, so they count as
// files that cannot be opened. The stream keeps the bytes read, in one
// buffer with room for the whole file made at the open, and reads ahead in
// large steps, so that small reads are cheap and the bytes are copied
// nowhere on the way. A regular file can still keep a read waiting
// (/proc/kmsg, a hung network mount): a caller's stop test may end the
// wait, and the stream then ends there as at a read error, the bytes read so
// far standing.
class BinaryStream {
public:
    // Why a path could not be opened.
    enum class OpenFailure {
        NotFound,     // nothing there, or a link that leads nowhere
        Folder,       // a folder, which has no bytes
        NotAFile,     // a named pipe, a device or a socket
        NotPermitted, // the user may not read it
        Other,        // any other error of the system
    };

    // The stream, or null when `path` names nothing that can be opened;
    // `failure`, when given, then tells why. `stopWaiting`, when given, is
    // asked now and then while a read waits.
    static std::unique_ptr<BinaryStream> OpenForReading(const QByteArray& path,
                                                        std::function<bool()> stopWaiting = {},
                                                        OpenFailure* failure = nullptr);

    BinaryStream(const BinaryStream&) = delete;
    BinaryStream& operator=(const BinaryStream&) = delete;

    // The file's size when it was opened.
    qint64 Size() const { return size_; }

    // True once every byte has been read (or the file cannot be read on, or
    // a wait for it was stopped).
    bool AtEnd();

    // Reads the next `count` bytes, fewer only at the end, and keeps them
    // after those read before.
    void Read(qsizetype count);

    // The bytes read so far, in order; the stream reads no more afterwards.
    QByteArray TakeBytes();

    // For tests: named pipes open as regular files do, so that a read that
    // waits for good can be made.
    static void OpenNamedPipesForTesting(bool open);

private:
    BinaryStream(FileDescriptor file, qint64 size, std::function<bool()> stopWaiting);
    bool Refill();

    ReadingThread reader_;
    std::function<bool()> stopWaiting_;
    qint64 size_;
    qsizetype read_ = 0;    // bytes read by the caller
    qsizetype fetched_ = 0; // bytes the reader has brought, ahead of the caller
    bool ended_ = false;
};

} // namespace platform
