#include "BinaryStream.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace {

// Each read hands the bytes from the reading thread over to the caller, and
// on a busy machine the caller may wait a scheduler's turn for them: large
// reads keep such hand-overs few.
constexpr qsizetype kReadAhead = 4 * 1024 * 1024;

// Room is made for the bytes of a file up to this size at once; a larger one
// (or one that grows while it is read) grows the room as it is read. The one
// byte beyond the size lets the read that finds the end go without more room.
constexpr qint64 kMaxRoom = qint64(2) << 30;

bool namedPipesOpenForTesting = false;

bool IsReadableKind(const struct stat& status) {
    return S_ISREG(status.st_mode) || (namedPipesOpenForTesting && S_ISFIFO(status.st_mode));
}

BinaryStream::OpenFailure FailureOfKind(const struct stat& status) {
    return S_ISDIR(status.st_mode) ? BinaryStream::OpenFailure::Folder
                                   : BinaryStream::OpenFailure::NotAFile;
}

BinaryStream::OpenFailure FailureOfError(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
        return BinaryStream::OpenFailure::NotFound;
    case EACCES:
    case EPERM:
        return BinaryStream::OpenFailure::NotPermitted;
    default:
        return BinaryStream::OpenFailure::Other;
    }
}

} // namespace

std::unique_ptr<BinaryStream> BinaryStream::OpenForReading(const QByteArray& path,
                                                           std::function<bool()> stopWaiting,
                                                           OpenFailure* failure) {
    const auto fail = [failure](OpenFailure why) {
        if (failure)
            *failure = why;
        return nullptr;
    };
    if (path.isEmpty() || path.contains('\0'))
        return fail(OpenFailure::NotFound);
    // Look before opening: opening a device can have effects of its own.
    struct stat status;
    if (::stat(path.constData(), &status) != 0)
        return fail(FailureOfError(errno));
    if (!IsReadableKind(status))
        return fail(FailureOfKind(status));
    // The path may have changed in between: O_NONBLOCK keeps the open of a
    // named pipe from waiting for a writer, and the opened file is checked.
    FileDescriptor file(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0)
        return fail(FailureOfError(errno));
    if (::fstat(file.Get(), &status) != 0)
        return fail(FailureOfError(errno));
    if (!IsReadableKind(status))
        return fail(FailureOfKind(status));
    ::fcntl(file.Get(), F_SETFL, ::fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
    try {
        return std::unique_ptr<BinaryStream>(
            new BinaryStream(std::move(file), status.st_size, std::move(stopWaiting)));
    } catch (const std::system_error&) {
        return fail(OpenFailure::Other); // no thread to read with; the file is closed again
    }
}

void BinaryStream::OpenNamedPipesForTesting(bool open) {
    namedPipesOpenForTesting = open;
}

BinaryStream::BinaryStream(FileDescriptor file, qint64 size, std::function<bool()> stopWaiting)
    : reader_(std::move(file), qsizetype(std::min(size, kMaxRoom)) + 1),
      stopWaiting_(std::move(stopWaiting)), size_(size) {}

bool BinaryStream::AtEnd() {
    return read_ == fetched_ && !Refill();
}

void BinaryStream::Read(qsizetype count) {
    while (count > 0 && !AtEnd()) {
        const qsizetype chunk = std::min(count, fetched_ - read_);
        read_ += chunk;
        count -= chunk;
    }
}

QByteArray BinaryStream::TakeBytes() {
    ended_ = true;
    fetched_ = read_;
    return reader_.TakeBytes(read_);
}

// Reads ahead of the caller; false when nothing more can be read. A read
// error, or a wait that was stopped, ends the stream like its end does: the
// bytes read so far stand.
bool BinaryStream::Refill() {
    if (ended_)
        return false;
    const std::optional<qsizetype> got = reader_.Read(kReadAhead, stopWaiting_);
    if (!got || *got <= 0) {
        ended_ = true;
        return false;
    }
    fetched_ += *got;
    return true;
}

} // namespace platform
