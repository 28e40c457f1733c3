#include "DragItem.h"

#include <QMimeData>
#include <QUrl>

namespace platform {
namespace {

// The file a local file URL names. Its path is taken percent-encoded and
// decoded to bytes, since a name need not be UTF-8 and decoding it to text
// would lose it. A host, as on SMB networks, stays in front of the path.
FolderItem LocalFile(const QUrl& url) {
    if (!url.isLocalFile())
        return FolderItem();
    QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (!url.host().isEmpty())
        path.prepend("//" + url.host(QUrl::FullyEncoded).toLatin1());
    return FolderItem(path);
}

} // namespace

DragItem::DragItem(const QMimeData& data) {
    for (const QUrl& url : data.urls())
        items_.append(LocalFile(url));
    if (items_.isEmpty())
        items_.append(platform::FolderItem());
}

bool DragItem::FolderItemAvailable() const {
    return !items_.at(current_).IsNull();
}

FolderItem DragItem::FolderItem() const {
    return items_.at(current_);
}

bool DragItem::NextItem() {
    if (current_ + 1 >= items_.size())
        return false;
    ++current_;
    return true;
}

} // namespace platform
