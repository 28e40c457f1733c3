#pragma once

#include "Canvas.h"
#include "Label.h"
#include "Rectangle.h"
#include "Window.h"
#include "AddressLabels.h"

// The about box: the application picture, name and version, a description
// on a grey band, the maker's copyright and support addresses, and a footer.
// Shown modally; a press in the window or a key on the icon hides it, which
// ends the modal display and keeps the instance. Only its close box closes
// it, and the next AboutWindow::Instance() then builds a new one.
class AboutWindow : public platform::Window, public AddressLabels {
    Q_OBJECT
public:
    // The about box: the open one, or a new one built and shown.
    static AboutWindow* Instance();

    // Construction hooks.
    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();

    // Control accessors.
    platform::Canvas* Canvas1() const { return canvas1_; }
    platform::Label* AppNameTxt() const { return appNameTxt_; }
    platform::Label* VerText() const { return verText_; }
    platform::Label* Label1() const { return label1_; }
    platform::Rectangle* Rectangle1() const { return rectangle1_; }
    platform::Label* Label2() const { return label2_; }
    platform::Label* Label3() const { return label3_; }
    platform::Label* URLText() const { return urlText_; }
    platform::Label* MailText() const { return mailText_; }
    platform::Rectangle* Rectangle2() const { return rectangle2_; }
    platform::Label* Label4() const { return label4_; }
    platform::Label* Label5() const { return label5_; }
    platform::Label* Label6() const { return label6_; }

    // Control event handlers; each receives the control that raised the event.
    bool Canvas1_KeyDown(platform::Canvas* me, const QString& key);
    void VerText_Open(platform::Label* me);

    // Window events.
    bool Event_MouseDown(int x, int y) override;

private:
    friend class platform::Window;
    AboutWindow() = default;

    platform::Label* NewLabel(const QString& name, int left, int top, int width, int height,
                              platform::Control* parent);

    platform::Canvas* canvas1_ = nullptr;
    platform::Label* appNameTxt_ = nullptr;
    platform::Label* verText_ = nullptr;
    platform::Label* label1_ = nullptr;
    platform::Rectangle* rectangle1_ = nullptr;
    platform::Label* label2_ = nullptr;
    platform::Label* label3_ = nullptr;
    platform::Label* urlText_ = nullptr;
    platform::Label* mailText_ = nullptr;
    platform::Rectangle* rectangle2_ = nullptr;
    platform::Label* label4_ = nullptr;
    platform::Label* label5_ = nullptr;
    platform::Label* label6_ = nullptr;
};
