/*
 * Counts bytes in two pools under one mutex: decodes running and pictures held. acquire blocks on
 * m_changed until mayGo allows it, and every other change wakes all waiters so they check again.
 * The open tickets sit in a sorted set, so its first element is the next picture to be taken.
 */
#include "DecodeMemoryGate.h"

DecodeMemoryGate::DecodeMemoryGate(qint64 capacity)
    : m_capacity(capacity)
{
}

void DecodeMemoryGate::open(Ticket ticket)
{
    const std::lock_guard lock(m_mutex);
    m_open.insert(ticket);
}

void DecodeMemoryGate::close(Ticket ticket)
{
    {
        const std::lock_guard lock(m_mutex);
        m_open.erase(ticket);
    }
    m_changed.notify_all();
}

bool DecodeMemoryGate::mayGo(Ticket ticket, qint64 bytes) const
{
    // kNow, a ticket already closed, or the lowest open ticket counts only the running decodes and
    // ignores the pictures held.
    const bool wanted = ticket == kNow || !m_open.contains(ticket) || ticket == *m_open.begin();
    const qint64 counted = wanted ? m_decoding : m_decoding + m_held;
    // When nothing is counted, a decode larger than the capacity still runs; for example, a 120
    // MiB decode under a 96 MiB budget runs alone.
    return counted == 0 || counted + bytes <= m_capacity;
}

void DecodeMemoryGate::acquire(Ticket ticket, qint64 bytes)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return mayGo(ticket, bytes); });
    m_decoding += bytes;
}

void DecodeMemoryGate::release(qint64 bytes)
{
    {
        const std::lock_guard lock(m_mutex);
        m_decoding -= bytes;
    }
    m_changed.notify_all();
}

void DecodeMemoryGate::settle(qint64 decodeBytes, qint64 pictureBytes)
{
    {
        const std::lock_guard lock(m_mutex);
        m_decoding -= decodeBytes;
        m_held += pictureBytes;
    }
    m_changed.notify_all();
}

void DecodeMemoryGate::releaseHeld(qint64 bytes)
{
    {
        const std::lock_guard lock(m_mutex);
        m_held -= bytes;
    }
    m_changed.notify_all();
}

qint64 DecodeMemoryGate::inUse() const
{
    const std::lock_guard lock(m_mutex);
    return m_decoding + m_held;
}
