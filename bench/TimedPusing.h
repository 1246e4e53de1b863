#pragma once

#include "Stopwatch.h"
#include "frm_Pusing.h"

#include <array>

// The Rotate window with a stopwatch at the seams of the engine's one write
// path, so the real run is timed step by step: composing (decode, both fits,
// both turns, repaint), the temporary bitmap, the doubling (drawn and written
// again), and the re-encode into the final file.
class TimedPusing : public frm_Pusing {
public:
    enum Step { Compose, TemporaryBitmap, Doubling, Reencode, StepCount };

    using frm_Pusing::frm_Pusing;

    const DeviceBitmap& composePicture(const QString& path, RunState& run) override
    {
        m_clock.restart();
        const DeviceBitmap& composed = frm_Pusing::composePicture(path, run);
        lap(Compose);
        return composed;
    }
    void postProcess(TemporaryOutput& temporary) override
    {
        lap(TemporaryBitmap);
        frm_Pusing::postProcess(temporary);
        lap(Doubling);
    }
    void outputWritten(const QString& finalPath) override
    {
        lap(Reencode);
        frm_Pusing::outputWritten(finalPath);
        ++m_pictures;
    }

    static const char* name(Step step)
    {
        static const char* const names[] = {"decode, fit, turn, repaint", "write temporary BMP",
                                            "double and write it again",
                                            "re-encode into the final file"};
        return names[step];
    }
    const Stopwatch::Lap& total(Step step) const { return m_totals[step]; }
    Stopwatch::Lap sum() const
    {
        Stopwatch::Lap all;
        for (const Stopwatch::Lap& one : m_totals)
            all += one;
        return all;
    }
    int pictures() const { return m_pictures; }

private:
    void lap(Step step) { m_totals[step] += m_clock.lap(); }

    Stopwatch m_clock;
    std::array<Stopwatch::Lap, StepCount> m_totals {};
    int m_pictures = 0;
};
