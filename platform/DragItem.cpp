/*
 * Turns the URLs of a drop, or a list of paths, into one entry per item, empty where an item is no
 * local file, and walks them with a cursor that starts at the first item.
 */
#include "DragItem.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace platform {

DragItem::DragItem(const QMimeData& data) {
    for (const QUrl& url : data.urls())
        paths_.append(url.isLocalFile() ? QFileInfo(url.toLocalFile()).absoluteFilePath()
                                        : QString());
    // Keeping at least one item lets at(current_) always find an entry.
    if (paths_.isEmpty())
        paths_.append(QString());
}

DragItem::DragItem(const QStringList& filePaths) : paths_(filePaths) {
    if (paths_.isEmpty())
        paths_.append(QString());
}

bool DragItem::FolderItemAvailable() const {
    return !paths_.at(current_).isEmpty();
}

QString DragItem::FilePath() const {
    return paths_.at(current_);
}

bool DragItem::NextItem() {
    if (current_ + 1 >= paths_.size())
        return false;
    ++current_;
    return true;
}

} // namespace platform
