#pragma once

// Shared by the tests of reading a file and of loading one into a pane: the
// kinds of input that cannot be read as a file, made at test time.

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "BinaryStream.h"

// Adds a row for each kind of input that cannot be read as a file, with its
// "path" and the "failure" that opening it gives: nothing at the path, a
// broken link, a link loop, a folder (left in `dir` as "folder"), a named
// pipe, a device, a socket that `socketServer` listens on, and a file without
// read permission (which root reads all the same).
inline void AddUnreadablePathRows(const QTemporaryDir& dir, QLocalServer& socketServer) {
    using Failure = platform::BinaryStream::OpenFailure;
    const auto at = [&dir](const char* name) { return dir.filePath(QString::fromLatin1(name)); };

    QTest::newRow("nonexistent") << at("missing") << Failure::NotFound;
    QFile::link(at("missing"), at("broken"));
    QTest::newRow("broken link") << at("broken") << Failure::NotFound;
    QFile::link(at("loop-a"), at("loop-b"));
    QFile::link(at("loop-b"), at("loop-a"));
    QTest::newRow("link loop") << at("loop-a") << Failure::NotFound;
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    QTest::newRow("folder") << at("folder") << Failure::Folder;
    ::mkfifo(QFile::encodeName(at("fifo")).constData(), 0600);
    QTest::newRow("named pipe") << at("fifo") << Failure::NotAFile;
    QTest::newRow("device") << QStringLiteral("/dev/zero") << Failure::NotAFile;
    if (!socketServer.isListening())
        QVERIFY(socketServer.listen(at("socket")));
    QTest::newRow("socket") << at("socket") << Failure::NotAFile;
    QFile unreadable(at("unreadable"));
    QVERIFY(unreadable.open(QIODevice::WriteOnly));
    QCOMPARE(unreadable.write("secret"), qint64(6));
    unreadable.close();
    QFile::setPermissions(at("unreadable"), QFileDevice::Permissions());
    QTest::newRow("unreadable") << at("unreadable") << Failure::NotPermitted;
}
