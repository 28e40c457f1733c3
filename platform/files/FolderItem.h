#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

#include "BinaryStream.h"

namespace platform {

// A file or folder named by its path, kept as the bytes the system gave: a
// name need not be valid UTF-8 (a Shift_JIS or EUC-JP name, say), and only
// the bytes open the file again. Text is made of a name only for display.
class FolderItem {
public:
    // No item.
    FolderItem() = default;
    // The item at `path`, absolute or relative to the current folder; an
    // empty path, or one with a NUL byte, is no item.
    explicit FolderItem(const QByteArray& path);

    bool IsNull() const { return path_.isEmpty(); }

    // The absolute path, byte for byte.
    const QByteArray& AbsolutePath() const { return path_; }

    // Whether something is there, links followed.
    bool Exists() const;
    // Whether the item is a symbolic link.
    bool Alias() const;
    // Where the item leads, every link on the way followed; no item when a
    // link is broken or loops.
    FolderItem Target() const;

    // The item's name as a file manager shows it; bytes that are no UTF-8
    // show as U+FFFD.
    QString DisplayName() const;

    // The item's bytes, or null when it cannot be opened (see BinaryStream;
    // `failure`, when given, then tells why). `stopWaiting` is asked now and
    // then while a read waits for the file.
    std::unique_ptr<BinaryStream>
    OpenAsBinaryFile(std::function<bool()> stopWaiting = {},
                     BinaryStream::OpenFailure* failure = nullptr) const;

private:
    QByteArray path_;
};

} // namespace platform
