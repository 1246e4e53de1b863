#pragma once

#include "StdPicture.h"
#include "Stopwatch.h"

#include <array>

class DeviceBitmap;
class TemporaryOutput;
struct RunState;

// A picture tool window with a stopwatch at the seams of the engine's one
// write path, so the real run is timed step by step: composing (decode, fit,
// the tool's own work, repaint), the temporary bitmap, the tool's
// post-processing of it, the re-encode into the final file, and what the
// tool does once the final file is written.
template <class Window> class TimedWindow : public Window {
public:
    enum Step { Compose, TemporaryBitmap, PostProcess, Reencode, AfterOutput, StepCount };

    using Window::Window;

    const DeviceBitmap& composePicture(const QString& path, const StdPicture& picture,
                                       RunState& run) override
    {
        m_clock.restart();
        const DeviceBitmap& composed = Window::composePicture(path, picture, run);
        lap(Compose);
        return composed;
    }
    void postProcess(TemporaryOutput& temporary) override
    {
        lap(TemporaryBitmap);
        Window::postProcess(temporary);
        lap(PostProcess);
    }
    void outputWritten(const QString& finalPath) override
    {
        lap(Reencode);
        Window::outputWritten(finalPath);
        lap(AfterOutput);
        ++m_pictures;
    }

    static const char* name(Step step)
    {
        static const char* const names[] = { "decode, fit, compose, repaint", "write temporary BMP",
            "post-process temporary BMP", "re-encode into the final file", "after the final file" };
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
