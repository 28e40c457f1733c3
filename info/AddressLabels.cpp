/*
 * Gives the support labels their address look and binds their pointer and press events to the
 * handlers here. Each lambda captures its label, so a handler always acts on the label it was set
 * up for.
 */
#include "AddressLabels.h"

#include "Colors.h"
#include "FingerCursor.h"
#include "ShowURL.h"

namespace {

void SetAddressLook(platform::Label* label) {
    label->SetMultiline(false);
    label->SetTextAlign(platform::Label::AlignLeft);
    label->SetTextColor(platform::kBlue);
    label->SetUnderline(true);
}

} // namespace

void AddressLabels::URLText_MouseEnter(platform::Label* me) {
    me->SetMouseCursor(FingerCursor());
}

bool AddressLabels::URLText_MouseDown(platform::Label* me, int, int) {
    ShowURL(me->Text());
    return false;
}

void AddressLabels::MailText_MouseEnter(platform::Label* me) {
    me->SetMouseCursor(FingerCursor());
}

bool AddressLabels::MailText_MouseDown(platform::Label* me, int, int) {
    // The mail label holds only the address; the mailto: prefix makes it a mail URL before ShowURL
    // gets it.
    ShowURL(QStringLiteral("mailto:") + me->Text());
    return false;
}

void AddressLabels::SetUpURLText(platform::Label* label) {
    SetAddressLook(label);
    label->MouseEnter.Set([this, label] { URLText_MouseEnter(label); });
    label->MouseDown.Set([this, label](int x, int y) { return URLText_MouseDown(label, x, y); });
}

void AddressLabels::SetUpMailText(platform::Label* label) {
    SetAddressLook(label);
    label->MouseEnter.Set([this, label] { MailText_MouseEnter(label); });
    label->MouseDown.Set([this, label](int x, int y) { return MailText_MouseDown(label, x, y); });
}
