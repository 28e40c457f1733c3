#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace platform {

// A file opened for reading its bytes from the start. Only regular files
// open, symbolic links followed: a folder has no bytes, and a named pipe, a
// device or a socket could block the reader or never end, so they count as
// files that cannot be opened. Reads are buffered, so small reads are cheap.
class BinaryStream {
public:
    // The stream, or null when `path` names nothing that can be opened.
    static std::unique_ptr<BinaryStream> OpenForReading(const QString& path);

    ~BinaryStream();
    BinaryStream(const BinaryStream&) = delete;
    BinaryStream& operator=(const BinaryStream&) = delete;

    // True once every byte has been read (or the file cannot be read on).
    bool AtEnd();

    // Appends the next `count` bytes to `bytes`; fewer only at the end.
    void Read(QByteArray& bytes, qsizetype count);

private:
    explicit BinaryStream(int fd);
    bool Refill();

    int fd_;
    std::vector<char> buffer_;
    qsizetype begin_ = 0;
    qsizetype end_ = 0;
    bool ended_ = false;
};

}  // namespace platform
