// The credits window: the licence text by its counts and a few exact lines,
// the credit texts and their stand-in addresses, labels whose texts fit
// their width, the 18 controls with their
// geometry and locks at the design size and at the smallest size, the
// addresses handed to the desktop, the pointing hand, and hiding versus
// closing.

#include <QPointer>
#include <QTest>

#include "AppTestMain.h"
#include "InfoWindowTestSupport.h"
#include "LabelRendering.h"
#include "UrlRecorder.h"
#include "MenuBar1.h"
#include "DiffWin.h"
#include "LicenseTexts.h"
#include "LicenseWindow.h"

using platform::Control;
using platform::LockBottom;
using platform::LockLeft;
using platform::LockNone;
using platform::LockRight;
using platform::LockTop;

namespace {

// The number of CR-separated lines the LGPL takes at the start of Licenses(). lgplPart reads the
// lines before this point and appendedLicense the lines from it on, so both tests depend on this
// split.
constexpr int kLgplLines = 502;
// Compared character for character, the double spaces around the postal code included.
const QString kOldAddress =
    QStringLiteral("59 Temple Place, Suite 330, Boston, MA  02111-1307  USA");

// Splits on CR alone, the line end these texts use. A text ending in CR yields an empty last
// entry, and the counts in creditTexts include it.
QStringList lines(const QString& text) {
    return text.split(QChar(u'\r'));
}

} // namespace

// The slots run in declaration order against one LicenseWindow, which licenseCommandOpensOneWindow
// makes appear. quittingCloses deletes that window, so it must stay last.
class TestLicense : public QObject {
    Q_OBJECT

private slots:
    void lgplPart();
    void appendedLicense();
    void creditTexts();
    void addressesAreStandIns();
    void licenseCommandOpensOneWindow();
    void labelTextsFitTheirWidth();
    void designValues();
    void controls_data();
    void controls();
    void geometry_data();
    void geometry();
    void textAreasReadOnly();
    void makersNoteBreaksWhereItMay_data();
    void makersNoteBreaksWhereItMay();
    void addressesHandedToDesktop();
    void pointingHandOverAddressesOnly();
    void closeAndFileCloseHide();
    void quittingCloses();

private:
    // addressesHandedToDesktop clears the recorder's urls list before each click and then reads
    // what that click added.
    UrlRecorder recorder_;
};

// The LGPL 2.1 as published in 1999: left margin, empty page breaks, the
// old postal address in both places.
void TestLicense::lgplPart() {
    const QStringList all = lines(LicenseTexts::Licenses());
    const QStringList lgpl = all.mid(0, kLgplLines);
    // Joined again with CR, the LGPL part must come to exactly 25988 characters, so any added,
    // dropped or changed character fails here.
    QCOMPARE(lgpl.join(QChar(u'\r')).size(), 25988);
    QCOMPARE(lgpl.first(), QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE"));
    QCOMPARE(lgpl.at(1), QStringLiteral("Version 2.1, February 1999"));
    QCOMPARE(lgpl.at(4), kOldAddress);
    QCOMPARE(lgpl.at(487), QStringLiteral("Foundation, Inc., ") + kOldAddress);
    QCOMPARE(lgpl.last(), QStringLiteral("That's all there is to it!"));
    // The old address must appear exactly twice and the other address not at all.
    QCOMPARE(lgpl.filter(QStringLiteral("59 Temple Place")).size(), 2);
    QVERIFY(lgpl.filter(QStringLiteral("Franklin")).isEmpty());
    // No line may carry leading or trailing spaces, and no form feed may remain anywhere.
    for (const QString& line : lgpl) {
        QVERIFY2(line == line.trimmed(), qPrintable(line));
        QVERIFY(!line.contains(QChar(u'\f')));
    }
    // A page break stood between the preamble and the terms.
    const int terms = lgpl.indexOf(QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE"), 1);
    QVERIFY(terms > 0);
    QCOMPARE(lgpl.at(terms - 1), QString());
}

// After the LGPL: separator, the paragraph on the other project, its
// BSD-style licence, two CRs at the end.
void TestLicense::appendedLicense() {
    const QString text = LicenseTexts::Licenses();
    QVERIFY(text.endsWith(QStringLiteral("DAMAGE.\r\r")));
    QVERIFY(!text.contains(QChar(u'\n')));
    // rest starts at the first line after the LGPL.
    const QStringList rest = lines(text).mid(kLgplLines);
    QCOMPARE(rest.at(0), QString());
    QCOMPARE(rest.at(1), QString(50, QLatin1Char('-')));
    QCOMPARE(rest.at(2), QString());
    QVERIFY(rest.at(3).startsWith(QStringLiteral("Actually, there is more to it.")));
    QVERIFY(rest.at(4).contains(QStringLiteral("(http://")));
    QCOMPARE(rest.at(5), QString());
    QVERIFY(rest.at(6).startsWith(QStringLiteral("Copyright (c) 2003 ")));
    QCOMPARE(rest.at(7), QStringLiteral("All rights reserved."));
    // Exactly four lines of the BSD-style part begin with "* ".
    QCOMPARE(rest.filter(QRegularExpression(QStringLiteral("^\\* "))).size(), 4);

    // The disclaimer: eleven lines in capitals after an empty line; its line
    // end and an empty line close the text.
    const QStringList disclaimer = rest.mid(rest.size() - 13, 11);
    QCOMPARE(rest.at(rest.size() - 14), QString());
    for (const QString& line : disclaimer)
        QVERIFY2(line == line.toUpper() && !line.isEmpty(), qPrintable(line));
    QVERIFY(disclaimer.first().startsWith(QStringLiteral("THIS SOFTWARE IS PROVIDED")));
    // Plain ASCII throughout.
    for (QChar c : text)
        QVERIFY(c.unicode() < 0x80);
}

void TestLicense::creditTexts() {
    const QStringList description = lines(LicenseTexts::EngineDescription());
    // Four lines; the second is not checked here.
    QCOMPARE(description.size(), 4);
    QCOMPARE(description.at(0),
             QStringLiteral("Compares two String arrays, returning a list of the "
                            "additions, changes, and deletions between them."));
    QCOMPARE(description.at(2), QStringLiteral("Based on this code:"));
    QCOMPARE(description.at(3), QStringLiteral("  ") + LicenseTexts::WebAddress(0));

    const QStringList note = lines(LicenseTexts::MakerNote());
    QCOMPARE(note.size(), 4);
    QCOMPARE(note.at(3),
             QStringLiteral("その他、何か間違った事をしているようでしたら、お気づきの方、"
                            "お知らせください。"));

    for (int group = 0; group < 3; ++group) {
        const QStringList heading = lines(LicenseTexts::Heading(group));
        QCOMPARE(heading.size(), group == 1 ? 4 : 3); // the second ends with a CR
        QVERIFY(heading.at(0).startsWith(QStringLiteral("(%1) ").arg(group + 1)));
        QVERIFY(heading.at(0).endsWith(QStringLiteral("by:")));
        // The second and third lines of each heading are indented by eight spaces.
        QVERIFY(heading.at(1).startsWith(QString(8, QLatin1Char(' '))));
        QVERIFY(heading.at(2).startsWith(QString(8, QLatin1Char(' '))));
    }
    QVERIFY(LicenseTexts::Heading(0).contains(QStringLiteral("last updated 17 Aug 2006")));
    QVERIFY(LicenseTexts::Heading(1).contains(QStringLiteral("22 Jan 2008")));
    QCOMPARE(lines(LicenseTexts::Heading(2)).at(0), QStringLiteral("(3) Japanese version by:"));
    // Trimmed of their indent, the heading lines must equal the address texts that the address
    // labels show.
    QCOMPARE(lines(LicenseTexts::Heading(0)).at(1).trimmed(), LicenseTexts::MailAddress(0));
    QCOMPARE(lines(LicenseTexts::Heading(0)).at(2).trimmed(), LicenseTexts::WebAddress(0));
    QCOMPARE(lines(LicenseTexts::Heading(1)).at(2).trimmed(), LicenseTexts::WebAddress(1));
    // The third group's web line differs from WebAddress(2).
    QVERIFY(lines(LicenseTexts::Heading(2)).at(2).trimmed() != LicenseTexts::WebAddress(2));
}

// Every address shown is a stand-in under a reserved example domain.
void TestLicense::addressesAreStandIns() {
    // Matches a display name, a space, then an address in angle brackets without spaces whose
    // domain is example.org or example.com.
    const QRegularExpression mail(QStringLiteral("^[^<>]+ <[^<>@ ]+@example\\.(org|com)>$"));
    for (int group = 0; group < 3; ++group) {
        QVERIFY2(mail.match(LicenseTexts::MailAddress(group)).hasMatch(),
                 qPrintable(LicenseTexts::MailAddress(group)));
        // Parsed in strict mode, so a malformed address fails isValid.
        const QUrl web(LicenseTexts::WebAddress(group), QUrl::StrictMode);
        QVERIFY(web.isValid());
        QVERIFY(web.host().endsWith(QLatin1String("example.org")) ||
                web.host().endsWith(QLatin1String("example.com")));
    }
}

// Runs before the other window tests: the command builds the window, and a
// second command finds it again.
void TestLicense::licenseCommandOpensOneWindow() {
    // HandleMenuCommand returns true when it handled the command. The second call must show the
    // same window again rather than build another.
    DiffWin* diff = DiffWin::Instance();
    QVERIFY(diff->HandleMenuCommand(QStringLiteral("HelpLicense")));
    LicenseWindow* credits = LicenseWindow::Instance();
    QVERIFY(credits->isVisible());
    // The window is not modal, so the comparison window stays usable beside it.
    QVERIFY(!credits->isModal());
    QVERIFY(diff->HandleMenuCommand(QStringLiteral("HelpLicense")));
    QCOMPARE(LicenseWindow::Instance(), credits);
}

// Every line of every label, the address labels above all, ends within the
// label's width in the label's own font.
void TestLicense::labelTextsFitTheirWidth() {
    // Only controls that are labels are checked. The failure message gives the text, the width it
    // needs and the width it has.
    for (Control* control : LicenseWindow::Instance()->Controls()) {
        if (auto* label = dynamic_cast<platform::Label*>(control))
            QVERIFY2(widthNeeded(label) <= label->Width(),
                     qPrintable(
                         label->Text() +
                         QStringLiteral(": %1 of %2").arg(widthNeeded(label)).arg(label->Width())));
    }
}

void TestLicense::designValues() {
    LicenseWindow* credits = LicenseWindow::Instance();
    QVERIFY(QTest::qWaitForWindowExposed(credits));
    QCOMPARE(credits->Title(), QStringLiteral("著作権"));
    QCOMPARE(credits->Width(), 550);
    QCOMPARE(credits->Height(), 586);
    QVERIFY(credits->Resizable());
    QVERIFY(!credits->HasMaximizeButton());
    QCOMPARE(credits->WindowMenuBar(), MenuBar1::Instance());
    // Eighteen controls; controls_data lists each of them in order.
    QCOMPARE(credits->Controls().size(), std::size_t(18));

    // The text areas show LF wherever the source texts have CR.
    QCOMPARE(credits->TextArea1()->Text(),
             LicenseTexts::Licenses().replace(QChar(u'\r'), QChar(u'\n')));
    QCOMPARE(credits->TextArea2()->Text(),
             LicenseTexts::EngineDescription().replace(QChar(u'\r'), QChar(u'\n')));
    QCOMPARE(credits->TextArea3()->Text(),
             LicenseTexts::MakerNote().replace(QChar(u'\r'), QChar(u'\n')));
    QCOMPARE(credits->Label2()->Text(), LicenseTexts::Heading(1));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(credits->MailText(i)->Text(), LicenseTexts::MailAddress(i));
        QCOMPARE(credits->URLText(i)->Text(), LicenseTexts::WebAddress(i));
        // Mail labels are drawn in pure blue, and URL labels are underlined.
        QCOMPARE(credits->MailText(i)->palette().color(QPalette::WindowText),
                 QColor(0x00, 0x00, 0xFF));
        QVERIFY(credits->URLText(i)->font().underline());
    }
    QCOMPARE(credits->Label4()->Text(), QStringLiteral("(Mail)"));
    QCOMPARE(credits->Label9()->Text(), QStringLiteral("(URL)"));
}

void TestLicense::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<unsigned>("locks");
    // A control locked to all four edges grows both ways with the window.
    const unsigned all = LockLeft | LockTop | LockRight | LockBottom;
    const unsigned lr = LockLeft | LockRight;
    struct Row {
        const char* name;
        int index;
        QRect bounds;
        unsigned locks;
    };
    const Row rows[] = {
        {"TextArea1", -1, {20, 74, 510, 178}, all},
        {"Label1", -1, {20, 14, 510, 18}, lr},
        {"Label2", -1, {20, 266, 510, 18}, lr | LockBottom},
        {"TextArea2", -1, {20, 325, 510, 84}, lr | LockBottom},
        {"Label3", -1, {20, 425, 510, 18}, lr | LockBottom},
        {"TextArea3", -1, {20, 484, 510, 84}, lr | LockBottom},
        {"MailText", 0, {80, 33, 240, 20}, LockNone},
        {"URLText", 0, {80, 53, 311, 20}, LockNone},
        {"MailText", 1, {80, 284, 265, 20}, LockBottom},
        {"URLText", 1, {80, 304, 230, 20}, LockBottom},
        {"MailText", 2, {80, 443, 250, 20}, LockBottom},
        {"URLText", 2, {80, 463, 301, 20}, LockBottom},
        {"Label4", -1, {35, 33, 40, 20}, LockNone},
        {"Label5", -1, {35, 53, 40, 20}, LockNone},
        {"Label6", -1, {35, 284, 40, 20}, LockBottom},
        {"Label7", -1, {35, 304, 40, 20}, LockBottom},
        {"Label8", -1, {35, 443, 40, 20}, LockBottom},
        {"Label9", -1, {35, 463, 40, 20}, LockBottom},
    };
    // The row tag begins with the running position, e.g. "0 TextArea1(-1)"; controls() reads it
    // back to pick the control, so the row order must be creation order.
    int order = 0;
    for (const Row& row : rows) {
        QTest::addRow("%d %s(%d)", order++, row.name, row.index)
            << QString::fromLatin1(row.name) << row.index << row.bounds << row.locks;
    }
}

// Creation order is tab order; geometry and locks at the design size.
void TestLicense::controls() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QRect, bounds);
    QFETCH(unsigned, locks);
    LicenseWindow* credits = LicenseWindow::Instance();
    // The number before the first space of the data tag is the control's position in Controls().
    const int order = QString::fromLatin1(QTest::currentDataTag()).section(' ', 0, 0).toInt();
    const Control* control = credits->Controls().at(order);
    QCOMPARE(control->Name(), name);
    QCOMPARE(control->Index(), index);
    // The tab index equals the position in creation order.
    QCOMPARE(control->TabIndex(), order);
    QCOMPARE(::bounds(control), bounds);
    QCOMPARE(control->Locks(), locks);
    // Every control sits directly on the window, with no parent control.
    QCOMPARE(control->ParentControl(), nullptr);
}

void TestLicense::geometry_data() {
    QTest::addColumn<QSize>("content");
    // The design row runs last, so later tests find the window at its design size.
    QTest::newRow("smallest") << QSize(400, 500);
    QTest::newRow("larger") << QSize(800, 700);
    QTest::newRow("design") << QSize(550, 586);
}

// The first group stays at the top, TextArea1 takes up every change of
// height, the other groups keep their distance to the bottom, the headings
// and text areas follow the width.
void TestLicense::geometry() {
    QFETCH(QSize, content);
    LicenseWindow* credits = LicenseWindow::Instance();
    resizeContent(credits, content.width(), content.height());
    // Each figure moves by the change from the design size; at the smallest size dx = -150 and dy
    // = -86.
    const int dx = content.width() - 550;
    const int dy = content.height() - 586;
    const int wide = 510 + dx;
    QCOMPARE(bounds(credits->TextArea1()), QRect(20, 74, wide, 178 + dy));
    QCOMPARE(bounds(credits->Label1()), QRect(20, 14, wide, 18));
    QCOMPARE(bounds(credits->Label2()), QRect(20, 266 + dy, wide, 18));
    QCOMPARE(bounds(credits->TextArea2()), QRect(20, 325 + dy, wide, 84));
    QCOMPARE(bounds(credits->Label3()), QRect(20, 425 + dy, wide, 18));
    QCOMPARE(bounds(credits->TextArea3()), QRect(20, 484 + dy, wide, 84));
    QCOMPARE(bounds(credits->MailText(0)), QRect(80, 33, 240, 20));
    QCOMPARE(bounds(credits->Label5()), QRect(35, 53, 40, 20));
    QCOMPARE(bounds(credits->URLText(1)), QRect(80, 304 + dy, 230, 20));
    QCOMPARE(bounds(credits->Label8()), QRect(35, 443 + dy, 40, 20));
    QCOMPARE(credits->TextArea3()->geometry(), bounds(credits->TextArea3()));
    if (content == QSize(400, 500)) { // the figures at the smallest size
        // 510 - 150 = 360 wide and 178 - 86 = 92 high; Label3 rises by the same 86.
        QCOMPARE(credits->TextArea1()->Width(), 360);
        QCOMPARE(credits->TextArea1()->Height(), 92);
        QCOMPARE(credits->Label3()->Top(), 425 - 86);
    }
}

void TestLicense::textAreasReadOnly() {
    LicenseWindow* credits = LicenseWindow::Instance();
    for (platform::TextArea* area :
         {credits->TextArea1(), credits->TextArea2(), credits->TextArea3()}) {
        const QString before = area->Text();
        area->setFocus();
        // Typed keys and Delete must leave each text area's text unchanged.
        QTest::keyClicks(area, QStringLiteral("typed"));
        QTest::keyClick(area, Qt::Key_Delete);
        QCOMPARE(area->Text(), before);
    }
}

void TestLicense::makersNoteBreaksWhereItMay_data() {
    QTest::addColumn<int>("width");
    // The design width first, then two narrower widths that break the rows differently.
    for (const int width : {550, 480, 400})
        QTest::addRow("%d wide", width) << width;
}

// The maker's note is Japanese: no row may begin with closing punctuation.
void TestLicense::makersNoteBreaksWhereItMay() {
    QFETCH(int, width);
    LicenseWindow* credits = LicenseWindow::Instance();
    verifyRowsBreakWhereTheyMay(credits, credits->TextArea3(), width, 586, 4);
    // The window goes back to its design size for the tests that follow.
    resizeContent(credits, 550, 586);
}

// A mail label hands "mailto:" and its whole text (name and address in
// angle brackets); a web label its text; other controls nothing.
void TestLicense::addressesHandedToDesktop() {
    LicenseWindow* credits = LicenseWindow::Instance();
    for (int i = 0; i < 3; ++i) {
        recorder_.urls.clear();
        QTest::mouseClick(credits->MailText(i), Qt::LeftButton);
        QCOMPARE(recorder_.urls.size(), 1);
        QCOMPARE(recorder_.urls.at(0).scheme(), QStringLiteral("mailto"));
        // The path of the mailto address is the label's whole text, the name included.
        QCOMPARE(recorder_.urls.at(0).path(), credits->MailText(i)->Text());

        recorder_.urls.clear();
        QTest::mouseClick(credits->URLText(i), Qt::LeftButton);
        QCOMPARE(recorder_.urls.size(), 1);
        QCOMPARE(recorder_.urls.at(0), QUrl(credits->URLText(i)->Text()));
    }
    recorder_.urls.clear();
    // Clicks on a heading, on the "(Mail)" caption and inside a text area must hand nothing over
    // and leave the window open.
    QTest::mouseClick(credits->Label1(), Qt::LeftButton, {}, {5, 5});
    QTest::mouseClick(credits->Label4(), Qt::LeftButton);
    QTest::mouseClick(credits->TextArea2()->viewport(), Qt::LeftButton);
    QVERIFY(recorder_.urls.isEmpty());
    QVERIFY(credits->isVisible());
}

void TestLicense::pointingHandOverAddressesOnly() {
    LicenseWindow* credits = LicenseWindow::Instance();
    const auto ownCursorOnEntering = [](const Control* c) {
        enter(c);
        return hasOwnCursor(c);
    };
    // Before the pointer enters, this label has no cursor of its own set.
    QVERIFY(!credits->URLText(2)->testAttribute(Qt::WA_SetCursor));
    for (int i = 0; i < 3; ++i) {
        QVERIFY(ownCursorOnEntering(credits->MailText(i)));
        QVERIFY(ownCursorOnEntering(credits->URLText(i)));
        // The pointing-hand cursor has its hot spot at (12, 1).
        QCOMPARE(credits->URLText(i)->cursor().hotSpot(), QPoint(12, 1));
    }
    // A heading and an address caption keep the default cursor.
    QVERIFY(!ownCursorOnEntering(credits->Label1()));
    QVERIFY(!ownCursorOnEntering(credits->Label6()));
}

void TestLicense::closeAndFileCloseHide() {
    LicenseWindow* credits = LicenseWindow::Instance();
    platform::TextArea* licence = credits->TextArea1();
    // Scrolled down so that the position kept across hiding can be told apart from the top.
    licence->SetScrollPosition(40);
    const int scroll = licence->ScrollPosition();
    QVERIFY(scroll > 0);

    // close() is refused: the window is only hidden, not closed. The command then shows the same
    // window again with its scroll position intact.
    QVERIFY(!credits->close());
    QVERIFY(!credits->isVisible());
    QVERIFY(!credits->IsClosed());
    QVERIFY(DiffWin::Instance()->HandleMenuCommand(QStringLiteral("HelpLicense")));
    QCOMPARE(LicenseWindow::Instance(), credits);
    QVERIFY(credits->isVisible());
    QCOMPARE(licence->ScrollPosition(), scroll);

    // The window must be active before its File Close item is triggered; the item hides it just as
    // the close box does and leaves the comparison window showing.
    QVERIFY(QTest::qWaitForWindowActive(credits));
    credits->MenuItemNamed(QStringLiteral("FileClose"))->Action()->trigger();
    QVERIFY(!credits->isVisible());
    QVERIFY(!credits->IsClosed());
    QVERIFY(DiffWin::Instance()->isVisible());
}

void TestLicense::quittingCloses() {
    // The guarded pointer turns null once the window is deleted.
    QPointer<LicenseWindow> credits = LicenseWindow::Instance();
    QVERIFY(credits->CloseForQuit());
    QVERIFY(credits->IsClosed());
    // Handling the pending deferred deletions is what lets the window closed for quitting actually
    // be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(credits.isNull());
}

PARAVUE_APP_TEST_MAIN(TestLicense)

#include "moc_UrlRecorder.cpp"
#include "test_license.moc"
