#pragma once

#include "Failure.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// Where a file's bytes go. Every step reports its failure; nothing is
// assumed written until sync() and close() said so.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    // All of the bytes, or why not.
    virtual MaybeFailure write(const char* data, int64_t size) = 0;
    // The bytes written so far are on the disk.
    virtual MaybeFailure sync() = 0;
    // The size the file has on the disk now.
    virtual int64_t sizeOnDisk() = 0;
    virtual MaybeFailure close() = 0;
};

namespace Sinks {

using Opener = std::function<std::unique_ptr<ByteSink>(
    const QString& path, const QString& shownAs, MaybeFailure& failure)>;

// A new file at path (an existing one is emptied); nullptr and the failure
// when it cannot be opened. Failures name the file as shownAs (the name the
// user knows, when path is a ".part" file beside it).
std::unique_ptr<ByteSink> open(const QString& path, const QString& shownAs,
                               MaybeFailure& failure);

// A file, whatever opener is in place.
std::unique_ptr<ByteSink> openFile(const QString& path, const QString& shownAs,
                                   MaybeFailure& failure);

// Tests put an opener of their own in place (one that fails at a chosen
// byte); an empty opener brings back the files.
void setOpener(Opener opener);

} // namespace Sinks
