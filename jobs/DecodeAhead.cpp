#include "DecodeAhead.h"

#include "RuntimeError.h"

#include <algorithm>

DecodeAhead::DecodeAhead(int workers, qint64 memoryBudget)
    : m_gate(memoryBudget)
{
    for (int i = 0; i < workers; ++i)
        m_workers.emplace_back([this] { work(); });
}

DecodeAhead::~DecodeAhead()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

int DecodeAhead::workersForThisMachine()
{
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, 2);
}

StdPicture DecodeAhead::decode(const QString& path, QSize box)
{
    qint64 held = 0;
    struct Release {
        DecodeMemoryGate& gate;
        qint64& bytes;
        ~Release() { gate.release(bytes); }
    } release{m_gate, held};
    return LoadPicture(path, box, [&](qint64 bytes) {
        m_gate.acquire(bytes);
        held = bytes;
    });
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
        const auto job = *std::find_if(m_jobs.begin(), m_jobs.end(),
                                       [](const auto& j) { return !j->started; });
        job->started = true;
        lock.unlock();
        std::optional<StdPicture> picture;
        std::unique_ptr<RuntimeError> failure;
        try {
            picture = decode(job->path, job->box);
        } catch (const RuntimeError& e) {
            failure = std::make_unique<RuntimeError>(e);
        } catch (const std::exception& e) {
            failure = std::make_unique<RuntimeError>(QString::fromLocal8Bit(e.what()));
        }
        lock.lock();
        job->picture = std::move(picture);
        job->failure = std::move(failure);
        job->done = true;
        m_finished.notify_all();
    }
}

void DecodeAhead::prefetch(const QString& path, QSize box)
{
    if (m_workers.empty())
        return;
    {
        const std::lock_guard lock(m_mutex);
        for (const auto& job : m_jobs)
            if (job->path == path && job->box == box)
                return;
        auto job = std::make_shared<Job>();
        job->path = path;
        job->box = box;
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
            if (!job->started) {
                job.reset(); // not begun: decode it here rather than wait
            } else {
                m_finished.wait(lock, [&] { return job->done; });
            }
        }
    }
    if (!job)
        return decode(path, box);
    if (job->failure)
        throw RuntimeError(*job->failure);
    return std::move(*job->picture);
}

void DecodeAhead::clear()
{
    const std::lock_guard lock(m_mutex);
    // Running decodes keep their job alive through the worker's own reference.
    m_jobs.clear();
}

int DecodeAhead::pending() const
{
    const std::lock_guard lock(m_mutex);
    return int(m_jobs.size());
}
