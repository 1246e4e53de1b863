#include "MemoryTuning.h"

#include <malloc.h>

void tuneMemoryForPictureJobs() { mallopt(M_ARENA_MAX, 1); }
