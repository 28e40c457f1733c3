#pragma once

#include <cstdint>

// Count of files handed over by the desktop since the last reset (0 to 2);
// while 0 or 1 it is the pane that the next handed-over file goes to. The
// application counts the files up; the comparison window starts it again.
extern int32_t fCount;
