#include "FreeImageMessages.h"

#include <FreeImage.h>

namespace {

thread_local FreeImageMessages* t_current = nullptr;

void onMessage(FREE_IMAGE_FORMAT format, const char* message)
{
    // The hook is process-wide; a thread with no collector loses its
    // messages, as it would with no hook at all.
    if (t_current)
        t_current->collect(int(format), message);
}

} // namespace

FreeImageMessages::FreeImageMessages()
    : m_outer(t_current)
{
    FreeImage_SetOutputMessage(&onMessage);
    t_current = this;
}

FreeImageMessages::~FreeImageMessages() { t_current = m_outer; }

void FreeImageMessages::collect(int, const char* message)
{
    m_messages << QString::fromLocal8Bit(message ? message : "");
}

QString FreeImageMessages::first(const QString& fallback) const
{
    return m_messages.isEmpty() ? fallback : m_messages.first();
}
