#pragma once

#include "GdipStatus.h"

#include <cstdint>

// Start-up and shut-down of the graphics-library stand-in. Every start-up
// hands out its own token; the library runs while any token is live, and an
// operation called while none is live returns NotInitialized (18).
namespace gdiplus {

using Token = uint32_t; // 0 is never a token

using DebugCallback = void (*)(int level, const char* message);

struct StartupInput {
    uint32_t version = 1; // the only version there is
    DebugCallback debugCallback = nullptr; // accepted, never called: the library has nothing to say
    bool suppressBackgroundThread = false;
    bool suppressExternalCodecs = false;
};

// Starts the library: *token receives a new token. No output record is
// offered (the library runs no thread of its own), so output is ignored.
Status GdiplusStartup(Token* token, const StartupInput* input, void* output);
// Gives a token back; an unknown or already returned token changes nothing.
void GdiplusShutdown(Token token);

// For the operations, and for tests that count live tokens.
bool isRunning();
int liveTokenCount();

} // namespace gdiplus
