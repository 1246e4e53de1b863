#pragma once

// Settings of the memory allocator for a program that decodes pictures on
// worker threads: every thread allocates from one heap, so memory one
// thread freed serves the next picture on any thread instead of staying in
// a heap of its own (which raised a bulk run's peak by some 80 MiB). Call
// once at the start of main(), before any thread starts.
void tuneMemoryForPictureJobs();
