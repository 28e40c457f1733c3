#pragma once

// Every name, address and notice of people and organisations that the about
// box and the credits window show. They are stand-ins: role names and
// addresses under the reserved example domains. Replace them here, and only
// here, with the real credits.

namespace Credits {

// The maker of Paravue (about box, third credit group).
inline constexpr const char* kMakerName = "Paravue Team";
inline constexpr const char* kMakerMail = "team@example.com";
inline constexpr const char* kMakerHomePage = "http://www.example.com/";
inline constexpr const char* kMakerSoftwarePage = "http://www.example.com/paravue/";
inline constexpr const char* kMakerSupportPage = "http://www.example.com/paravue/support/";
inline constexpr const char* kMakerSupportMail = "help@example.com";
// Two lines, joined by a CR where shown.
inline constexpr const char* kMakerCopyrightLine1 = "Copyright (C) 2008 Paravue Team";
inline constexpr const char* kMakerCopyrightLine2 = "All rights reserved.";

// First credit group: the library the difference engine was first ported from.
inline constexpr const char* kFirstAuthorName = "First Author";
inline constexpr const char* kFirstAuthorMail = "first@example.org";
inline constexpr const char* kFirstProjectPage = "http://www.example.org/first-project/";
inline constexpr const char* kFirstHeadingLine =
    "(1) Original version, last updated 17 Aug 2006, by:";

// Second credit group: the port of that library the engine was taken from.
inline constexpr const char* kSecondAuthorName = "Second Author";
inline constexpr const char* kSecondAuthorMail = "second@example.com";
inline constexpr const char* kSecondAuthorPage = "http://second-author.example.com/";
inline constexpr const char* kSecondHeadingLine =
    "(2) Port of the original version, 22 Jan 2008, by:";

// The maker's note: the two sentences that name the second author.
inline constexpr const char* kNoteSampleCodeUsed =
    "Second Author さんが作成されたテキスト比較のサンプルコードを使用させていただきました。";
inline constexpr const char* kNotePermissionGiven =
    "公開については、Second Author さんより許可をいただいております。";

// The other project whose BSD-style licence the first library carries.
inline constexpr const char* kOtherProjectName = "Example Project";
inline constexpr const char* kOtherProjectPage = "http://www.example.org/example-project/";
inline constexpr const char* kOtherProjectCompany = "Example Company, Inc.";
inline constexpr const char* kOtherProjectAgency = "Example Defense Research Agency";
inline constexpr const char* kOtherProjectAgencyAbbreviation = "EDRA";

} // namespace Credits
