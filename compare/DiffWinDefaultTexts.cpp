/*
 * Builds the two panes' default usage notes from fixed lists of lines. Both go through FromLines,
 * so they share the same line ending and trailing empty lines.
 */
#include "DiffWinDefaultTexts.h"

#include <QStringList>

namespace {
QString FromLines(const QStringList& lines) {
    // An empty QString becomes an empty line. The five trailing CRs end the last line and add four
    // empty ones, so {"a", ""} gives "a" followed by six CRs.
    return lines.join(QLatin1Char('\r')) + QStringLiteral("\r\r\r\r\r");
}
} // namespace

QString DefaultTextA() {
    // The left pane's note, which starts with a general introduction.
    return FromLines({
        QStringLiteral("テキスト比較のためのソフトです。"),
        QString(),
        QStringLiteral("左右のテキストボックスは、テキストの"),
        QStringLiteral("ドロップの場合は、元のテキストに追加"),
        QStringLiteral("の形となります。"),
        QStringLiteral("これらのテキストボックスは、ファイル"),
        QStringLiteral("ドロップも受け付けます。この場合は、"),
        QStringLiteral("内容が置き換わります。"),
        QString(),
        QStringLiteral("テキストボックス以外のウィンドウの部"),
        QStringLiteral("分はファイルドロップを受け付けます。"),
        QStringLiteral("複数ファイルをドロップすると１番目の"),
        QStringLiteral("ファイルの内容が左に、２番目のファイ"),
        QStringLiteral("ルの内容が右に表示されます。"),
        QString(),
        QStringLiteral("テキストボックスも複数ファイルを受け"),
        QStringLiteral("付けます。"),
        QStringLiteral("左のボックスへのドロップの場合は、"),
        QStringLiteral("１番目のファイルの内容が左に、"),
        QStringLiteral("２番目のファイルの内容が右に表示され"),
        QStringLiteral("ます。"),
    });
}

QString DefaultTextB() {
    // The right pane's note mirrors the left one. It says that a multi-file drop on the right box
    // puts the first file on the right, as respondDrop does.
    return FromLines({
        QStringLiteral("右のテキストボックスも、テキストの"),
        QStringLiteral("ドロップの場合は、元のテキストに追加"),
        QStringLiteral("の形となります。"),
        QStringLiteral("このテキストボックスは、ファイル"),
        QStringLiteral("ドロップも受け付けます。この場合は、"),
        QStringLiteral("内容が置き換わります。"),
        QString(),
        QStringLiteral("テキストボックス以外のウィンドウの部"),
        QStringLiteral("分はファイルドロップを受け付けます。"),
        QStringLiteral("複数ファイルをドロップすると１番目の"),
        QStringLiteral("ファイルの内容が左に、２番目のファイ"),
        QStringLiteral("ルの内容が右に表示されます。"),
        QString(),
        QStringLiteral("テキストボックスも複数ファイルを受け"),
        QStringLiteral("付けます。"),
        QStringLiteral("右のボックスへのドロップの場合は、"),
        QStringLiteral("１番目のファイルの内容が右に、"),
        QStringLiteral("２番目のファイルの内容が左に表示され"),
        QStringLiteral("ます。"),
    });
}
