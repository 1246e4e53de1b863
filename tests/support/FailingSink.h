#pragma once

#include "ByteSink.h"
#include "FileSink.h"
#include "SystemFailure.h"

#include <cerrno>
#include <memory>

// A file that runs out of room at byte failAt: the bytes before it reach the
// real file, the rest goes to /dev/full, so the failure is the system's own
// "No space left on device" as the file writer reports it. With failAt < 0
// every write succeeds and the sync fails instead, as a delayed allocation
// can.
class FailingSink : public ByteSink {
public:
    FailingSink(const QString& path, const QString& shownAs, int64_t failAt)
        : m_file(path, shownAs)
        , m_full(QStringLiteral("/dev/full"), shownAs)
        , m_shownAs(shownAs)
        , m_failAt(failAt)
    {
    }

    MaybeFailure write(const char* data, int64_t size) override
    {
        if (m_failAt >= 0 && m_written + size > m_failAt) {
            const int64_t fits = m_failAt - m_written;
            if (auto failure = m_file.write(data, fits))
                return failure;
            m_written += fits;
            return m_full.write(data + fits, size - fits);
        }
        m_written += size;
        return m_file.write(data, size);
    }
    MaybeFailure sync() override
    {
        if (m_failAt < 0)
            return systemFailure(ENOSPC, QStringLiteral("Tidak dapat menulis %1").arg(m_shownAs),
                                 QStringLiteral("Cannot write %1").arg(m_shownAs));
        return m_file.sync();
    }
    int64_t sizeOnDisk() override { return m_file.sizeOnDisk(); }
    MaybeFailure close() override { return m_file.close(); }

    // Makes the writes of every file whose path ends in `suffix` fail at
    // failAt, for as long as it lives.
    class Scope {
    public:
        Scope(const QString& suffix, int64_t failAt)
        {
            Sinks::setOpener([suffix, failAt](const QString& path, const QString& shownAs,
                                              MaybeFailure& failure) -> std::unique_ptr<ByteSink> {
                if (!path.endsWith(suffix))
                    return Sinks::openFile(path, shownAs, failure);
                auto sink = std::make_unique<FailingSink>(path, shownAs, failAt);
                if (sink->m_file.failure()) {
                    failure = sink->m_file.failure();
                    return nullptr;
                }
                return sink;
            });
        }
        ~Scope() { Sinks::setOpener(nullptr); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

private:
    FileSink m_file;
    FileSink m_full;
    QString m_shownAs;
    int64_t m_failAt;
    int64_t m_written = 0;
};
