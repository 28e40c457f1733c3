#pragma once

// The GNU Lesser General Public License 2.1 as the credits window shows it:
// 502 lines joined by single CRs, no final line end. Generated at build time.
const char* LgplText();
