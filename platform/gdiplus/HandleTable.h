#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace gdiplus {

// Objects of the library named by numbers, so that a stale or made-up handle
// is answered with a status instead of touching freed memory.
template <class T>
class HandleTable {
public:
    uint32_t add(std::unique_ptr<T> object)
    {
        const std::lock_guard lock(m_mutex);
        do
            ++m_last;
        while (m_last == 0 || m_objects.count(m_last));
        m_objects.emplace(m_last, std::move(object));
        return m_last;
    }
    // nullptr for 0 and for handles not (or no longer) in the table. The
    // object stays valid until take() of the same handle.
    T* find(uint32_t handle)
    {
        const std::lock_guard lock(m_mutex);
        const auto it = m_objects.find(handle);
        return it == m_objects.end() ? nullptr : it->second.get();
    }
    std::unique_ptr<T> take(uint32_t handle)
    {
        const std::lock_guard lock(m_mutex);
        const auto it = m_objects.find(handle);
        if (it == m_objects.end())
            return nullptr;
        std::unique_ptr<T> object = std::move(it->second);
        m_objects.erase(it);
        return object;
    }
    size_t size()
    {
        const std::lock_guard lock(m_mutex);
        return m_objects.size();
    }

private:
    std::mutex m_mutex;
    std::map<uint32_t, std::unique_ptr<T>> m_objects;
    uint32_t m_last = 0;
};

} // namespace gdiplus
