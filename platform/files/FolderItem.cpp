#include "FolderItem.h"

#include "BinaryStream.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The current folder's path, or empty when it cannot be told (it was removed).
QByteArray CurrentFolder() {
    char* folder = ::getcwd(nullptr, 0);
    if (folder == nullptr)
        return QByteArray();
    QByteArray path(folder);
    std::free(folder);
    return path;
}

} // namespace

FolderItem::FolderItem(const QByteArray& path) : path_(path) {
    // The system reads a path up to its first NUL: one with a NUL inside
    // would name another file.
    if (path_.contains('\0'))
        path_.clear();
    if (path_.isEmpty() || path_.startsWith('/'))
        return;
    const QByteArray folder = CurrentFolder();
    if (!folder.isEmpty())
        path_ = folder + (folder.endsWith('/') ? "" : "/") + path_;
}

bool FolderItem::Exists() const {
    struct stat status;
    return !IsNull() && ::stat(path_.constData(), &status) == 0;
}

bool FolderItem::Alias() const {
    struct stat status;
    return !IsNull() && ::lstat(path_.constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

FolderItem FolderItem::Target() const {
    if (IsNull())
        return FolderItem();
    char* target = ::realpath(path_.constData(), nullptr);
    if (target == nullptr)
        return FolderItem();
    const FolderItem item{QByteArray(target)};
    std::free(target);
    return item;
}

QString FolderItem::DisplayName() const {
    QByteArrayView name = path_;
    while (name.size() > 1 && name.endsWith('/'))
        name.chop(1);
    const qsizetype slash = name.lastIndexOf('/');
    if (slash >= 0 && name.size() > 1)
        name = name.sliced(slash + 1);
    return QString::fromUtf8(name);
}

std::unique_ptr<BinaryStream>
FolderItem::OpenAsBinaryFile(std::function<bool()> stopWaiting,
                             BinaryStream::OpenFailure* failure) const {
    return BinaryStream::OpenForReading(path_, std::move(stopWaiting), failure);
}

} // namespace platform
