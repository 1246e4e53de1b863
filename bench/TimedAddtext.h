#pragma once

#include "Stopwatch.h"
#include "frm_Addtext.h"

#include <array>

// The Insert Text window with a stopwatch at the seams of the engine's one
// write path, so the real run is timed step by step: composing (decode, fit,
// text, repaint), the temporary bitmap, the re-encode into the final file,
// and the reload of the final file into the preview.
class TimedAddtext : public frm_Addtext {
public:
    enum Step { Compose, TemporaryBitmap, Reencode, Reload, StepCount };

    using frm_Addtext::frm_Addtext;

    const DeviceBitmap& composePicture(const QString& path, RunState& run) override
    {
        m_clock.restart();
        const DeviceBitmap& composed = frm_Addtext::composePicture(path, run);
        lap(Compose);
        return composed;
    }
    void postProcess(TemporaryOutput& temporary) override
    {
        lap(TemporaryBitmap);
        frm_Addtext::postProcess(temporary);
    }
    void outputWritten(const QString& finalPath) override
    {
        lap(Reencode);
        frm_Addtext::outputWritten(finalPath);
        lap(Reload);
        ++m_pictures;
    }

    static const char* name(Step step)
    {
        static const char* const names[] = {"decode, fit, text, repaint", "write temporary BMP",
                                            "re-encode into the final file",
                                            "reload final into preview"};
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
    std::array<Stopwatch::Lap, StepCount> m_totals{};
    int m_pictures = 0;
};
