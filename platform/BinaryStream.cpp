#include "BinaryStream.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr qsizetype kBufferSize = 256 * 1024;

bool isRegularFile(const struct stat& status) {
    return S_ISREG(status.st_mode);
}

} // namespace

std::unique_ptr<BinaryStream> BinaryStream::OpenForReading(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || name.contains('\0'))
        return nullptr;
    // Look before opening: opening a device can have effects of its own.
    struct stat status;
    if (::stat(name.constData(), &status) != 0 || !isRegularFile(status))
        return nullptr;
    // The path may have changed in between: O_NONBLOCK keeps the open of a
    // named pipe from waiting for a writer, and the opened file is checked.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    if (::fstat(fd, &status) != 0 || !isRegularFile(status)) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return std::unique_ptr<BinaryStream>(new BinaryStream(fd, status.st_size));
}

BinaryStream::BinaryStream(int fd, qint64 size) : fd_(fd), size_(size), buffer_(kBufferSize) {}

BinaryStream::~BinaryStream() {
    ::close(fd_);
}

bool BinaryStream::AtEnd() {
    return begin_ == end_ && !Refill();
}

void BinaryStream::Read(QByteArray& bytes, qsizetype count) {
    while (count > 0 && !AtEnd()) {
        const qsizetype chunk = std::min(count, end_ - begin_);
        bytes.append(buffer_.data() + begin_, chunk);
        begin_ += chunk;
        count -= chunk;
    }
}

// Fills the empty buffer; false when nothing more can be read. A read error
// ends the stream like its end does: the bytes read so far stand.
bool BinaryStream::Refill() {
    if (ended_)
        return false;
    ssize_t got;
    do {
        got = ::read(fd_, buffer_.data(), buffer_.size());
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
        ended_ = true;
        return false;
    }
    begin_ = 0;
    end_ = got;
    return true;
}

} // namespace platform
