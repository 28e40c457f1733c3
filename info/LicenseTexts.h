#pragma once

#include <QString>

// The texts of the credits window. Lines are joined by single CRs.
namespace LicenseTexts {

// TextArea1: the GNU LGPL 2.1, then the licence of the other project that the
// difference engine carries; ends with two CRs.
QString Licenses();
// TextArea2: what the difference engine does and where it comes from.
QString EngineDescription();
// TextArea3: the maker's note.
QString MakerNote();

// Credit headings 1 to 3 (Label1, Label2, Label3), three lines each.
QString Heading(int group);
// Address labels of credit group 0 to 2: "Name <address>" and a web address.
QString MailAddress(int group);
QString WebAddress(int group);

} // namespace LicenseTexts
