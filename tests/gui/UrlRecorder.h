#pragma once

// Records the addresses that the program hands to the desktop. While it
// lives it takes over the web and mail schemes from the desktop's own
// handlers. A test that uses it includes "moc_UrlRecorder.cpp" once.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder() {
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~UrlRecorder() override {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }

private:
    static constexpr const char* kSchemes[] = {"http", "https", "mailto"};
};
