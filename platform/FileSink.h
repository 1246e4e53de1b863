#pragma once

#include "ByteSink.h"

// A file opened with the system's own calls, every result checked.
class FileSink : public ByteSink {
public:
    // Opens (creates or empties) the file; check failure() afterwards.
    // Failures name the file as shownAs.
    FileSink(const QString& path, const QString& shownAs);
    ~FileSink() override;

    const MaybeFailure& failure() const { return m_openFailure; }

    MaybeFailure write(const char* data, int64_t size) override;
    MaybeFailure sync() override;
    int64_t sizeOnDisk() override;
    MaybeFailure close() override;

private:
    Failure writeFailure(int error) const;

    QString m_shownAs;
    int m_fd = -1;
    MaybeFailure m_openFailure;
};
