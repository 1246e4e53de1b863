#pragma once

#include "DecodeMemoryGate.h"
#include "StdPicture.h"

#include <QSize>
#include <QString>

#include <condition_variable>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class RuntimeError;

// Decodes the next pictures of a run on worker threads while the window
// works on the current one. The run asks for each picture in its own order
// and gets exactly what a decode on its own thread would give (the picture,
// or the run-time error at the moment it asks); what was decoded ahead and
// never asked for is dropped. With no workers every picture is decoded when
// it is asked for. How far ahead the workers get is set by the memory budget
// (decodes running and pictures waiting to be taken), so a slow picture does
// not leave the other core idle while it fits.
class DecodeAhead {
public:
    // The workers to start (0: none), and the bytes the decodes running and
    // the pictures not yet taken may hold together.
    DecodeAhead(int workers, qint64 memoryBudget);
    ~DecodeAhead();
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;

    // Workers for this machine: one for each core, at most two (the
    // user-interface thread mostly waits for them).
    static int workersForThisMachine();

    // Starts decoding path for box, unless it is already asked for.
    void prefetch(const QString& path, QSize box);
    // The picture of path decoded for box: the one decoded ahead (waiting for
    // it to finish), or decoded now when none was asked for this box.
    // Throws RuntimeError as LoadPicture does.
    StdPicture take(const QString& path, QSize box);
    // Drops everything asked for and not taken; decodes under way finish
    // and are thrown away.
    void clear();

    int pending() const;
    // The bytes the budget counts now: decodes running, pictures waiting.
    qint64 memoryInUse() const { return m_gate.inUse(); }

private:
    struct Job {
        QString path;
        QSize box;
        DecodeMemoryGate::Ticket ticket = 0;
        qint64 held = 0; // the picture's bytes, counted by the gate until taken
        bool started = false;
        bool done = false;
        bool dropped = false;
        std::optional<StdPicture> picture;
        std::unique_ptr<RuntimeError> failure;
    };

    void work();
    StdPicture decode(
        const QString& path, QSize box, DecodeMemoryGate::Ticket ticket, qint64& bytes);
    // Under m_mutex, for a job leaving the list: what it holds is given back.
    void drop(const std::shared_ptr<Job>& job);

    DecodeMemoryGate m_gate;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake; // a job to start, or stop
    std::condition_variable m_finished; // a job is done
    std::list<std::shared_ptr<Job>> m_jobs; // in the order asked
    DecodeMemoryGate::Ticket m_nextTicket = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};
