#pragma once

#include <QString>

// Hands a web address to the default browser, or a "mailto:" address to the
// default mail program. What the desktop makes of it is not reported.
void ShowURL(const QString& url);
