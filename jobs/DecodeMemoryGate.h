#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <mutex>
#include <set>

// Keeps the pictures decoded ahead within a memory budget: the buffers of
// the decodes running and the pictures decoded and not yet taken. A decode
// takes its bytes before it holds them; when it is done they become its
// picture's, held until the run takes the picture.
//
// Each picture asked for ahead has a ticket, in the order the run will take
// them. The first open ticket, and a decode for the picture the run is
// waiting for, never wait for held pictures (the run takes those only after
// it), only for the decodes running; a decode larger than the budget runs
// alone.
class DecodeMemoryGate {
public:
    using Ticket = qint64;
    static constexpr Ticket kNow = -1; // the picture the run is waiting for

    explicit DecodeMemoryGate(qint64 capacity);

    void open(Ticket ticket);
    // Taken or dropped: the next ticket becomes the first.
    void close(Ticket ticket);

    // Waits until the decode's bytes may be held, then counts them.
    void acquire(Ticket ticket, qint64 bytes);
    // A decode is over: its bytes are free.
    void release(qint64 bytes);
    // A decode is over and its bytes become those of its picture, held.
    void settle(qint64 decodeBytes, qint64 pictureBytes);
    // A held picture was taken or dropped.
    void releaseHeld(qint64 bytes);

    qint64 inUse() const;

private:
    bool mayGo(Ticket ticket, qint64 bytes) const;

    const qint64 m_capacity;
    qint64 m_decoding = 0;
    qint64 m_held = 0;
    std::set<Ticket> m_open;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
};
