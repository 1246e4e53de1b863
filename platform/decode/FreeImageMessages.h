#pragma once

#include <QString>
#include <QStringList>

// Collects what FreeImage reports on this thread while the object lives.
// FreeImage tells of damaged data only through its message hook and still
// hands out a bitmap, so a load is whole only when nothing was reported.
class FreeImageMessages {
public:
    FreeImageMessages();
    ~FreeImageMessages();
    FreeImageMessages(const FreeImageMessages&) = delete;
    FreeImageMessages& operator=(const FreeImageMessages&) = delete;

    bool isEmpty() const { return m_messages.isEmpty(); }
    // The first message, or `fallback` when there was none.
    QString first(const QString& fallback) const;
    // Called by the hook.
    void collect(int format, const char* message);

private:
    QStringList m_messages;
    FreeImageMessages* m_outer;
};
