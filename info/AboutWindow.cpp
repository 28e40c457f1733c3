#include "AboutWindow.h"

#include <QCoreApplication>

#include "Colors.h"
#include "PlaceControl.h"
#include "Credits.h"
#include "ParavueIcon.h"

namespace {

using platform::kBlack;
using platform::kGrey;
using platform::kWhite;

// Bounds, fill and a one-pixel border, shared by the white support box and the grey band; the grey
// band passes grey as its border too, so no separate edge shows.
void SetRectangle(platform::Rectangle* rectangle, int left, int top, int width, int height,
                  const QColor& fill, const QColor& border) {
    rectangle->SetBounds(left, top, width, height);
    rectangle->SetFillColor(fill);
    rectangle->SetBorderColor(border);
    rectangle->SetBorderWidth(1);
}

} // namespace

AboutWindow* AboutWindow::Instance() {
    return platform::Window::Implicit<AboutWindow>();
}

void AboutWindow::Layout() {
    SetTitle(QStringLiteral("Paravue について"));
    SetFrame(MovableModalFrame);
    SetResizable(false);
    SetCloseButton(true);
    SetMinimizeButton(true);
    SetMaximizeButton(false);
    SetContentSize(380, 400);
    SetMinimumContentSize(64, 64);
    SetMaximumContentSize(32000, 32000);
    SetDesignVisible(true);
}

void AboutWindow::CreateControls() {
    _CreateControls0();
}

// Every label: the "System" font, black, one line, left to the table below
// for what differs.
platform::Label* AboutWindow::NewLabel(const QString& name, int left, int top, int width,
                                       int height, platform::Control* parent) {
    platform::Label* label = NewControl<platform::Label>(name);
    platform::PlaceControl(label, left, top, width, height, platform::LockNone, parent, 0);
    label->SetTextFont(QStringLiteral("System"));
    label->SetTextColor(kBlack);
    label->SetMultiline(false);
    // Centered by default; the Support and E-Mail captions switch to right alignment, and
    // SetUpURLText and SetUpMailText switch to left.
    label->SetTextAlign(platform::Label::AlignCenter);
    return label;
}

void AboutWindow::_CreateControls0() {
    canvas1_ = NewControl<platform::Canvas>(QStringLiteral("Canvas1"));
    canvas1_->SetBackdrop(ParavueIcon());
    canvas1_->SetBounds(126, 19, 128, 128);
    // Focus and tab index 0 let the canvas, and through it Canvas1_KeyDown, receive key presses.
    canvas1_->SetAcceptFocus(true);
    canvas1_->SetAcceptTabs(true);
    canvas1_->SetTabIndex(0);
    canvas1_->KeyDown.Set([this](const QString& key) { return Canvas1_KeyDown(canvas1_, key); });

    appNameTxt_ = NewLabel(QStringLiteral("AppNameTxt"), 115, 162, 150, 30, nullptr);
    appNameTxt_->SetTextSize(24);
    appNameTxt_->SetText(QStringLiteral("Paravue"));

    verText_ = NewLabel(QStringLiteral("VerText"), 115, 193, 150, 20, nullptr);
    // This text shows only until the label's Open event, when VerText_Open writes the application
    // version in its place.
    verText_->SetText(QStringLiteral("Version ###"));
    verText_->Open.Set([this] { VerText_Open(verText_); });

    label1_ = NewLabel(QStringLiteral("Label1"), 74, 283, 232, 30, nullptr);
    label1_->SetTextSize(10);
    label1_->SetMultiline(true);
    label1_->SetText(QString::fromUtf8(Credits::kMakerCopyrightLine1) + QChar(u'\r') +
                     QString::fromUtf8(Credits::kMakerCopyrightLine2));

    rectangle1_ = NewControl<platform::Rectangle>(QStringLiteral("Rectangle1"));
    // Created before the labels that name it as parent; 10,316 to 370,376 frames the Support and
    // E-Mail rows at tops 325 and 353.
    SetRectangle(rectangle1_, 10, 316, 360, 60, kWhite, kBlack);

    label2_ = NewLabel(QStringLiteral("Label2"), 20, 325, 60, 20, rectangle1_);
    label2_->SetTextSize(12);
    label2_->SetTextAlign(platform::Label::AlignRight);
    label2_->SetText(QStringLiteral("Support:"));

    label3_ = NewLabel(QStringLiteral("Label3"), 20, 353, 60, 20, rectangle1_);
    label3_->SetTextSize(12);
    label3_->SetTextAlign(platform::Label::AlignRight);
    label3_->SetHelpTag(
        QStringLiteral("ご質問だけでなく、ご意見ご感想などもどしどしお寄せください"));
    label3_->SetText(QStringLiteral("E-Mail:"));

    urlText_ = NewLabel(QStringLiteral("URLText"), 93, 325, 270, 20, rectangle1_);
    urlText_->SetTextSize(12);
    // Binds MouseEnter and MouseDown to AddressLabels, so a press hands on the text set just below
    // as it stands.
    SetUpURLText(urlText_);
    urlText_->SetText(QString::fromUtf8(Credits::kMakerSupportPage));
    urlText_->SetHelpTag(QStringLiteral("サポートページ（作者よりの連絡とQ&A）へ進む\r"
                                        "（ご質問等はメールにてお願いします）"));

    mailText_ = NewLabel(QStringLiteral("MailText"), 93, 353, 138, 20, rectangle1_);
    mailText_->SetTextSize(12);
    SetUpMailText(mailText_);
    mailText_->SetText(QString::fromUtf8(Credits::kMakerSupportMail));
    mailText_->SetHelpTag(QStringLiteral("制作者宛メールを新規作成"));

    rectangle2_ = NewControl<platform::Rectangle>(QStringLiteral("Rectangle2"));
    SetRectangle(rectangle2_, 55, 215, 270, 58, kGrey, kGrey);

    label4_ = NewLabel(QStringLiteral("Label4"), 65, 226, 250, 20, rectangle2_);
    label4_->SetTextSize(14);
    label4_->SetTextColor(kWhite);
    label4_->SetMultiline(true);
    label4_->SetText(QStringLiteral("テキスト比較ユーティリティ"));

    label5_ = NewLabel(QStringLiteral("Label5"), 65, 250, 250, 20, rectangle2_);
    label5_->SetTextColor(kWhite);
    label5_->SetMultiline(true);
    label5_->SetText(QStringLiteral("（テキストエンコーディング変換機能付）"));

    label6_ = NewLabel(QStringLiteral("Label6"), 10, 385, 360, 16, nullptr);
    label6_->SetTextSize(10);
    label6_->SetBold(true);
    label6_->SetItalic(true);
    label6_->SetText(QStringLiteral("\"Click Anywhere\" or \"Hit Any Key\" to close this window."));
}

// The key is ignored; any key that reaches the focused canvas hides the window.
bool AboutWindow::Canvas1_KeyDown(platform::Canvas*, const QString&) {
    Hide();
    return false;
}

void AboutWindow::VerText_Open(platform::Label* me) {
    // Whatever the application set through QCoreApplication as its version follows the fixed word.
    me->SetText(QStringLiteral("Version ") + QCoreApplication::applicationVersion());
}

// A press anywhere in the window, whatever its coordinates, hides it just as a key on the canvas
// does.
bool AboutWindow::Event_MouseDown(int, int) {
    Hide();
    return false;
}
