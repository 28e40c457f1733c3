#pragma once

// Shared by the tests of loading files into the comparison window: a fresh
// window per test, files written at test time, drops through real drop
// events, and choosing a row of an encoding menu as a user does.

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "App.h"
#include "DiffWin.h"
#include "DocumentCount.h"

// The window's per-pane state, which only tests read.
struct DiffWinInspector {
    static const QByteArray& textClone(const DiffWin& window, int pane) {
        return window.textClone.at(pane);
    }
    static int32_t encodingMode(const DiffWin& window, int pane) {
        return window.encodingMode.at(pane);
    }
};

namespace files_test {

// The comparison window as it opens, with the hand-over count at 0.
inline DiffWin* FreshWindow() {
    delete DiffWin::Instance();
    fCount = 0;
    return DiffWin::Instance();
}

// The item of a path written as text.
inline platform::FolderItem Item(const QString& path) {
    return platform::FolderItem(QFile::encodeName(path));
}

inline QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Writes a file whose name is given as bytes, which need not be UTF-8.
inline QByteArray WriteFileNamed(const QTemporaryDir& dir, const QByteArray& name,
                                 const QByteArray& bytes) {
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, bytes.constData(), bytes.size()) != bytes.size())
        qFatal("cannot write %s", path.toHex().constData());
    ::close(fd);
    return path;
}

// Removes the paths given, the last first, when it goes: QTemporaryDir
// cannot remove names that are no UTF-8.
struct RemovedAtEnd {
    QByteArrayList paths;
    ~RemovedAtEnd() {
        for (auto path = paths.crbegin(); path != paths.crend(); ++path)
            std::remove(path->constData());
    }
};

// Drags `data` over `widget` and drops it at `position`, as the desktop does,
// offering the actions `offered` with the keys `held`. Returns whether the
// drag was accepted on entering; `finalAction`, when given, receives the
// action the drop ended with (Qt::IgnoreAction when it was refused).
inline bool Drop(QWidget* widget, QPoint position, const QMimeData& data,
                 Qt::DropActions offered = Qt::CopyAction,
                 Qt::KeyboardModifiers held = Qt::NoModifier,
                 Qt::DropAction* finalAction = nullptr) {
    QDragEnterEvent enter(position, offered, &data, Qt::LeftButton, held);
    QApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(position, offered, &data, Qt::LeftButton, held);
    QApplication::sendEvent(widget, &move);
    QDropEvent drop(QPointF(position), offered, &data, Qt::LeftButton, held);
    QApplication::sendEvent(widget, &drop);
    if (finalAction)
        *finalAction = drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    return enter.isAccepted();
}

inline QUrl FileUrl(const QString& path) {
    return QUrl::fromLocalFile(path);
}

// Picks a row of a pane's encoding menu.
inline void ChooseEncoding(DiffWin* window, int pane, int row) {
    window->TEBmenu(pane)->menu()->actions().at(row)->trigger();
}

} // namespace files_test
