/*
 * Runs one decode in a forked child, which caps its address space, measures its own rusage growth
 * around DecodePicture, and sends the outcome back over a pipe as a QDataStream before exiting.
 * The parent polls the pipe until end of file or a 60-second deadline, kills a hung child, and
 * reaps it. It then reads the fields back in the order the child wrote them. A non-zero exit, a
 * death by signal or an empty pipe leaves end at its default, Crashed.
 */
#include "ForkedDecode.h"

#include "DecodePicture.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kDeadlineMs = 60'000; // a hang, not a measure

// ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives MiB.
double peakMiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double processorSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The first field of statm is the total program size in pages. If the file cannot be read this
// returns 0, and the limit is then just the allowance.
qint64 addressSpaceInUse()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(0).toLongLong() * sysconf(_SC_PAGESIZE);
}

[[noreturn]] void runChild(int out, const QString& path, QSize fitBox, qint64 addressSpaceMiB)
{
    if (!underAddressSanitizer()) {
        // For example, 300 MiB in use plus the default 4096 MiB gives a limit near 4396 MiB, past
        // which allocations in the child fail. The cap is skipped under AddressSanitizer, which
        // reserves far more address space than it uses.
        const rlim_t limit = rlim_t(addressSpaceInUse() + (addressSpaceMiB << 20));
        const rlimit fence { limit, limit };
        setrlimit(RLIMIT_AS, &fence);
    }
    const double startMiB = peakMiB();
    const double startSeconds = processorSeconds();
    const DecodeResult result = DecodePicture(path, fitBox);
    ForkedDecode outcome;
    outcome.processorSeconds = processorSeconds() - startSeconds;
    outcome.peakGrowthMiB = peakMiB() - startMiB;
    if (const auto* failure = std::get_if<Failure>(&result)) {
        outcome.end = ForkedDecode::End::Failed;
        outcome.number = failure->number;
        outcome.english = failure->description.eng;
        outcome.malay = failure->description.bm;
    } else {
        const auto& decoded = std::get<DecodedPicture>(result);
        outcome.end = ForkedDecode::End::Decoded;
        outcome.natural = decoded.natural;
        outcome.decodedSize = decoded.image.size();
        // Only results up to 4 million pixels are sent back; 1500 x 1050 qualifies. decodedSize is
        // reported either way.
        if (qint64(decoded.image.width()) * decoded.image.height() <= 4'000'000)
            outcome.image = decoded.image;
    }
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // This order must match the reads in run, field for field.
    stream << int(outcome.end) << qint64(outcome.number) << outcome.english << outcome.malay
           << outcome.natural << outcome.decodedSize << outcome.image << outcome.peakGrowthMiB
           << outcome.processorSeconds;
    // Repeats partial writes and retries after EINTR. On any other error it stops, and the parent
    // then sees short or empty data.
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t n = ::write(out, bytes.constData() + written, size_t(bytes.size() - written));
        if (n <= 0 && errno != EINTR)
            break;
        written += n > 0 ? n : 0;
    }
    ::_exit(0); // no test framework teardown in the child
}

} // namespace

ForkedDecode ForkedDecode::run(const QString& path, QSize fitBox, qint64 addressSpaceMiB)
{
    int pipeEnds[2];
    // If the pipe cannot be made, the default outcome, Crashed, is returned.
    if (::pipe(pipeEnds) != 0)
        return {};
    const pid_t child = ::fork();
    // Each side closes the pipe end it does not use. The parent's read only sees end of file once
    // the child's write end is closed, which happens when it exits.
    if (child == 0) {
        ::close(pipeEnds[0]);
        runChild(pipeEnds[1], path, fitBox, addressSpaceMiB);
    }
    ::close(pipeEnds[1]);
    ForkedDecode outcome;
    if (child < 0) {
        ::close(pipeEnds[0]);
        return outcome;
    }
    QByteArray bytes;
    QElapsedTimer clock;
    clock.start();
    bool hung = false;
    for (;;) {
        // The remaining time is recomputed on every pass, so poll timeouts and interruptions never
        // extend the 60-second limit. A timed-out poll loops back here and marks the child hung.
        const qint64 left = kDeadlineMs - clock.elapsed();
        if (left <= 0) {
            hung = true;
            break;
        }
        pollfd fd { pipeEnds[0], POLLIN, 0 };
        if (::poll(&fd, 1, int(left)) <= 0)
            continue;
        char chunk[1 << 16];
        const ssize_t n = ::read(pipeEnds[0], chunk, sizeof chunk);
        if (n > 0)
            bytes.append(chunk, n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(pipeEnds[0]);
    if (hung)
        ::kill(child, SIGKILL);
    int status = 0;
    // Reaps the child even after a kill, retrying if interrupted, so no zombie is left.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    if (hung) {
        outcome.end = End::Hung;
        return outcome;
    }
    // Covers a death by signal, a non-zero exit and a child that wrote nothing.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || bytes.isEmpty())
        return outcome; // crashed
    QDataStream stream(bytes);
    int end = 0;
    qint64 number = 0;
    stream >> end >> number >> outcome.english >> outcome.malay >> outcome.natural
        >> outcome.decodedSize >> outcome.image >> outcome.peakGrowthMiB
        >> outcome.processorSeconds;
    outcome.end = End(end);
    outcome.number = long(number);
    return outcome;
}
