/*
 * Queues decode jobs for worker threads under one mutex. prefetch appends a job with a new ticket
 * opened at the gate. Each worker takes the earliest job not yet started, decodes it with the lock
 * released, and records its picture or its failure. take removes the job: it waits for a started
 * job, or decodes an unstarted one on the caller's thread. Every decode's memory goes through
 * m_gate. It is acquired inside LoadPicture's callback, then either settled into held bytes or
 * released. drop and the destructor close tickets and give back held bytes, and a decode still
 * running returns its own bytes when it finishes.
 */
#include "DecodeAhead.h"

#include "RuntimeError.h"

#include <algorithm>

DecodeAhead::DecodeAhead(int workers, qint64 memoryBudget)
    : m_gate(memoryBudget)
{
    // Each thread starts running work() at once, so every member it touches must already exist;
    // m_workers is declared last in the header for that reason.
    for (int i = 0; i < workers; ++i)
        m_workers.emplace_back([this] { work(); });
}

DecodeAhead::~DecodeAhead()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        for (const auto& job : m_jobs)
            drop(job);
        m_jobs.clear();
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

int DecodeAhead::workersForThisMachine()
{
    const int cores = int(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0 when it cannot tell; that gives 1 worker, and 8 cores give
    // 2.
    return std::clamp(cores, 1, 2);
}

// On success the decode's bytes are still counted by the gate and left in
// bytes, for the caller to settle or release.
StdPicture DecodeAhead::decode(
    const QString& path, QSize box, DecodeMemoryGate::Ticket ticket, qint64& bytes)
{
    bytes = 0;
    try {
        // LoadPicture reports the bytes it needs before holding them, and acquire may block there
        // until the gate lets it go. bytes records exactly what was counted, so the catch gives
        // back that amount, or 0 if the throw came before the callback.
        return LoadPicture(path, box, [&](qint64 needed) {
            m_gate.acquire(ticket, needed);
            bytes = needed;
        });
    } catch (...) {
        m_gate.release(bytes);
        bytes = 0;
        throw;
    }
}

void DecodeAhead::drop(const std::shared_ptr<Job>& job)
{
    // A worker still decoding sees dropped and releases its bytes instead of settling them;
    // closing the ticket lets the next ticket become the first.
    job->dropped = true;
    m_gate.close(job->ticket);
    // Only a finished job holds picture bytes; an unfinished one is settled by its worker, which
    // releases them because dropped is set.
    if (job->done) {
        m_gate.releaseHeld(job->held);
        job->held = 0;
        job->picture.reset();
    }
    // A decode under way gives its bytes back when it is done.
}

void DecodeAhead::work()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [&] {
            return m_stopping
                || std::any_of(m_jobs.begin(), m_jobs.end(),
                               [](const auto& job) { return !job->started; });
        });
        if (m_stopping)
            return;
        // The wait's predicate guarantees a match. The job is found in list order, so the earliest
        // job asked for starts first. The shared_ptr copy keeps the job alive if take or clear
        // removes it from the list during the decode.
        const auto job = *std::find_if(m_jobs.begin(), m_jobs.end(),
                                       [](const auto& j) { return !j->started; });
        job->started = true;
        lock.unlock();
        std::optional<StdPicture> picture;
        std::unique_ptr<RuntimeError> failure;
        qint64 bytes = 0;
        try {
            picture = decode(job->path, job->box, job->ticket, bytes);
        } catch (const RuntimeError& e) {
            failure = std::make_unique<RuntimeError>(e);
        } catch (const std::exception& e) {
            // Other standard exceptions become RuntimeError so take always rethrows one type.
            failure = std::make_unique<RuntimeError>(QString::fromLocal8Bit(e.what()));
        }
        lock.lock();
        // A dropped job's picture is thrown away and its decode bytes freed; after a failure bytes
        // is already 0, so the release changes nothing.
        if (picture && !job->dropped) {
            job->held = picture->image.sizeInBytes();
            // For example, a decode that counted 40 MB and left a 12 MB image takes 40 MB off the
            // running decodes and adds 12 MB to the held pictures.
            m_gate.settle(bytes, job->held);
        } else {
            m_gate.release(bytes);
            picture.reset();
        }
        job->picture = std::move(picture);
        job->failure = std::move(failure);
        job->done = true;
        m_finished.notify_all();
    }
}

void DecodeAhead::prefetch(const QString& path, QSize box)
{
    // With no workers nothing would ever start a job, so take decodes on the spot instead.
    if (m_workers.empty())
        return;
    {
        const std::lock_guard lock(m_mutex);
        // The same path for the same box is asked for once; a different box makes a separate job.
        for (const auto& job : m_jobs)
            if (job->path == path && job->box == box)
                return;
        auto job = std::make_shared<Job>();
        job->path = path;
        job->box = box;
        // Tickets rise in the order prefetch is called, which is the order the run takes them, so
        // the gate's lowest open ticket is the next picture taken.
        job->ticket = m_nextTicket++;
        m_gate.open(job->ticket);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

StdPicture DecodeAhead::take(const QString& path, QSize box)
{
    std::shared_ptr<Job> job;
    {
        std::unique_lock lock(m_mutex);
        const auto it = std::find_if(m_jobs.begin(), m_jobs.end(), [&](const auto& j) {
            return j->path == path && j->box == box;
        });
        if (it != m_jobs.end()) {
            job = *it;
            m_jobs.erase(it);
            // The picture is decoded on this thread with kNow, so that decode never waits behind
            // held pictures.
            if (!job->started) {
                m_gate.close(job->ticket);
                job.reset(); // not begun: decode it here rather than wait
            } else {
                // Once done, the picture leaves the budget: the ticket is closed and its held
                // bytes are given back.
                m_finished.wait(lock, [&] { return job->done; });
                m_gate.close(job->ticket);
                // From here the picture is the run's, outside the budget.
                m_gate.releaseHeld(job->held);
                job->held = 0;
            }
        }
    }
    if (!job) {
        qint64 bytes = 0;
        StdPicture picture = decode(path, box, DecodeMemoryGate::kNow, bytes);
        // The picture now belongs to the caller, so its decode bytes are freed at once.
        m_gate.release(bytes);
        return picture;
    }
    // The worker's failure is rethrown on the caller's thread only when the picture is asked for.
    if (job->failure)
        throw RuntimeError(*job->failure);
    return std::move(*job->picture);
}

void DecodeAhead::clear()
{
    const std::lock_guard lock(m_mutex);
    for (const auto& job : m_jobs)
        drop(job);
    m_jobs.clear();
}

int DecodeAhead::pending() const
{
    const std::lock_guard lock(m_mutex);
    return int(m_jobs.size());
}
