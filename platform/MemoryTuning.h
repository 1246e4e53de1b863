#pragma once

// Settings of the memory allocator for a program that decodes large pictures
// one after another, on worker threads:
// - every thread allocates from one heap, so memory one thread freed serves
//   the next picture on any thread instead of staying in a heap of its own
//   (which raised a bulk run's peak by some 80 MiB);
// - the decoders' large buffers (tens of megabytes for a progressive photo)
//   come from that heap and are reused from picture to picture, instead of
//   being handed in fresh by the kernel and zeroed for every picture.
// Call once at the start of main(), before any thread starts.
void tuneMemoryForPictureJobs();

// Gives what the heap holds free back to the system, at the end of a job.
void releaseFreedMemory();
