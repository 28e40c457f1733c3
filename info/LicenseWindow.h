#pragma once

#include <array>

#include "Label.h"
#include "TextArea.h"
#include "AddressLabels.h"
#include "HideOnCloseWindow.h"

// The credits window "著作権": where the difference engine comes from, in
// three credit groups (heading, mail and web address labels, a read-only
// text), with the licence texts that apply to it. Modeless; closing it only
// hides it, unless the application quits.
class LicenseWindow : public HideOnCloseWindow, public AddressLabels {
    Q_OBJECT
public:
    // The credits window: the open one, or a new one built and shown.
    static LicenseWindow* Instance();

    // Construction hooks.
    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();

    // Control accessors; the address labels are arrays of three (0 to 2).
    platform::TextArea* TextArea1() const { return textArea1_; }
    platform::Label* Label1() const { return label1_; }
    platform::Label* Label2() const { return label2_; }
    platform::TextArea* TextArea2() const { return textArea2_; }
    platform::Label* Label3() const { return label3_; }
    platform::TextArea* TextArea3() const { return textArea3_; }
    platform::Label* MailText(int index) const { return mailText_.at(index); }
    platform::Label* URLText(int index) const { return urlText_.at(index); }
    platform::Label* Label4() const { return label4_; }
    platform::Label* Label5() const { return label5_; }
    platform::Label* Label6() const { return label6_; }
    platform::Label* Label7() const { return label7_; }
    platform::Label* Label8() const { return label8_; }
    platform::Label* Label9() const { return label9_; }

private:
    friend class platform::Window;
    LicenseWindow() = default;

    platform::TextArea* NewText(const QString& name, int left, int top, int height, unsigned locks,
                                int tabIndex, const QString& text);
    platform::Label* NewLabel(const QString& name, int index, int left, int top, int width,
                              int height, unsigned locks, int tabIndex, const QString& text);

    platform::TextArea* textArea1_ = nullptr;
    platform::Label* label1_ = nullptr;
    platform::Label* label2_ = nullptr;
    platform::TextArea* textArea2_ = nullptr;
    platform::Label* label3_ = nullptr;
    platform::TextArea* textArea3_ = nullptr;
    std::array<platform::Label*, 3> mailText_{};
    std::array<platform::Label*, 3> urlText_{};
    platform::Label* label4_ = nullptr;
    platform::Label* label5_ = nullptr;
    platform::Label* label6_ = nullptr;
    platform::Label* label7_ = nullptr;
    platform::Label* label8_ = nullptr;
    platform::Label* label9_ = nullptr;
};
