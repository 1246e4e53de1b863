#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <mutex>

// Keeps the decodes running at once within a memory budget: a decode takes
// its bytes before it holds them and gives them back when it is done. One
// decode always goes ahead, however large: it would have run alone anyway.
class DecodeMemoryGate {
public:
    explicit DecodeMemoryGate(qint64 capacity);

    // Waits until the bytes fit beside the decodes running (or none runs).
    void acquire(qint64 bytes);
    void release(qint64 bytes);

    qint64 inUse() const;

private:
    const qint64 m_capacity;
    qint64 m_used = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_freed;
};
