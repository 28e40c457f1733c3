#pragma once

#include <unistd.h>

#include <utility>

namespace platform {

// An open file descriptor that is closed when its holder goes, whichever way
// it goes: taken as soon as the descriptor exists, so that nothing that
// throws afterwards can leave the file open.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&&) = delete;

    int Get() const { return fd_; }

private:
    int fd_;
};

} // namespace platform
