/*
 * Builds the credits window. Layout sets its frame and sizes, and _CreateControls0 places three
 * text areas, three headings, the mail and web address labels of three credit groups and six
 * captions, all with texts from LicenseTexts. NewText and NewLabel hold the settings the controls
 * share. The two loops place the address labels and captions from one table of rows, so that mail,
 * URL and caption labels line up.
 */
#include "LicenseWindow.h"

#include "Colors.h"
#include "PlaceControl.h"
#include "MenuBar1.h"
#include "LicenseTexts.h"

namespace {

using platform::kBlack;
using platform::kWhite;
using platform::LockBottom;
using platform::LockLeft;
using platform::LockNone;
using platform::LockRight;
using platform::LockTop;

} // namespace

LicenseWindow* LicenseWindow::Instance() {
    return platform::Window::Implicit<LicenseWindow>();
}

void LicenseWindow::Layout() {
    SetMenuBar(MenuBar1::Instance());
    SetTitle(QStringLiteral("著作権"));
    SetFrame(DocumentFrame);
    SetResizable(true);
    SetCloseButton(true);
    SetMinimizeButton(true);
    SetMaximizeButton(false);
    SetContentSize(550, 586);
    SetMinimumContentSize(400, 500);
    SetMaximumContentSize(32000, 32000);
    SetDesignVisible(true);
}

void LicenseWindow::CreateControls() {
    _CreateControls0();
}

// A read-only text area 510 wide at the left margin, wrapping its lines.
platform::TextArea* LicenseWindow::NewText(const QString& name, int left, int top, int height,
                                           unsigned locks, int tabIndex, const QString& text) {
    platform::TextArea* area = NewControl<platform::TextArea>(name);
    platform::PlaceControl(area, left, top, 510, height, locks, nullptr, tabIndex);
    area->SetReadOnly(true);
    area->SetMultiline(true);
    area->SetBorder(true);
    area->SetScrollbarVertical(true);
    area->SetScrollbarHorizontal(false);
    area->SetTextColor(kBlack);
    area->SetBackColor(kWhite);
    area->SetTextFont(QStringLiteral("System"));
    area->SetBold(false);
    area->SetAlignment(platform::TextArea::AlignDefault);
    area->SetText(text);
    return area;
}

// A label as the credit headings are: "System" font, black, left-aligned,
// several lines. Captions and address labels change what differs.
platform::Label* LicenseWindow::NewLabel(const QString& name, int index, int left, int top,
                                         int width, int height, unsigned locks, int tabIndex,
                                         const QString& text) {
    platform::Label* label = NewControl<platform::Label>(name, index);
    platform::PlaceControl(label, left, top, width, height, locks, nullptr, tabIndex);
    label->SetTextFont(QStringLiteral("System"));
    label->SetTextColor(kBlack);
    label->SetTextAlign(platform::Label::AlignLeft);
    label->SetMultiline(true);
    label->SetText(text);
    return label;
}

void LicenseWindow::_CreateControls0() {
    const unsigned followWidth = LockLeft | LockRight;
    // TextArea1 alone has all four edges locked, so it takes up changes of height. The controls
    // below it carry LockBottom, while those above it lock neither top nor bottom.
    textArea1_ = NewText(QStringLiteral("TextArea1"), 20, 74, 178,
                         LockLeft | LockTop | LockRight | LockBottom, 0, LicenseTexts::Licenses());
    label1_ = NewLabel(QStringLiteral("Label1"), -1, 20, 14, 510, 18, followWidth, 1,
                       LicenseTexts::Heading(0));
    label2_ = NewLabel(QStringLiteral("Label2"), -1, 20, 266, 510, 18, followWidth | LockBottom, 2,
                       LicenseTexts::Heading(1));
    textArea2_ = NewText(QStringLiteral("TextArea2"), 20, 325, 84, followWidth | LockBottom, 3,
                         LicenseTexts::EngineDescription());
    label3_ = NewLabel(QStringLiteral("Label3"), -1, 20, 425, 510, 18, followWidth | LockBottom, 4,
                       LicenseTexts::Heading(2));
    textArea3_ = NewText(QStringLiteral("TextArea3"), 20, 484, 84, followWidth | LockBottom, 5,
                         LicenseTexts::MakerNote());

    // The address labels of the three groups, mail above web.
    struct AddressRow {
        int top;
        int mailWidth;
        int webWidth;
        unsigned locks;
    };
    // Each row gives the top of the mail label; its web label and the URL caption sit 20 lower.
    // Row 1, for example, puts MailText(1) at 284 and URLText(1) at 304, 265 and 230 wide.
    const AddressRow rows[3] = {
        {33, 240, 311, LockNone},
        {284, 265, 230, LockBottom},
        {443, 250, 301, LockBottom},
    };
    for (int i = 0; i < 3; ++i) {
        const AddressRow& row = rows[i];
        // The mail and web labels of group i share the names MailText and URLText with index i.
        // They take tab indexes 6 + 2i and 7 + 2i, so 6 to 11 in reading order.
        platform::Label* mail = NewLabel(QStringLiteral("MailText"), i, 80, row.top, row.mailWidth,
                                         20, row.locks, 6 + 2 * i, LicenseTexts::MailAddress(i));
        // SetUpMailText and SetUpURLText run after NewLabel, on a label that already has its text.
        SetUpMailText(mail);
        mailText_[i] = mail;

        platform::Label* web =
            NewLabel(QStringLiteral("URLText"), i, 80, row.top + 20, row.webWidth, 20, row.locks,
                     7 + 2 * i, LicenseTexts::WebAddress(i));
        SetUpURLText(web);
        urlText_[i] = web;
    }

    platform::Label** captions[6] = {&label4_, &label5_, &label6_, &label7_, &label8_, &label9_};
    for (int i = 0; i < 6; ++i) {
        // Two captions per row. Even i is the (Mail) caption at the row top, and odd i is the
        // (URL) caption 20 lower. For i = 3 that is row 1, (URL), top 304, named Label7, tab index
        // 15.
        const AddressRow& row = rows[i / 2];
        const bool mail = i % 2 == 0;
        platform::Label* caption = NewLabel(
            QStringLiteral("Label%1").arg(4 + i), -1, 35, row.top + (mail ? 0 : 20), 40, 20,
            row.locks, 12 + i, mail ? QStringLiteral("(Mail)") : QStringLiteral("(URL)"));
        // NewLabel makes labels multiline; the one-word captions are set back to a single line.
        caption->SetMultiline(false);
        *captions[i] = caption;
    }
}
