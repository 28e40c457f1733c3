#pragma once

#include "Canvas.h"

// The application picture "Paravue Icon.png" from the Resources folder that
// sits beside the folder of the executable (Paravue/bin/paravue ->
// Paravue/Resources), or else, for the installed program, the 128 x 128 icon
// installed with it. Read on the first successful call and kept; null while
// it cannot be read, and each call then tries again.
platform::Picture ParavueIcon();
