/*
 * Passes the address to QDesktopServices::openUrl and ignores the success flag it returns.
 */
#include "ShowURL.h"

#include <QDesktopServices>
#include <QUrl>

void ShowURL(const QString& url) {
    QDesktopServices::openUrl(QUrl(url));
}
