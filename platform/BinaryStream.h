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

    // The file's size when it was opened.
    qint64 Size() const { return size_; }

    // True once every byte has been read (or the file cannot be read on).
    bool AtEnd();

    // Appends the next `count` bytes to `bytes`; fewer only at the end.
    void Read(QByteArray& bytes, qsizetype count);

private:
    BinaryStream(int fd, qint64 size);
    bool Refill();

    int fd_;
    qint64 size_;
    std::vector<char> buffer_;
    qsizetype begin_ = 0;
    qsizetype end_ = 0;
    bool ended_ = false;
};

} // namespace platform
