#pragma once

#include <QList>

#include "FolderItem.h"

class QMimeData;

namespace platform {

// The items of one drop, read one after the other: each URL of the drop is
// an item, a file item when it names a local file. A drop without URLs has a
// single item that is not a file (dropped text, a picture, ...).
class DragItem {
public:
    explicit DragItem(const QMimeData& data);

    // True when the current item is a local file (or folder).
    bool FolderItemAvailable() const;
    // The current item's file; no item when it is no file.
    platform::FolderItem FolderItem() const;
    // Moves to the next item; False when there is none.
    bool NextItem();

private:
    QList<platform::FolderItem> items_; // one per item; no item for one that is no file
    int current_ = 0;
};

} // namespace platform
