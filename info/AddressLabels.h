#pragma once

#include "Label.h"

// What the address labels of the about box and the credits window share:
// they are blue and underlined, the pointer becomes the pointing hand over
// them, and a press hands their address to the desktop: a web label's text as
// it stands, a mail label's text after "mailto:". A window with address labels
// takes these handlers from here.
class AddressLabels {
public:
    // Control event handlers; each receives the label that raised the event.
    void URLText_MouseEnter(platform::Label* me);
    bool URLText_MouseDown(platform::Label* me, int x, int y);
    void MailText_MouseEnter(platform::Label* me);
    bool MailText_MouseDown(platform::Label* me, int x, int y);

protected:
    ~AddressLabels() = default;

    // Makes the label a web or a mail address label: one line, left-aligned,
    // blue, underlined, its MouseEnter and MouseDown bound to the handlers above.
    void SetUpURLText(platform::Label* label);
    void SetUpMailText(platform::Label* label);
};
