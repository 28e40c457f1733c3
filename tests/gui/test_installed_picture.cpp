// The about box's picture for the installed program: it has no Resources
// folder beside its own, and reads the 128 x 128 icon installed with it.
// This program is built into installed/bin, as the program is installed
// into PREFIX/bin, so that installed/ stands for PREFIX.

#include <QDir>
#include <QImage>
#include <QTest>

#include "AppTestMain.h"
#include "ParavueIcon.h"

class TestInstalledPicture : public QObject {
    Q_OBJECT

private slots:
    void readsTheInstalledIcon();
};

void TestInstalledPicture::readsTheInstalledIcon() {
    QDir prefix(QCoreApplication::applicationDirPath());
    QVERIFY(prefix.cdUp());
    QVERIFY(!prefix.exists(QStringLiteral("Resources")));
    const QString apps = prefix.filePath(QStringLiteral("share/icons/hicolor/128x128/apps"));
    QVERIFY(QDir().mkpath(apps));
    QImage icon(128, 128, QImage::Format_ARGB32);
    icon.fill(QColor(0x65, 0x43, 0x21));
    QVERIFY(icon.save(QDir(apps).filePath(QStringLiteral("paravue.png")), "PNG"));

    const platform::Picture picture = ParavueIcon();
    QDir(prefix.filePath(QStringLiteral("share"))).removeRecursively();
    QVERIFY(picture);
    QCOMPARE(picture->size(), QSize(128, 128));
    QCOMPARE(picture->pixelColor(64, 64), QColor(0x65, 0x43, 0x21));
}

PARAVUE_APP_TEST_MAIN(TestInstalledPicture)
#include "test_installed_picture.moc"
