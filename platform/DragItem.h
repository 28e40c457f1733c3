#pragma once

#include <QString>
#include <QStringList>

class QMimeData;

namespace platform {

// The items of one drop, read one after the other: each URL of the drop is
// an item, a file item when it names a local file. A drop without URLs has a
// single item that is not a file (dropped text, a picture, ...).
class DragItem {
public:
    explicit DragItem(const QMimeData& data);
    // Builds a drag of the given local file paths, for code that hands files
    // over by path.
    explicit DragItem(const QStringList& filePaths);

    // True when the current item is a local file (or folder).
    bool FolderItemAvailable() const;
    // The absolute path of the current item's file; empty when it is no file.
    QString FilePath() const;
    // Moves to the next item; False when there is none.
    bool NextItem();

private:
    QStringList paths_; // one entry per item; empty for an item that is no file
    int current_ = 0;
};

} // namespace platform
