/*
 * Sets glibc allocator limits with mallopt and hands free memory back with malloc_trim.
 */
#include "MemoryTuning.h"

#include <malloc.h>

void tuneMemoryForPictureJobs()
{
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 128 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

void releaseFreedMemory() { malloc_trim(0); }
