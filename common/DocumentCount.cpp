/*
 * Defines the shared file count, which starts at zero.
 */
#include "DocumentCount.h"

int32_t fCount = 0;
