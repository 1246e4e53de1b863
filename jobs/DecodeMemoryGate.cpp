#include "DecodeMemoryGate.h"

DecodeMemoryGate::DecodeMemoryGate(qint64 capacity)
    : m_capacity(capacity)
{
}

void DecodeMemoryGate::acquire(qint64 bytes)
{
    std::unique_lock lock(m_mutex);
    m_freed.wait(lock, [&] { return m_used == 0 || m_used + bytes <= m_capacity; });
    m_used += bytes;
}

void DecodeMemoryGate::release(qint64 bytes)
{
    {
        const std::lock_guard lock(m_mutex);
        m_used -= bytes;
    }
    m_freed.notify_all();
}

qint64 DecodeMemoryGate::inUse() const
{
    const std::lock_guard lock(m_mutex);
    return m_used;
}
