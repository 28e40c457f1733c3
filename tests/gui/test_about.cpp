// The about box: design values and controls, the version text, its texts
// shown whole, dismissal by
// a press or a key (hide, same instance) versus the close box (a new
// instance), the addresses handed to the desktop, the pointing-hand cursor
// when its resource is missing and present, and the application picture
// when it is missing and supplied later.

#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "AppTestMain.h"
#include "InfoWindowTestSupport.h"
#include "LabelRendering.h"
#include "UrlRecorder.h"
#include "DiffWin.h"
#include "AboutWindow.h"
#include "FingerCursor.h"
#include "ParavueIcon.h"

using platform::Control;

namespace {

// Where the picture is looked for beside this test program.
QString resourcesFolder() {
    QDir folder(QCoreApplication::applicationDirPath());
    folder.cdUp();
    return folder.filePath(QStringLiteral("Resources"));
}

void removePicture() {
    QDir(resourcesFolder()).removeRecursively();
}

// Shows the box modally and runs `dismiss` once the modal display has
// started; returns when the display ends, telling whether the box was shown
// modally.
bool showModalThen(AboutWindow* about, std::function<void()> dismiss) {
    bool shownModally = false;
    QTimer::singleShot(0, about, [about, dismiss, &shownModally] {
        shownModally = about->isVisible() && about->isModal();
        dismiss();
    });
    about->ShowModal();
    return shownModally;
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cursorMissingThenLoaded();
    void designValues();
    void controls_data();
    void controls();
    void texts();
    void textsShowWhole();
    void pressHidesAndKeepsInstance();
    void keyOnIconHides_data();
    void keyOnIconHides();
    void modifierAloneKeepsTheBox();
    void closeBoxDestroysAndNextBuildsAnew();
    void pictureSuppliedLater();
    void addressesHandedToDesktop();
    void aboutCommandShowsModally();

private:
    AboutWindow* freshAbout();
    UrlRecorder recorder_;
};

void TestAbout::initTestCase() {
    removePicture();
}

void TestAbout::cleanupTestCase() {
    removePicture();
}

// A closed box and a new one, so that each test starts from a fresh build.
AboutWindow* TestAbout::freshAbout() {
    QPointer<AboutWindow> old = AboutWindow::Instance();
    old->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (old)
        qFatal("the closed about box still exists");
    return AboutWindow::Instance();
}

// Runs first: the cursor has never been loaded in this process.
void TestAbout::cursorMissingThenLoaded() {
    AboutWindow* about = AboutWindow::Instance();
    Q_CLEANUP_RESOURCE(paravue_cursors);
    QVERIFY(!FingerCursor());
    enter(about->URLText());
    QVERIFY(!hasOwnCursor(about->URLText()));

    Q_INIT_RESOURCE(paravue_cursors);
    enter(about->URLText());
    QVERIFY(hasOwnCursor(about->URLText()));
    const QCursor hand = about->URLText()->Widget()->cursor();
    QCOMPARE(hand.pixmap().size(), QSize(32, 32));
    QCOMPARE(hand.hotSpot(), QPoint(12, 1));
    QVERIFY(!hasOwnCursor(about->MailText()));
    enter(about->MailText());
    QVERIFY(hasOwnCursor(about->MailText()));
    for (Control* passive :
         {static_cast<Control*>(about->Label2()), static_cast<Control*>(about->Label6())}) {
        enter(passive);
        QVERIFY(!hasOwnCursor(passive));
    }

    // Once loaded, the cursor no longer depends on the resource.
    Q_CLEANUP_RESOURCE(paravue_cursors);
    QVERIFY(FingerCursor());
    Q_INIT_RESOURCE(paravue_cursors);
}

void TestAbout::designValues() {
    AboutWindow* about = freshAbout();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(about->Title(), QStringLiteral("Paravue について"));
    QCOMPARE(about->Width(), 380);
    QCOMPARE(about->Height(), 400);
    QCOMPARE(about->FrameKind(), int(platform::Window::MovableModalFrame));
    QVERIFY(!about->Resizable());
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QVERIFY(about->HasCloseButton());
    QVERIFY(about->HasMinimizeButton());
    QVERIFY(!about->HasMaximizeButton());
    QCOMPARE(about->WindowMenuBar(), nullptr);
    QCOMPARE(about->Controls().size(), std::size_t(13));
}

void TestAbout::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("className");
    const QString none;
    const char* canvas = "platform::Canvas";
    const char* label = "platform::Label";
    const char* rect = "platform::Rectangle";
    struct Row {
        const char* name;
        QRect bounds;
        const char* parent;
        const char* className;
    };
    const Row rows[] = {
        {"Canvas1", {126, 19, 128, 128}, "", canvas},
        {"AppNameTxt", {115, 162, 150, 30}, "", label},
        {"VerText", {115, 193, 150, 20}, "", label},
        {"Label1", {74, 283, 232, 30}, "", label},
        {"Rectangle1", {10, 316, 360, 60}, "", rect},
        {"Label2", {20, 325, 60, 20}, "Rectangle1", label},
        {"Label3", {20, 353, 60, 20}, "Rectangle1", label},
        {"URLText", {93, 325, 270, 20}, "Rectangle1", label},
        {"MailText", {93, 353, 138, 20}, "Rectangle1", label},
        {"Rectangle2", {55, 215, 270, 58}, "", rect},
        {"Label4", {65, 226, 250, 20}, "Rectangle2", label},
        {"Label5", {65, 250, 250, 20}, "Rectangle2", label},
        {"Label6", {10, 385, 360, 16}, "", label},
    };
    int order = 0;
    for (const Row& row : rows)
        QTest::newRow(QByteArray::number(order++) + ' ' + row.name)
            << QString::fromLatin1(row.name) << row.bounds << QString::fromLatin1(row.parent)
            << QString::fromLatin1(row.className);
}

// Creation order, class, geometry, parent; no control moves with the window.
void TestAbout::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QFETCH(QString, parent);
    QFETCH(QString, className);
    AboutWindow* about = AboutWindow::Instance();
    const int order = QString::fromLatin1(QTest::currentDataTag()).section(' ', 0, 0).toInt();
    Control* control = about->Controls().at(order);
    QCOMPARE(control->Name(), name);
    QCOMPARE(control->Widget()->metaObject()->className(), className);
    QCOMPARE(QRect(control->Left(), control->Top(), control->Width(), control->Height()), bounds);
    QCOMPARE(control->Widget()->geometry(), bounds);
    QCOMPARE(control->Locks(), unsigned(platform::LockNone));
    QCOMPARE(control->ParentControl() ? control->ParentControl()->Name() : QString(), parent);
    const bool focusable = control->Widget()->focusPolicy() & Qt::TabFocus;
    QCOMPARE(focusable, name == QLatin1String("Canvas1"));
}

void TestAbout::texts() {
    AboutWindow* about = AboutWindow::Instance();
    QCOMPARE(about->AppNameTxt()->Text(), QStringLiteral("Paravue"));
    QCOMPARE(QStringLiteral(PARAVUE_VERSION), QStringLiteral("1.0"));
    QCOMPARE(about->VerText()->Text(), QStringLiteral("Version 1.0"));
    QCOMPARE(about->Label4()->Text(), QStringLiteral("テキスト比較ユーティリティ"));
    QCOMPARE(about->Label5()->Text(), QStringLiteral("（テキストエンコーディング変換機能付）"));
    const QString footer = about->Label6()->Text();
    QCOMPARE(footer, QStringLiteral("\"Click Anywhere\" or \"Hit Any Key\" to close this window."));
    QCOMPARE(footer.size(), 55);
    QCOMPARE(about->Label2()->Text(), QStringLiteral("Support:"));
    QCOMPARE(about->Label3()->Text(), QStringLiteral("E-Mail:"));
    QCOMPARE(about->Label1()->Text().count(QChar(u'\r')), 1);
    QCOMPARE(
        about->URLText()->HelpTag(),
        QStringLiteral(
            "サポートページ（作者よりの連絡とQ&A）へ進む\r（ご質問等はメールにてお願いします）"));
    QCOMPARE(about->MailText()->HelpTag(), QStringLiteral("制作者宛メールを新規作成"));
    QCOMPARE(about->Label3()->HelpTag(),
             QStringLiteral("ご質問だけでなく、ご意見ご感想などもどしどしお寄せください"));

    // The web label holds a complete address, the mail label a bare one,
    // both under the reserved example domains.
    const QUrl web(about->URLText()->Text(), QUrl::StrictMode);
    QVERIFY(web.isValid());
    QVERIFY(web.scheme().startsWith(QLatin1String("http")));
    QVERIFY(web.host().endsWith(QLatin1String("example.com")));
    const QString mail = about->MailText()->Text();
    QVERIFY(!mail.contains(QLatin1Char(':')));
    QVERIFY(mail.endsWith(QLatin1String("@example.com")));

    // Looks: the address labels are blue and underlined, the band white on grey.
    QCOMPARE(about->URLText()->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF));
    QVERIFY(about->MailText()->font().underline());
    QCOMPARE(about->Label4()->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0xFF));
    QCOMPARE(about->Rectangle2()->FillColor(), QColor(0x99, 0x99, 0x99));
    QVERIFY(about->Label6()->font().bold() && about->Label6()->font().italic());
    QCOMPARE(about->AppNameTxt()->font().pixelSize(), 24);
}

// Every label shows its whole text: each line within the label's width, and
// every line, descenders included, as it shows with room to spare below.
void TestAbout::textsShowWhole() {
    AboutWindow* about = AboutWindow::Instance();
    for (Control* control : about->Controls()) {
        auto* label = dynamic_cast<platform::Label*>(control);
        if (!label)
            continue;
        QVERIFY2(widthNeeded(label) <= label->Width(),
                 qPrintable(label->Name() + QLatin1Char(' ') + label->Text()));
        const QImage room = shotWithRoom(label);
        QVERIFY2(lastInkRow(room) < label->Height(), qPrintable(label->Name()));
        QVERIFY2(shot(label) == room.copy(0, 0, room.width(), label->Height()),
                 qPrintable(label->Name()));
    }
}

void TestAbout::pressHidesAndKeepsInstance() {
    AboutWindow* about = freshAbout();
    QPointer<AboutWindow> shown = about;
    QVERIFY(showModalThen(about, [about] {
        QTest::mouseClick(about->Content(), Qt::LeftButton, {}, {20, 20});
    }));
    QVERIFY(shown);
    QVERIFY(!about->isVisible());
    QVERIFY(!about->IsClosed());
    QCOMPARE(AboutWindow::Instance(), about);

    // Shown again as it was: nothing rebuilt, the version text kept; a press
    // on a passive label reaches the window too.
    QString versionShown;
    QVERIFY(showModalThen(about, [about, &versionShown] {
        versionShown = about->VerText()->Text();
        QTest::mouseClick(about->Label4(), Qt::LeftButton);
    }));
    QCOMPARE(versionShown, QStringLiteral("Version 1.0"));
    QVERIFY(!about->isVisible());
    QCOMPARE(AboutWindow::Instance(), about);
    QCOMPARE(about->Controls().size(), std::size_t(13));
}

void TestAbout::keyOnIconHides_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("letter") << int(Qt::Key_A);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("space") << int(Qt::Key_Space);
}

void TestAbout::keyOnIconHides() {
    QFETCH(int, key);
    AboutWindow* about = AboutWindow::Instance();
    QVERIFY(showModalThen(about, [about, key] {
        about->Canvas1()->setFocus();
        QTest::keyClick(about->Canvas1(), Qt::Key(key));
    }));
    QVERIFY(!about->isVisible());
    QVERIFY(!about->IsClosed());
    QCOMPARE(AboutWindow::Instance(), about);
}

void TestAbout::modifierAloneKeepsTheBox() {
    AboutWindow* about = AboutWindow::Instance();
    bool shownAfterModifiers = false;
    QVERIFY(showModalThen(about, [about, &shownAfterModifiers] {
        about->Canvas1()->setFocus();
        for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta})
            QTest::keyClick(about->Canvas1(), key);
        shownAfterModifiers = about->isVisible();
        QTest::keyClick(about->Canvas1(), Qt::Key_A);
    }));
    QVERIFY(shownAfterModifiers);
    QVERIFY(!about->isVisible());
}

void TestAbout::closeBoxDestroysAndNextBuildsAnew() {
    QPointer<AboutWindow> first = AboutWindow::Instance();
    QVERIFY(showModalThen(first, [first] { first->Close(); }));
    QVERIFY(first.isNull() || first->IsClosed());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());

    AboutWindow* second = AboutWindow::Instance();
    QVERIFY(second->isVisible());
    QCOMPARE(second->VerText()->Text(), QStringLiteral("Version 1.0"));
    QCOMPARE(second->Controls().size(), std::size_t(13));
}

// No picture beside this program at first; one supplied later shows in the
// next box built, and is then kept.
void TestAbout::pictureSuppliedLater() {
    removePicture();
    QVERIFY(!ParavueIcon());
    QVERIFY(!freshAbout()->Canvas1()->Backdrop());

    QVERIFY(QDir().mkpath(resourcesFolder()));
    QImage picture(128, 128, QImage::Format_ARGB32);
    picture.fill(QColor(0x12, 0x34, 0x56));
    const QString file = QDir(resourcesFolder()).filePath(QStringLiteral("Paravue Icon.png"));
    QVERIFY(picture.save(file, "PNG"));
    QVERIFY(!AboutWindow::Instance()->Canvas1()->Backdrop()); // the built box is not changed

    const platform::Picture shown = freshAbout()->Canvas1()->Backdrop();
    QVERIFY(shown);
    QCOMPARE(shown->size(), QSize(128, 128));
    QCOMPARE(shown->pixelColor(64, 64), QColor(0x12, 0x34, 0x56));

    // Read once: the file going away changes nothing.
    removePicture();
    QCOMPARE(ParavueIcon(), shown);
    QCOMPARE(freshAbout()->Canvas1()->Backdrop(), shown);
}

void TestAbout::addressesHandedToDesktop() {
    AboutWindow* about = freshAbout();
    recorder_.urls.clear();
    QTest::mouseClick(about->URLText(), Qt::LeftButton);
    QTest::mouseClick(about->MailText(), Qt::LeftButton);
    QCOMPARE(recorder_.urls.size(), 2);
    QCOMPARE(recorder_.urls.at(0), QUrl(about->URLText()->Text()));
    QCOMPARE(recorder_.urls.at(1).scheme(), QStringLiteral("mailto"));
    QCOMPARE(recorder_.urls.at(1).path(), about->MailText()->Text());

    recorder_.urls.clear();
    for (Control* passive :
         {static_cast<Control*>(about->Label2()), static_cast<Control*>(about->Label3()),
          static_cast<Control*>(about->Canvas1())})
        QTest::mouseClick(passive->Widget(), Qt::LeftButton);
    QVERIFY(recorder_.urls.isEmpty());
}

// The Help menu's about command of the comparison window.
void TestAbout::aboutCommandShowsModally() {
    AboutWindow* about = freshAbout();
    about->Hide();
    bool shownModally = false;
    QTimer::singleShot(0, about, [about, &shownModally] {
        shownModally = about->isVisible() && about->isModal();
        QTest::mouseClick(about->Content(), Qt::LeftButton, {}, {20, 20});
    });
    QVERIFY(DiffWin::Instance()->HandleMenuCommand(QStringLiteral("HelpAbout")));
    QVERIFY(shownModally);
    QVERIFY(!about->isVisible());
    QCOMPARE(AboutWindow::Instance(), about);
}

PARAVUE_APP_TEST_MAIN(TestAbout)

#include "moc_UrlRecorder.cpp"
#include "test_about.moc"
