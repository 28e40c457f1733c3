#pragma once

#include <QString>

// The usage help that the usage-help window shows: 29 lines joined by
// single CRs, no final line end.
QString HelpText();
