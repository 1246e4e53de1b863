/*
 * Opens the byte sink a path is written through, with the failure cleared first so it reports only
 * this call. An installed opener handles every open while one is set; otherwise a file sink is
 * made, and a failed open returns null with the failure filled in.
 */
#include "ByteSink.h"

#include "FileSink.h"

namespace {
Sinks::Opener& installedOpener()
{
    static Sinks::Opener opener;
    return opener;
}
} // namespace

namespace Sinks {

std::unique_ptr<ByteSink> open(const QString& path, const QString& shownAs,
                               MaybeFailure& failure)
{
    failure.reset();
    if (installedOpener()) {
        // Calling a copy keeps the callable alive even if it installs another opener while it
        // runs.
        const Sinks::Opener opener = installedOpener(); // it may replace itself
        return opener(path, shownAs, failure);
    }
    return openFile(path, shownAs, failure);
}

std::unique_ptr<ByteSink> openFile(const QString& path, const QString& shownAs,
                                   MaybeFailure& failure)
{
    failure.reset();
    auto sink = std::make_unique<FileSink>(path, shownAs);
    if (sink->failure()) {
        failure = sink->failure();
        return nullptr;
    }
    return sink;
}

void setOpener(Opener opener) { installedOpener() = std::move(opener); }

} // namespace Sinks
