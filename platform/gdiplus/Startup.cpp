/*
 * Hands out start-up tokens from one process-wide counter and keeps a set of the live ones, all
 * behind one mutex. The library counts as running while that set is not empty.
 */
#include "Startup.h"

#include <mutex>
#include <set>

namespace gdiplus {

namespace {

struct Tokens {
    std::mutex mutex;
    std::set<Token> live;
    Token last = 0;
};

Tokens& tokens()
{
    static Tokens instance;
    return instance;
}

} // namespace

Status GdiplusStartup(Token* token, const StartupInput* input, void* /*output*/)
{
    if (!token || !input)
        return InvalidParameter;
    *token = 0;
    // *token is already 0 here, so a caller refused for its version still reads 0.
    if (input->version != 1)
        return UnsupportedVersion;
    Tokens& t = tokens();
    const std::lock_guard lock(t.mutex);
    // Example: with last at 0xFFFFFFFF the increment wraps to 0, which is skipped, giving 1 unless
    // 1 is still live.
    do
        ++t.last; // wraps after four billion start-ups; skip 0 and live tokens
    while (t.last == 0 || t.live.count(t.last));
    t.live.insert(t.last);
    *token = t.last;
    return Success;
}

void GdiplusShutdown(Token token)
{
    Tokens& t = tokens();
    const std::lock_guard lock(t.mutex);
    t.live.erase(token);
}

bool isRunning() { return liveTokenCount() > 0; }

int liveTokenCount()
{
    Tokens& t = tokens();
    const std::lock_guard lock(t.mutex);
    return int(t.live.size());
}

} // namespace gdiplus
