#pragma once

#include <QString>

// The panes' texts at design time: a short usage note, lines ended by CR,
// with four more CRs after the last line.
QString DefaultTextA();
QString DefaultTextB();
