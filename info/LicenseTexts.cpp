/*
 * Builds the texts of the credits window from the Credits constants, the generated LgplText and a
 * few fixed lines. Each text is a list of entries joined by the helper lines, so an empty QString
 * entry becomes an empty line, and a text ends in a CR only when its last entry is empty.
 * MailAddress, WebAddress and Heading take the credit group and pick that group's strings.
 */
#include "LicenseTexts.h"

#include "Credits.h"
#include "LgplText.h"

#include <QStringList>

namespace LicenseTexts {
namespace {

// A lone CR, the same line end the generated LGPL text uses between its lines, so the whole of
// TextArea1 has one kind of line end.
constexpr QChar kCR = u'\r';
const QString kIndent = QStringLiteral("        ");

// Puts a CR between entries but none after the last: the entries "a", an empty QString and "b"
// give "a", CR, CR, "b", an empty line between them.
QString lines(const QStringList& list) {
    return list.join(kCR);
}

// The Credits constants and the Japanese lines are read as UTF-8, so every char text goes through
// this rather than a Latin-1 conversion.
QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The BSD-style licence of the other project, blocks separated by one empty line.
QString otherProjectLicense() {
    const QString company = s(Credits::kOtherProjectCompany);
    // The agency line reads as the name followed by its abbreviation in parentheses.
    const QString agency = s(Credits::kOtherProjectAgency) + QStringLiteral(" (") +
                           s(Credits::kOtherProjectAgencyAbbreviation) + QLatin1Char(')');
    return lines({
        QStringLiteral("Copyright (c) 2003 ") + company,
        QStringLiteral("All rights reserved."),
        QString(),
        QStringLiteral("Redistribution and use in source and binary forms, with or without"),
        QStringLiteral("modification, are permitted provided that the following conditions"),
        QStringLiteral("are met:"),
        QString(),
        QStringLiteral("* Redistributions of source code must retain the above copyright notice,"),
        QStringLiteral("  this list of conditions and the following disclaimer."),
        QStringLiteral("* Redistributions in binary form must reproduce the above copyright"),
        QStringLiteral("  notice, this list of conditions and the following disclaimer in the"),
        QStringLiteral("  documentation and/or other materials provided with the distribution."),
        QStringLiteral("* The end-user documentation included with the redistribution, if any,"),
        QStringLiteral("  must include the following acknowledgment: \"This product includes"),
        QStringLiteral("  software developed in part by support from the"),
        QStringLiteral("  ") + agency + QStringLiteral(".\""),
        QStringLiteral("* Neither the name of ") + company +
            QStringLiteral(" nor the names of its"),
        QStringLiteral("  contributors may be used to endorse or promote products derived from"),
        QStringLiteral("  this software without specific prior written permission."),
        QString(),
        QStringLiteral("THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS"),
        QStringLiteral("\"AS IS\" AND ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT"),
        QStringLiteral("LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR"),
        QStringLiteral("A PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT"),
        QStringLiteral("OWNER OR CONTRIBUTORS BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL,"),
        QStringLiteral("SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT"),
        QStringLiteral("LIMITED TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE,"),
        QStringLiteral("DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY"),
        QStringLiteral("THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT"),
        QStringLiteral("(INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE"),
        QStringLiteral("OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE."),
    });
}

} // namespace

QString Licenses() {
    // LgplText is read as Latin-1 because the generator lets only printable ASCII and CR through,
    // which Latin-1 and UTF-8 read alike. The two empty entries at the end give the two final CRs:
    // the licence's last line, CR, empty, CR, empty.
    return lines({
        QString::fromLatin1(LgplText()),
        QString(),
        QString(50, QLatin1Char('-')),
        QString(),
        QStringLiteral("Actually, there is more to it. The code of ") +
            s(Credits::kOtherProjectName),
        QLatin1Char('(') + s(Credits::kOtherProjectPage) +
            QStringLiteral(") is used in this one, under this license:"),
        QString(),
        otherProjectLicense(),
        QString(),
        QString(),
    });
}

QString EngineDescription() {
    // Four lines: the description, an empty line, the heading and the indented project page.
    return lines({
        QStringLiteral("Compares two String arrays, returning a list of the additions, changes, "
                       "and deletions between them."),
        QString(),
        QStringLiteral("Based on this code:"),
        QStringLiteral("  ") + s(Credits::kFirstProjectPage),
    });
}

QString MakerNote() {
    return lines({
        s(Credits::kNoteSampleCodeUsed),
        s("実用優先で、チャカチャカと作りました。何だかライセンスが非常にややこしそうなので、"
          "元の制作者、及び、最初の制作者のライセンスらしき物を表示しておく事にしました。"),
        s(Credits::kNotePermissionGiven),
        s("その他、何か間違った事をしているようでしたら、お気づきの方、お知らせください。"),
    });
}

// Group 0 takes its name line from MailAddress(0), with the address in angle brackets, while
// groups 1 and 2 build it with the address in parentheses. Group 1 ends with an empty entry, so
// its text ends in a CR. Any group other than 0 or 1, including negative ones, gives the third
// heading.
QString Heading(int group) {
    switch (group) {
    case 0:
        return lines({s(Credits::kFirstHeadingLine), kIndent + MailAddress(0),
                      kIndent + s(Credits::kFirstProjectPage)});
    case 1:
        return lines({s(Credits::kSecondHeadingLine),
                      kIndent + s(Credits::kSecondAuthorName) + QStringLiteral(" (") +
                          s(Credits::kSecondAuthorMail) + QLatin1Char(')'),
                      kIndent + s(Credits::kSecondAuthorPage), QString()});
    default:
        return lines({QStringLiteral("(3) Japanese version by:"),
                      kIndent + s(Credits::kMakerName) + QStringLiteral(" (") +
                          s(Credits::kMakerMail) + QLatin1Char(')'),
                      kIndent + s(Credits::kMakerHomePage)});
    }
}

// Indexes the two tables directly, so group must be 0 to 2. For group 2 it gives the maker's name,
// a blank, then the mail address in angle brackets.
QString MailAddress(int group) {
    static const char* const names[] = {Credits::kFirstAuthorName, Credits::kSecondAuthorName,
                                        Credits::kMakerName};
    static const char* const mails[] = {Credits::kFirstAuthorMail, Credits::kSecondAuthorMail,
                                        Credits::kMakerMail};
    return s(names[group]) + QStringLiteral(" <") + s(mails[group]) + QLatin1Char('>');
}

// Group 2 gives kMakerSoftwarePage, while Heading(2) shows kMakerHomePage; the same 0 to 2 rule
// holds.
QString WebAddress(int group) {
    static const char* const pages[] = {Credits::kFirstProjectPage, Credits::kSecondAuthorPage,
                                        Credits::kMakerSoftwarePage};
    return s(pages[group]);
}

} // namespace LicenseTexts
